/*
 * Holds two name-to-function tables as function-local statics, built on first use, so entries can
 * be added during start-up whatever order the source files initialise in.
 */
#include "battle/battleScreenCalls.h"

BattleScreenCalls& battleScreenCalls()
{
    static BattleScreenCalls table("battle", "screen call");
    return table;
}

BattleScreenNumbers& battleScreenNumbers()
{
    static BattleScreenNumbers table("battle", "screen number");
    return table;
}

bool callBattleScreen(const char* call, const std::string& argument)
{
    return battleScreenCalls().call(call, false, argument);
}

int battleScreenNumber(const char* number)
{
    return battleScreenNumbers().call(number, 0);
}
