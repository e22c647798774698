// The legion list page: its replies, the member pages and the badge decorations.
#include "social/WKLegionListPage.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "framework/frameworkHooks.h"
#include "framework/plainIds.h"
#include "framework/tabGroups.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <cstring>
#include <string>

namespace {

// Server replies drive this page through requestDidFinish, which picks the next step by tag. Page
// data of a member waits in the root dictionary while a second request fetches the legion's
// information; other page data goes straight to reloadControls. That method derives the player's
// state, adjusts the tabs, writes the flags into the page data and its badge records, and only
// then lets the base class rebind the controls. Upgrading, quitting and cancelling end in a fresh
// page load, so the same path rebuilds everything.
const engine::Color3B kWhite(255, 255, 255);

std::string textAt(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

// A reply value as a number; anything but a plain integer reads 0.
int numberAt(engine::Dictionary* data, const char* key)
{
    int value = 0;
    return plainIdOf(textAt(data, key), &value) ? value : 0;
}

engine::String* flag(bool on)
{
    return engine::String::create(on ? "1" : "0");
}

}  // namespace

WKLegionListPage* WKLegionListPage::create()
{
    return engine::createAutoreleased<WKLegionListPage>();
}

WKLegionListPage::WKLegionListPage() = default;

WKLegionListPage::~WKLegionListPage() = default;

const char* WKLegionListPage::getClassName() const
{
    return "WKLegionListPage";
}

engine::Dictionary* WKLegionListPage::getLegioninfodto() const { return legioninfodto_; }
void WKLegionListPage::setLegioninfodto(engine::Dictionary* info) { legioninfodto_ = info; }

bool WKLegionListPage::isMember(engine::Dictionary* data)
{
    return numberAt(data, "legionid") > 0 && numberAt(data, "legionkey") != 1;
}

void WKLegionListPage::sendLegionInfo(const char* tag)
{
    startRequest(tag, "legion", "getLegionInfo", engine::Dictionary::create());
}

void WKLegionListPage::upTapped(engine::Object*, unsigned)
{
    sendLegionInfo("getLegionInfo");
}

void WKLegionListPage::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Holds a reference so the page outlives this call even if an alert, a reload or a tab change
    // releases it.
    engine::Ref<WKLegionListPage> keep(this);
    if (error && *error) {
        showViewAlert(error);
        // The tapped control comes back, or the page could not be used again.
        setCurrentControlEnabled(true);
        return;
    }
    if (!tag) return;
    if (std::strcmp(tag, kPageDataTag) == 0) {
        if (isMember(data)) {
            // Parked here because the "getLegionInfo1" reply does not carry the page data; that
            // branch reads it back with getRootDict.
            setRootDict(data);
            sendLegionInfo("getLegionInfo1");
        } else {
            reloadControls(data);
        }
    } else if (std::strcmp(tag, "getLegionInfo1") == 0) {
        // A reply without the dictionary clears the earlier information, so the badge records are
        // not given old values.
        setLegioninfodto(data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("legioninfodto")) : nullptr);
        reloadControls(getRootDict());
    } else if (std::strcmp(tag, "getLegionInfo") == 0) {
        auto* info = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("legioninfodto")) : nullptr;
        const int gold = numberAt(info, "nextupgold");
        auto* button = dynamic_cast<WKButton*>(getChildByTag(kUpgradeButtonTag));
        if (gold > 0 && button) {
            // The price goes into the question before the event is fired, so whatever answers the
            // event finds the current amount.
            button->setAlertText("升级军徽需要花费" + std::to_string(gold) + "金币，确定升级吗？");
            button->sendActionsForControlEvents(engine::kControlEventValueChanged);
            setCurrentControlEnabled(true);
        }
    } else if (std::strcmp(tag, "updateBadge") == 0) {
        showFloatingText("军徽升级成功", kWhite);
        loadPageData();
    } else if (std::strcmp(tag, "quit") == 0) {
        loadPageData();
    } else if (std::strcmp(tag, "cancel") == 0) {
        setCurrentControlEnabled(true);
        loadPageData();
    }
}

void WKLegionListPage::adjustTabs(bool member)
{
    auto* panel = dynamic_cast<WKTabPanel*>(getParent());
    if (!panel) return;
    const unsigned pages = panel->getPages() ? panel->getPages()->count() : 0;
    // Pages are appended only while fewer than two exist, so repeated reloads of a member's page
    // do not add them twice.
    if (member && pages < 2) {
        engine::Array* entries = tabGroupItems("legion");
        engine::Array* later = engine::Array::create();
        // Entry 0 is skipped because the panel keeps that page for everyone; a group of four
        // entries appends entries 1 to 3.
        for (unsigned i = 1; entries && i < entries->count(); ++i) later->addObject(entries->objectAtIndex(i));
        panel->appendPages(later);
        engine::Array* buttons = panel->getTabButtons();
        if (auto* first = buttons && buttons->count() ? dynamic_cast<engine::Node*>(buttons->objectAtIndex(0)) : nullptr) {
            engine::log("pos = %f,%f", first->getPosition().x, first->getPosition().y);
        }
    } else if (!member && pages > 1) {
        panel->hidePagesExcept(0);
    }
}

void WKLegionListPage::reloadControls(engine::Dictionary* data)
{
    if (!data) return;
    const bool applying = numberAt(data, "legionkey") == 1;
    const int legionId = numberAt(data, "legionid");
    // An applicant has a legion id but is no member: "legionid" 7 with "legionkey" 1 gives
    // "applying" 1 and "inLegion" 1, yet only the first tab page.
    const bool member = legionId > 0 && !applying;
    const std::string ownLegion = textAt(data, "legionid");
    data->setObject(flag(applying), "applying");
    data->setObject(flag(legionId > 0), "inLegion");
    if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) {
        player->setValueForKey(ownLegion.c_str(), "self_legionid");
    }

    adjustTabs(member);

    engine::Object* badges = data->objectForKey("legionbadagedto");
    engine::Array* records = dynamic_cast<engine::Array*>(badges);
    // A single badge arrives as a bare dictionary; wrapping it lets the loop below treat both
    // shapes alike.
    if (!records && dynamic_cast<engine::Dictionary*>(badges)) {
        records = engine::Array::create();
        records->addObject(badges);
    }
    for (unsigned i = 0; records && i < records->count(); ++i) {
        auto* record = dynamic_cast<engine::Dictionary*>(records->objectAtIndex(i));
        if (!record) continue;
        record->setObject(flag(applying), "applying");
        // The test for above 0 matters because a missing id reads 0 on both sides, and a player
        // without a legion would otherwise match a record without an id.
        const bool own = legionId > 0 && numberAt(record, "legionid") == legionId;
        record->setObject(flag(own && member), "in_legion");
        record->setObject(engine::String::create(ownLegion), "self_legion");
        if (legioninfodto_) record->setObject(legioninfodto_, "legioninfodto");
    }
    if (!dynamic_cast<engine::Dictionary*>(data->objectForKey("legiondto"))) {
        data->setObject(engine::Dictionary::create(), "legiondto");
    }

    // Everything above must already be written, since the base class rebinds the controls from
    // this same dictionary.
    WKPanelPage::reloadControls(data);

    if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kUpgradeButtonTag))) {
        const auto action = engine::selector<engine::ControlSelector>(&WKLegionListPage::upTapped);
        // Reloads happen repeatedly on the same button, so the old registration is removed first;
        // otherwise one tap would send several requests.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->setOpacity(0);
    }
    setCurrentControlEnabled(true);
}
