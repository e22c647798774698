// The promotion page's preparation of its page data and its general details popup.
#include "city/WKOfferPage.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKDetailPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTapSound = "music/anniu.mp3";
constexpr const char* kGeneralPopup = "ui/wujiangtanchukuang";

// The text a label child shows, "" when the child is missing or shows no text.
std::string labelText(engine::Node* node)
{
    // A null node and a node of another type both fail the cast and give the empty text.
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    return label ? label->getString() : std::string();
}

void copyText(engine::Dictionary* to, const char* toKey, engine::Dictionary* from, const char* fromKey)
{
    // The text goes into a new string object, so the popup's dictionary does not share one with
    // the generals table.
    to->setObject(engine::String::create(from->valueForKey(fromKey)->getString()), toKey);
}

// What the details popup reads of a generals-table entry.
engine::Dictionary* popupData(engine::Dictionary* entry, engine::Node* pictureLabel)
{
    engine::Dictionary* general = engine::Dictionary::create();
    copyText(general, "generalname", entry, "wujiangming");
    // The table's single troop figure serves as both the current and the maximum number: 500 is
    // passed on as 500 of 500.
    copyText(general, "solidernum", entry, "chushibingli");
    copyText(general, "maxsolidernum", entry, "chushibingli");
    copyText(general, "troopname", entry, "bingzhong");
    copyText(general, "troopintro", entry, "bingzhongjieshao");
    copyText(general, "skillname", entry, "zhanfa");
    copyText(general, "skillintro", entry, "zhanfajieshao");
    copyText(general, "intro", entry, "renwujieshao");
    // The picture name is taken from the page's label, not from the table entry; without that
    // label the key "pic" is left out.
    if (pictureLabel) general->setObject(engine::String::create(labelText(pictureLabel)), "pic");

    engine::Dictionary* attributes = engine::Dictionary::create();
    copyText(attributes, "baseleader", entry, "tong");
    copyText(attributes, "baseforces", entry, "yong");
    copyText(attributes, "baseintelligence", entry, "zhi");
    // The table supplies base attributes, and the three bonuses are filled in as "0" so that their
    // keys exist.
    engine::Dictionary* plus = engine::Dictionary::create();
    for (const char* key : {"plusleader", "plusforces", "plusintelligence"}) plus->setObject(engine::String::create("0"), key);
    attributes->setObject(plus, "originalattr");

    engine::Dictionary* data = engine::Dictionary::create();
    // The popup's data has two branches: names and texts under "generaldto", attributes under
    // "general" with the bonuses nested inside.
    data->setObject(general, "generaldto");
    data->setObject(attributes, "general");
    return data;
}

}  // namespace

WKOfferPage* WKOfferPage::create()
{
    return engine::createAutoreleased<WKOfferPage>();
}

const char* WKOfferPage::getClassName() const
{
    return "WKOfferPage";
}

void WKOfferPage::reloadControls(engine::Dictionary* data)
{
    engine::Ref<WKOfferPage> keepAlive(this);  // the controls' actions may close the page
    engine::Array* offices = arrayForKey(data, "officerdto");
    if (offices && offices->count() > 0) {
        engine::Object* current = offices->objectAtIndex(0);
        // The derived keys must be in the dictionary before the base reload below, which hands it
        // to the controls.
        data->setObject(current, "current_officerdto");
        if (auto* office = dynamic_cast<engine::Dictionary*>(current)) {
            if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) {
                // The record is updated before the main scene refreshes, so a refresh that reads
                // the record finds the new office name.
                player->setOfficerName(engine::String::create(office->valueForKey("name")->getString()));
            }
        }
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateMainUIInfo();
        // Index 1 exists from two offices on; with a single office the key "next_officerdto" is
        // not added here.
        if (offices->count() >= 2) data->setObject(offices->objectAtIndex(1), "next_officerdto");
    }
    WKPanelPage::reloadControls(data);
    if (auto* details = dynamic_cast<WKButton*>(getChildByTag(kDetailsButtonTag))) {
        const engine::ControlSelector action = engine::selector<engine::ControlSelector>(&WKOfferPage::xiangTapped);
        // Removing the same target, action and event first keeps the registration single: after
        // three reloads one tap still runs xiangTapped once.
        details->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        details->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
}

void WKOfferPage::xiangTapped(engine::Object*, unsigned)
{
    // The name shown on the page is the search key, so it has to equal the table's "wujiangming"
    // exactly.
    const std::string name = labelText(getChildByTag(kGeneralNameTag));
    // With no general shown, the tap ends here, before the sound.
    if (name.empty()) return;
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    engine::Dictionary* generals = WKPlayerDataManager::sharedInstance()->getGeneralInfo();
    if (!generals) return;
    engine::Node* pictureLabel = getChildByTag(kGeneralPictureTag);
    // Gathered first: opening a popup must not happen while the table is walked.
    std::vector<engine::Ref<engine::Dictionary>> popups;
    for (const engine::DictElement& element : *generals) {
        auto* entry = dynamic_cast<engine::Dictionary*>(element.getObject());
        if (entry && entry->valueForKey("wujiangming")->getString() == name) {
            // The vector's references keep the new dictionaries alive until the popups have been
            // opened. Two entries with the same name give two popups.
            popups.emplace_back(popupData(entry, pictureLabel));
        }
    }
    for (const engine::Ref<engine::Dictionary>& data : popups) {
        // A panel that cannot be created is passed over and the remaining ones still open.
        if (WKDetailPanel* panel = WKDetailPanel::create(kGeneralPopup, data)) panel->show(nullptr);
    }
}
