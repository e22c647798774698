// The team lobby: its page request and the poll.
#include "legionbattle/WKLegionTeamPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/keyPaths.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"

#include <string>

WKLegionTeamPanel* WKLegionTeamPanel::create(int armiesId)
{
    WKLegionTeamPanel* panel = engine::createAutoreleased<WKLegionTeamPanel>();
    if (!panel) return nullptr;
    panel->setLegionID(armiesId);
    // Newer popups (alerts, the automatic participation panel) open over the lobby.
    panel->setIsMutex(false);
    return panel;
}

WKLegionTeamPanel::WKLegionTeamPanel() = default;
WKLegionTeamPanel::~WKLegionTeamPanel() = default;

const char* WKLegionTeamPanel::getClassName() const
{
    return "WKLegionTeamPanel";
}

bool WKLegionTeamPanel::init()
{
    if (!WKInfoPanel::init(kLayout, nullptr, nullptr)) return false;
    if (!getContentView()) {
        engine::log("legion team: \"%s\" is not a popup page", kLayout);
        return false;
    }
    return true;
}

void WKLegionTeamPanel::setArmyInfo(engine::Dictionary* army)
{
    if (WKInfoPanelPage* page = getContentView()) page->setRootDict(army);
    complete_ = integerForKey(army, "complete");
}

void WKLegionTeamPanel::show()
{
    WKInfoPanel::show(nullptr);
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(nullptr);
    WKInfoPanelPage* page = getContentView();
    page->setRequestModule(engine::String::create("multiBattle"));
    page->setRequestCommand(engine::String::create("getTeamInfo"));
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The id goes as a plain integer.
    parameters->setObject(engine::String::create(std::to_string(legionID_)), "armiesId");
    page->setOtherPosts(parameters);
    page->loadPageData();
    schedule(engine::selector<engine::ScheduleSelector>(&WKLegionTeamPanel::update), kPollSeconds);
}

void WKLegionTeamPanel::update(float)
{
    if (!WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo()) {
        if (WKInfoPanelPage* page = getContentView()) page->loadPageData();
        return;
    }
    unscheduleAllSelectors();
    // NOTE: the legion-battle view that plays the report opens here once it exists.
    engine::log("legion team: the report of army group %d arrived; no battle view to play it", legionID_);
}

void WKLegionTeamPanel::close()
{
    unscheduleAllSelectors();
    if (WKInfoPanelPage* page = getContentView()) page->unscheduleAllSelectors();
    WKInfoPanel::close();
}
