/*
 * Keeps one table, built on first use, that registering folders and callers share.
 */
#include "generals/generalsScreenCalls.h"

GeneralsScreenCalls& generalsScreenCalls()
{
    static GeneralsScreenCalls table("generals", "screen call");
    return table;
}

bool callGeneralsScreen(const char* call, const std::string& argument)
{
    return generalsScreenCalls().call(call, false, argument);
}
