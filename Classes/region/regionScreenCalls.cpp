/*
 * Builds the shared call table on first use and answers false for names nobody added.
 */
#include "region/regionScreenCalls.h"

RegionScreenCalls& regionScreenCalls()
{
    static RegionScreenCalls table("region", "screen call");
    return table;
}

bool callRegionScreen(const char* call, const std::string& argument)
{
    return regionScreenCalls().call(call, false, argument);
}
