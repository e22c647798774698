// The outer-city building popup: built from the record, the upgrade and its replies, the
// cooldown clearing and the tab buttons.
#include "city/WKOutBuildingPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "city/buildingPanels.h"
#include "core/TarvoMainScene.h"
#include "core/WKResourceManager.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKFloatingMessageManager.h"
#include "framework/WKLabel.h"

#include <string>

namespace {

// Runs the popup's layout, its tab buttons and a request chain that may go round twice. The
// "shengji" control sends the upgrade, and its reply goes to upgraded(), which refreshes the page
// and the main scene. A cooling refusal goes to autoClearCD() instead; the price reply leads to a
// confirmation, its accept to clearCDCall(), and the clearing's reply sends the upgrade once more.
// Two fields carry state between those replies: clearCDId_ names the queue to clear, and
// upgradeRepeated_ keeps the second upgrade from starting another clearing.
constexpr int kTabButtonCount = 3;
constexpr const char* kOuterCitySheet = "ui/ccbResources/waicheng/waicheng0Pak.plist";

// Null for a null record, a missing "dbDict" and a "dbDict" that is not a dictionary, so callers
// need one test only.
engine::Dictionary* staticRecordOf(engine::Dictionary* record)
{
    return record ? dynamic_cast<engine::Dictionary*>(record->objectForKey("dbDict")) : nullptr;
}

// "cdtime" in whole minutes, truncated toward zero, as decimal text.
engine::String* minutesOf(engine::Dictionary* record)
{
    // 150 seconds give "2" and 59 give "0". The record is used unchecked, so callers pass a
    // non-null one.
    return engine::String::createWithFormat("%d", record->valueForKey("cdtime")->intValue() / 60);
}

}  // namespace

WKOutBuildingPanel* WKOutBuildingPanel::create(const std::string& layoutFile, engine::Dictionary* record)
{
    auto* panel = new WKOutBuildingPanel();
    // The constructor has already taken the sheet reference, so a failed init must end in
    // release(), whose destructor gives it back. On success the panel is autoreleased: a caller
    // that keeps it must retain it or have a parent do so.
    if (!panel->initWithRecord(layoutFile, record)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKOutBuildingPanel::WKOutBuildingPanel()
{
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile(kOuterCitySheet, nullptr);
    WKResourceManager::sharedInstance()->retainSpriteFramesWithFile(kOuterCitySheet);
}

WKOutBuildingPanel::~WKOutBuildingPanel()
{
    buttonsArray_.reset();
    infoLabel_.reset();
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kOuterCitySheet);
}

bool WKOutBuildingPanel::initWithRecord(const std::string& layoutFile, engine::Dictionary* record)
{
    if (!WKInfoPanel::init(layoutFile, record, nullptr)) return false;
    // The array must exist before makeTabButtons(), which adds to it without a null test.
    setButtonsArray(engine::Array::create());
    if (WKLabel* label = WKLabel::create()) {
        label->setPosition(engine::Point(getContentSize().width / 2, 65));
        label->setFontSize(20);
        label->setString("建筑信息");
        addChild(label, 2);
        setInfoLabel(label);
    }
    makeTabButtons();
    return true;
}

void WKOutBuildingPanel::makeTabButtons()
{
    engine::Dictionary* staticRecord = staticRecordOf(getInfo());
    std::string intro;
    int placed = 0;
    for (int number = 1; number <= kTabButtonCount; ++number) {
        // Counts the buttons placed, not the numbers tried, so a number without a button leaves no
        // gap: x runs 250, 380, 510, and if number 2 has none, number 3 stands at 380.
        const engine::Point position(250 + 130 * placed, getContentSize().height / 2 - 135);
        WKButton* button =
            createBuildingTabButton(staticRecord, number, position, this,
                                    engine::selector<engine::ControlSelector>(&WKOutBuildingPanel::buttonAction));
        // A skipped number adds no introduction either, so the joined text matches the buttons
        // present.
        if (!button) continue;
        intro += buildingTabText(staticRecord, number, "intro");
        addChild(button);
        ++placed;
        buttonsArray_->addObject(button);
    }
    if (infoLabel_) {
        infoLabel_->setString(intro);
        infoLabel_->setVisible(false);
    }
}

// --- Fields ---

engine::Array* WKOutBuildingPanel::getButtonsArray() const { return buttonsArray_; }
void WKOutBuildingPanel::setButtonsArray(engine::Array* buttons) { buttonsArray_ = buttons; }
WKLabel* WKOutBuildingPanel::getInfoLabel() const { return infoLabel_; }
void WKOutBuildingPanel::setInfoLabel(WKLabel* label) { infoLabel_ = label; }

// --- Panel ---

void WKOutBuildingPanel::show()
{
    WKPanel::show(nullptr);
}

engine::Node* WKOutBuildingPanel::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

void WKOutBuildingPanel::customDict()
{
    // The minutes go under a key of their own; "cdtime" keeps its seconds, so running this again
    // on the same record gives the same text.
    if (engine::Dictionary* info = getInfo()) info->setObject(minutesOf(info), "cdtimeM");
}

engine::Node* WKOutBuildingPanel::getChildByName(const std::string& name, int)
{
    if (name == "close") return getCloseButton();
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '3') {
        const unsigned place = static_cast<unsigned>(name[0] - '0');
        // The count decides, not the digit: with the three buttons made here at most, "3" gives
        // null, and with two so does "2". Places follow the array, so after a skipped number they
        // differ from the button numbers.
        return buttonsArray_ && place < buttonsArray_->count()
                   ? static_cast<engine::Node*>(buttonsArray_->objectAtIndex(place))
                   : nullptr;
    }
    return nullptr;
}

// --- Upgrade ---

void WKOutBuildingPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config || config->getName() != "shengji") return;
    // A new tap starts afresh: a cooling refusal of this upgrade may offer the clearing again.
    upgradeRepeated_ = false;
    sendUpgrade();
}

void WKOutBuildingPanel::sendUpgrade()
{
    sendBuildingUpgrade(this, "outCity", getInfo());
}

void WKOutBuildingPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Keeps the panel alive until the method returns, even if a call below drops the last other
    // reference to it.
    engine::Ref<WKOutBuildingPanel> keep(this);
    const std::string name = tag ? tag : "";
    // Copied before the next line resets the flag. The flag counts for one upgrade reply only,
    // whether that reply succeeds or fails.
    const bool repeated = name == "upgradeLevel" && upgradeRepeated_;
    if (name == "upgradeLevel") upgradeRepeated_ = false;
    if (error) {
        if (answerBuildingError(tag, error, repeated)) autoClearCD();
        return;
    }
    if (name == "upgradeLevel") {
        upgraded(data);
    } else if (name == "preFastC") {
        confirmClearingPrice(data, this, engine::selector<engine::ControlSelector>(&WKOutBuildingPanel::clearCDCall));
    } else if (name == "fastC") {
        // Set before sending, so that the reply to this second upgrade finds it.
        upgradeRepeated_ = true;
        sendUpgrade();
    }
}

void WKOutBuildingPanel::upgraded(engine::Dictionary* data)
{
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("升级成功", engine::Color3B(255, 255, 255));
    engine::AudioEngine::sharedEngine()->playEffect("music/shengji.mp3");
    const bool changed = takeNewCapacities(data);
    engine::Dictionary* info = getInfo();
    engine::Array* records = data ? arrayForKey(data, "outcitydto") : nullptr;
    if (info && records) {
        // Ids are compared as text, so they must be spelled alike in both records.
        const std::string shownId = info->valueForKey("id")->getString();
        for (engine::Object* item : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(item);
            if (!record || record->valueForKey("id")->getString() != shownId) continue;
            // The reply's record takes over the static record and gets its minutes here, because
            // customDict() fills in only the panel's current record. Both must be in place before
            // the page reloads from it.
            if (engine::Dictionary* staticRecord = staticRecordOf(info)) record->setObject(staticRecord, "dbDict");
            record->setObject(minutesOf(record), "cdtimeM");
            if (WKInfoPanelPage* page = getContentView()) page->reloadControls(record);
        }
    }
    TarvoMainScene* mainScene = TarvoMainScene::currentMainScene();
    if (!mainScene) return;
    if (changed) mainScene->updateMainUIInfo();
    // The outer city is refreshed after every successful upgrade, the main display only when the
    // capacities changed.
    mainScene->updateOutCity();
}

// --- Cooldown clearing ---

void WKOutBuildingPanel::autoClearCD()
{
    // Passes the field's address so that the queue chosen for the price is the one clearCDCall()
    // later clears.
    askClearingPrice(this, &clearCDId_);
}

void WKOutBuildingPanel::clearCDCall(engine::Object*, unsigned)
{
    sendClearing(this, clearCDId_);
}

// --- Tab buttons ---

void WKOutBuildingPanel::buttonAction(engine::Object* sender, unsigned)
{
    openBuildingTab(getInfo(), sender);
}
