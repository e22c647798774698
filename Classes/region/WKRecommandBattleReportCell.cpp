/*
 * A button that registers itself as the target of its own touch-up-inside event, with touchAction
 * as the handler. The registration happens in init, after WKButton's own init has succeeded; if
 * that fails, init returns false and nothing is registered.
 */
#include "region/WKRecommandBattleReportCell.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

WKRecommandBattleReportCell* WKRecommandBattleReportCell::create()
{
    return engine::createAutoreleased<WKRecommandBattleReportCell>();
}

const char* WKRecommandBattleReportCell::getClassName() const { return "WKRecommandBattleReportCell"; }

bool WKRecommandBattleReportCell::init()
{
    if (!WKButton::init()) return false;
    addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKRecommandBattleReportCell::touchAction),
        engine::kControlEventTouchUpInside);
    return true;
}

void WKRecommandBattleReportCell::touchAction(engine::Object*, unsigned) {}

void WKRecommandBattleReportCell::updateInfo(engine::Dictionary*, int) {}

void WKRecommandBattleReportCell::requestDidFinish(const char*, engine::Dictionary*, const char*) {}
