/*
 * Opens event panels by class name and runs screen actions by key, through two tables shared by
 * the whole program. registerEventPanels fills the panel table with one opener per class, and
 * openEventPanel later looks the name up, passing on the layout and the reply. Registration must
 * therefore come before the first opening. The action table gets no entries here; other code adds
 * them through eventScreenActions().
 */
#include "events/eventScreens.h"

#include "events/WKActivityAlertPanel.h"
#include "events/WKBingQiActivity.h"
#include "events/WKCopperGiftActivityPanel.h"
#include "events/WKFestivalGiftActivityPanel.h"
#include "events/WKGoldGiftEventPanel.h"
#include "events/WKGupaiBaoshiActivity.h"
#include "events/WKJinBiLiBaoActivityPanel.h"
#include "events/WKKaoGuActivity.h"
#include "events/WKMeiriBingqiActivityPanel.h"
#include "events/WKQijiActivity.h"
#include "events/WKRushLevelRewardPanel.h"
#include "events/WKWorldGoodsActivityPanel.h"
#include "events/WKWuJiangActivity.h"
#include "events/WKXinshouActivityPanel.h"
#include "events/WKYushiQingxiaoActivity.h"
#include "login/WKDengluJiangliPanel.h"
#include "region/WKRecommandBattleCell.h"

#include "engine/base/Dictionary.h"

namespace {

// An opener for a panel whose `create(layout, reply)` and `show()` are all it needs.
template <class Panel>
void addOpener(const char* className)
{
    // The opener captures nothing and can be called any number of times, making a new panel each
    // time. A failed create() gives false and nothing is shown.
    eventPanelOpeners().add(className, [](const std::string& layoutFile, engine::Dictionary* reply) {
        Panel* panel = Panel::create(layoutFile.c_str(), reply);
        if (!panel) return false;
        panel->show();
        return true;
    });
}

}  // namespace

EventPanelOpeners& eventPanelOpeners()
{
    // The table is built on the first call, so code that adds entries early does not depend on the
    // order in which static objects start.
    static EventPanelOpeners table("events", "event panel");
    return table;
}

EventScreenActions& eventScreenActions()
{
    static EventScreenActions table("events", "screen action");
    return table;
}

bool openEventPanel(const std::string& className, const std::string& layoutFile, engine::Dictionary* reply)
{
    // The false is the answer for a name that has no opener; otherwise the result is the opener's
    // own.
    return eventPanelOpeners().call(className, false, layoutFile, reply);
}

bool runEventScreenAction(const char* action)
{
    // An action returns nothing itself, so the result tells only whether one was found under that
    // name.
    return eventScreenActions().call(action);
}

// The text is the lookup key and must equal the name that callers use, as in the panel table of
// activityCommon.cpp. A misspelt one still compiles and shows up only when the panel fails to
// open.
void registerEventPanels()
{
    addOpener<WKActivityAlertPanel>("WKActivityAlertPanel");
    addOpener<WKQijiActivity>("WKQijiActivity");
    addOpener<WKRecommandBattlePanel>("WKRecommandBattlePanel");
    addOpener<WKDengluJiangliPanel>("WKDengluJiangliPanel");
    addOpener<WKBingQiActivity>("WKBingQiActivity");
    addOpener<WKWuJiangActivity>("WKWuJiangActivity");
    addOpener<WKFestivalGiftActivityPanel>("WKFestivalGiftActivityPanel");
    addOpener<WKXinshouActivityPanel>("WKXinshouActivityPanel");
    addOpener<WKYushiQingxiaoActivity>("WKYushiQingxiaoActivity");
    addOpener<WKRushLevelRewardPanel>("WKRushLevelRewardPanel");
    addOpener<WKCopperGiftActivityPanel>("WKCopperGiftActivityPanel");
    addOpener<WKJinBiLiBaoActivityPanel>("WKJinBiLiBaoActivityPanel");
    addOpener<WKKaoGuActivity>("WKKaoGuActivity");
    addOpener<WKGupaiBaoshiActivity>("WKGupaiBaoshiActivity");
    addOpener<WKMeiriBingqiActivityPanel>("WKMeiriBingqiActivityPanel");
    addOpener<WKWorldGoodsActivityPanel>("WKWorldGoodsActivityPanel");
    // The gold gift cards are dealt once the panel shows.
    eventPanelOpeners().add("WKGoldGiftEventPanel", [](const std::string& layoutFile, engine::Dictionary* reply) {
        // This panel has its own opener because addOpener stops after show(), and here loadCards()
        // has to follow it.
        WKGoldGiftEventPanel* panel = WKGoldGiftEventPanel::create(layoutFile, reply);
        if (!panel) return false;
        panel->show(nullptr);
        panel->loadCards();
        return true;
    });
}
