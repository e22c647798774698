/*
 * Holds the HUD's two tables of named calls, one taking text and one a dictionary, each built on
 * first use so that registration can come at any time.
 */
#include "hud/hudScreenCalls.h"

HudScreenCalls& hudScreenCalls()
{
    static HudScreenCalls table("hud", "screen call");
    return table;
}

bool callHudScreen(const char* call, const std::string& argument)
{
    return hudScreenCalls().call(call, false, argument);
}

HudDataScreenCalls& hudDataScreenCalls()
{
    static HudDataScreenCalls table("hud", "screen call");
    return table;
}

bool callHudScreenWithData(const char* call, engine::Dictionary* data)
{
    return hudDataScreenCalls().call(call, false, data);
}
