// The main-city building popup: built from the record, the upgrade and its replies, the
// cooldown clearing, the tab buttons and the family arrows.
#include "city/WKBuildingPanel.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/ui/ControlButton.h"
#include "city/WKBuilding.h"
#include "city/WKCityScene.h"
#include "city/buildingPanels.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKFloatingMessageManager.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKLabel.h"

#include <string>

namespace {

// getChildByName accepts the digits 0 to 3 to match this count, so the two must change together.
constexpr int kTabButtonCount = 4;
// The help topic offered once the city wall (building 26) reaches level 102.
constexpr int kWallHelpTopic = 10;

const char* const kSkinSheets[] = {
    "ui/ccbResources/zhucheng/hefeng/hefengPak0.plist",
    "ui/ccbResources/zhucheng/hefeng/hefengPak1.plist",
    "ui/ccbResources/zhucheng/luoma/luomaPak0.plist",
    "ui/ccbResources/zhucheng/luoma/luomaPak1.plist",
};

// Can be null; callers check the result before using it.
WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

// The families the arrows browse: 1 for types 3, 23 and 25, 2 for types 13 to 22, else 0.
int familyOf(int buildingType)
{
    if (buildingType == 3 || buildingType == 23 || buildingType == 25) return 1;
    if (buildingType >= 13 && buildingType <= 22) return 2;
    return 0;
}

// A null record gives 0, which belongs to no family.
int typeOf(engine::Dictionary* record)
{
    return record ? record->valueForKey("buildid")->intValue() : 0;
}

// The static record travels inside the server record under "dbDict", where
// WKBuilding::touchAction, upgraded and refreshUI put it. Null when it was not put there.
engine::Dictionary* staticRecordOf(engine::Dictionary* record)
{
    return record ? dynamic_cast<engine::Dictionary*>(record->objectForKey("dbDict")) : nullptr;
}

// A gate of a tab button: false when its key has a value that `have` does not reach.
bool passesGate(engine::Dictionary* staticRecord, int number, const char* field, int have)
{
    // An absent threshold comes back as empty text and lets the button through. A "vip" threshold
    // of "3" fails for a player at 2 and holds from 3 on.
    const std::string threshold = buildingTabText(staticRecord, number, field);
    return threshold.empty() || have >= engine::String(threshold.c_str(), threshold.size()).intValue();
}

// The two opposite moves cancel out, so the arrow does not drift over many rounds; one round takes
// half a second. A negative first step starts to the left. The null pointer ends the sequence's
// argument list.
engine::Action* bobbing(float firstStep)
{
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(0.25f, engine::Point(firstStep, 0)),
                                 engine::MoveBy::create(0.25f, engine::Point(-firstStep, 0)), nullptr));
}

}  // namespace

WKBuildingPanel* WKBuildingPanel::create(const std::string& layoutFile, engine::Dictionary* record)
{
    // The new panel carries one reference: it is released when initialisation fails and handed to
    // the autorelease pool otherwise, so callers own nothing.
    auto* panel = new WKBuildingPanel();
    if (!panel->initWithRecord(layoutFile, record)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKBuildingPanel::WKBuildingPanel() = default;

WKBuildingPanel::~WKBuildingPanel()
{
    // The panel's own references are dropped by hand, because members would otherwise go only
    // after this body, that is after the sprite sheets below have been released.
    buttonsArray_.reset();
    infoLabel_.reset();
    pre_.reset();
    next_.reset();
    listInfo_.reset();
    for (const char* sheet : kSkinSheets) WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(sheet);
}

// The order matters: the base sets up the panel first, the button array must exist before
// makeTabButtons fills it, and the label must exist before makeTabButtons gives it the
// introduction text.
bool WKBuildingPanel::initWithRecord(const std::string& layoutFile, engine::Dictionary* record)
{
    if (!WKInfoPanel::init(layoutFile, record, nullptr)) return false;
    setButtonsArray(engine::Array::create());
    if (WKLabel* label = WKLabel::create()) {
        label->setPosition(engine::Point(getContentSize().width / 2, 65));
        label->setFontSize(20);
        label->setString("建筑信息");
        addChild(label, 2);
        setInfoLabel(label);
    }
    makeTabButtons();
    configPreNext();
    return true;
}

void WKBuildingPanel::makeTabButtons()
{
    engine::Dictionary* staticRecord = staticRecordOf(getInfo());
    WKPlayerInfo* record = player();
    // Without a player record the VIP and player levels count as 0, so a button with a higher
    // threshold for either stays hidden.
    const int vip = record ? record->getVip() : 0;
    const int level = record ? record->getPlayerlevel() : 0;
    const int buildingLevel = getInfo() ? getInfo()->valueForKey("buildlevel")->intValue() : 0;
    std::string intro;
    int placed = 0;
    for (int number = 1; number <= kTabButtonCount; ++number) {
        // Positions follow the buttons made so far, not their numbers: 242, 366, 490 and 614.
        const engine::Point position(242 + 124 * placed, 48);
        WKButton* button = createBuildingTabButton(
            staticRecord, number, position, this, engine::selector<engine::ControlSelector>(&WKBuildingPanel::buttonAction));
        // A number without a button leaves no gap. If only 1 and 3 exist, they stand at 242 and
        // 366.
        if (!button) continue;
        intro += buildingTabText(staticRecord, number, "intro");
        addChild(button);
        ++placed;  // a gated button keeps its place
        // Hidden buttons are stored too, and the index is the order of creation. In the case of
        // buttons 1 and 3, getChildByName finds button 3 under "1".
        buttonsArray_->addObject(button);
        // The button shows only when every gate present holds.
        button->setVisible(passesGate(staticRecord, number, "vip", vip) &&
                           passesGate(staticRecord, number, "buildlevel", buildingLevel) &&
                           passesGate(staticRecord, number, "level", level));
    }
    // The text joins the introductions of all buttons made, including those a gate hides. The
    // label itself starts out hidden.
    if (infoLabel_) {
        infoLabel_->setString(intro);
        infoLabel_->setVisible(false);
    }
}

// --- Fields ---

engine::Array* WKBuildingPanel::getButtonsArray() const { return buttonsArray_; }
void WKBuildingPanel::setButtonsArray(engine::Array* buttons) { buttonsArray_ = buttons; }
WKLabel* WKBuildingPanel::getInfoLabel() const { return infoLabel_; }
void WKBuildingPanel::setInfoLabel(WKLabel* label) { infoLabel_ = label; }
engine::ControlButton* WKBuildingPanel::getPre() const { return pre_; }
void WKBuildingPanel::setPre(engine::ControlButton* button) { pre_ = button; }
engine::ControlButton* WKBuildingPanel::getNext() const { return next_; }
void WKBuildingPanel::setNext(engine::ControlButton* button) { next_ = button; }
engine::Array* WKBuildingPanel::getListInfo() const { return listInfo_; }
void WKBuildingPanel::setListInfo(engine::Array* records) { listInfo_ = records; }

// --- Panel ---

void WKBuildingPanel::show()
{
    WKPanel::show(nullptr);
}

engine::Node* WKBuildingPanel::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

engine::Node* WKBuildingPanel::getChildByName(const std::string& name, int index)
{
    // Names are resolved in a fixed order: "close", then a single digit from 0 to 3 for the tab
    // buttons, then the controls of the content page. "4" or "12" therefore go to the page.
    if (name == "close") return getCloseButton();
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '3') {
        const unsigned place = static_cast<unsigned>(name[0] - '0');
        // A digit without a button gives null and is not looked up in the page.
        return buttonsArray_ && place < buttonsArray_->count()
                   ? static_cast<engine::Node*>(buttonsArray_->objectAtIndex(place))
                   : nullptr;
    }
    return getContentView() ? getContentView()->controlByName(name, index) : nullptr;
}

// --- Upgrade ---

void WKBuildingPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    // Only the upgrade control is handled here; other controls are not reported to the tutorial
    // from this method either.
    if (!config || config->getName() != "shengji") return;
    // A new tap starts a new attempt, so a mark left from an earlier repeat must not be applied to
    // its reply.
    upgradeRepeated_ = false;
    sendUpgrade();
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(control));
}

void WKBuildingPanel::sendUpgrade()
{
    // Reads the record at the moment of sending, so after browsing with the arrows the upgrade
    // goes to the building now shown.
    sendBuildingUpgrade(this, "mainCity", getInfo());
}

// Drives the upgrade and, if needed, the clearing of the cooldown. A failed request may lead to
// autoClearCD; a "preFastC" reply asks the player to confirm the price, with clearCDCall as the
// action; a "fastC" reply sends the upgrade once more.
void WKBuildingPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Handling may close this popup (the help topic closes panels): it stays alive meanwhile.
    engine::Ref<WKBuildingPanel> keep(this);
    // A null tag becomes "", which matches none of the names below.
    const std::string name = tag ? tag : "";
    // The mark is read before it is cleared, because the error branch still needs to know whether
    // this was the repeat after a clearing. It covers one upgrade reply only.
    const bool repeated = name == "upgradeLevel" && upgradeRepeated_;
    if (name == "upgradeLevel") upgradeRepeated_ = false;
    // A non-null error ends the handling here, even if its text is empty.
    if (error) {
        if (answerBuildingError(tag, error, repeated)) autoClearCD();
        return;
    }
    if (name == "upgradeLevel") {
        upgraded(data);
    } else if (name == "preFastC") {
        confirmClearingPrice(data, this, engine::selector<engine::ControlSelector>(&WKBuildingPanel::clearCDCall));
    } else if (name == "fastC") {
        // Set before sending, so that the reply to this second attempt is recognised as a repeat.
        upgradeRepeated_ = true;
        sendUpgrade();
    }
}

void WKBuildingPanel::upgraded(engine::Dictionary* data)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/shengji.mp3");
    engine::Array* messages = engine::Array::create();
    messages->addObject(engine::String::create("升级成功"));
    // Missing data counts as no reward, and the second message is then left out.
    const int reward = data ? data->valueForKey("newplayerreward")->intValue() : 0;
    if (reward > 0) messages->addObject(engine::String::createWithFormat("奖励:%d银币", reward));
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithStringArray(messages,
                                                                                    engine::Color3B(255, 255, 255));

    // Remembers whether anything in the main screen's figures moved, here or through the player
    // level below; only then are they refreshed.
    bool changed = takeNewCapacities(data);
    engine::Dictionary* info = getInfo();
    // Copied as text, so the comparison in the loop does not depend on the info record staying as
    // it is.
    const std::string shownId = info ? info->valueForKey("id")->getString() : std::string();
    engine::Array* records = data ? arrayForKey(data, "maincitydto") : nullptr;
    if (records) {
        for (engine::Object* item : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(item);
            if (!record) continue;
            // Building type 1 sets the player's level: a record with "buildlevel" 12 makes the
            // player level 12.
            if (typeOf(record) == 1) {
                if (WKPlayerInfo* me = player()) me->setPlayerlevel(record->valueForKey("buildlevel")->intValue());
                changed = true;
            }
            // Matched by "id", not by the type in "buildid" that the other tests here use.
            if (info && record->valueForKey("id")->getString() == shownId) {
                engine::Dictionary* staticRecord = staticRecordOf(info);
                // The static record is carried over from the old record to the new one before the
                // page reloads, since the skin picture and the tab lookups are based on it.
                if (staticRecord) record->setObject(staticRecord, "dbDict");
                record->setObject(engine::String::create(citySkinPicture(staticRecord)), "citySkin_pic");
                if (WKInfoPanelPage* page = getContentView()) page->reloadControls(record);
            }
            WKGuideManager* guide = WKGuideManager::sharedInstance();
            // Tests for exactly level 102, so the topic is offered on the upgrade that reaches it
            // and not on later ones, and not if it is already marked as set.
            if (typeOf(record) == 26 && record->valueForKey("buildlevel")->intValue() == 102 &&
                !guide->isActionGuideSet(kWallHelpTopic)) {
                guide->processActionGuide(kWallHelpTopic);
                guide->noActionGuide();
            }
        }
    }
    TarvoMainScene* mainScene = TarvoMainScene::currentMainScene();
    // Without a main scene there is nothing on screen to refresh; the player level has already
    // been stored by then.
    if (!mainScene) return;
    if (changed) mainScene->updateMainUIInfo();
    // Done after each successful upgrade, whether or not the main figures changed.
    mainScene->updateCity();
}

// --- Cooldown clearing ---

void WKBuildingPanel::autoClearCD()
{
    // The address of the member is passed, so the id outlasts this call and is there when the
    // player confirms.
    askClearingPrice(this, &clearCDId_);
}

void WKBuildingPanel::clearCDCall(engine::Object*, unsigned)
{
    // Uses the id kept from the price request, so autoClearCD has to come first.
    sendClearing(this, clearCDId_);
}

// --- Tab buttons ---

void WKBuildingPanel::buttonAction(engine::Object* sender, unsigned)
{
    // The popup goes last and nothing of it is touched afterwards.
    if (openBuildingTab(getInfo(), sender)) close();
}

// --- Family browsing ---

void WKBuildingPanel::configPreNext()
{
    const int family = familyOf(typeOf(getInfo()));
    // Outside the two families there are no arrows and no list; refreshUI then returns at once.
    if (family == 0) return;
    setListInfo(engine::Array::create());
    if (engine::Array* buildings = WKPlayerDataManager::sharedInstance()->getBuildings()) {
        for (engine::Object* item : *buildings) {
            auto* record = dynamic_cast<engine::Dictionary*>(item);
            // Keeps the order of the player's building list, which is the order the arrows step
            // through. For a building of type 15, the list takes the records of types 13 to 22.
            if (!record || familyOf(typeOf(record)) != family) continue;
            listInfo_->addObject(record);
            printCCDictionary(record);
        }
    }
    const float middle = getContentSize().height / 2;
    if (engine::ControlButton* arrow = createButton("battle/Vwar/battle/btn_zuo.png", engine::Size(0, 0))) {
        arrow->setAnchorPoint(engine::Point(0, 0.5f));
        arrow->setPosition(engine::Point(0, middle));
        arrow->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKBuildingPanel::pre), engine::kControlEventTouchUpInside);
        addChild(arrow);
        // The list starts at index 0, where there is nothing to step back to; next makes this
        // arrow visible.
        arrow->setVisible(false);
        arrow->runAction(bobbing(-3));
        setPre(arrow);
    }
    if (engine::ControlButton* arrow = createButton("battle/Vwar/battle/btn_you.png", engine::Size(0, 0))) {
        arrow->setAnchorPoint(engine::Point(1, 0.5f));
        arrow->setPosition(engine::Point(getContentSize().width, middle));
        arrow->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKBuildingPanel::next), engine::kControlEventTouchUpInside);
        addChild(arrow);
        // With a single building in the family there is nowhere to step, so both arrows stay
        // hidden.
        if (listInfo_->count() < 2) arrow->setVisible(false);
        arrow->runAction(bobbing(3));
        setNext(arrow);
    }
    listIndex_ = 0;
}

void WKBuildingPanel::pre(engine::Object*, unsigned)
{
    --listIndex_;
    // Hides the arrow on reaching the first record, which keeps the index from going below 0 by
    // taps. The other arrow comes back, since there is now a record after this one.
    if (listIndex_ <= 0 && pre_) pre_->setVisible(false);
    if (next_) next_->setVisible(true);
    refreshUI();
}

void WKBuildingPanel::next(engine::Object*, unsigned)
{
    ++listIndex_;
    // Without a list this is -1, so the right arrow hides at the first step. With three records it
    // is 2, and stepping from 1 to 2 hides it.
    const int last = listInfo_ ? static_cast<int>(listInfo_->count()) - 1 : -1;
    if (listIndex_ >= last && next_) next_->setVisible(false);
    if (pre_) pre_->setVisible(true);
    refreshUI();
}

void WKBuildingPanel::refreshUI()
{
    // Stepping is only offered inside the family, but an index that left it shows nothing.
    if (!listInfo_ || listIndex_ < 0 || listIndex_ >= static_cast<int>(listInfo_->count())) return;
    auto* record = dynamic_cast<engine::Dictionary*>(listInfo_->objectAtIndex(static_cast<unsigned>(listIndex_)));
    TarvoMainScene* mainScene = TarvoMainScene::currentMainScene();
    // The static records are taken from the buildings standing in the city, so the panel changes
    // only while the city is the current scene.
    auto* city = mainScene ? dynamic_cast<WKCityScene*>(mainScene->getCurrentScene()) : nullptr;
    if (!record || !city || !city->getBuildingsDict()) return;
    const std::string type = record->valueForKey("buildid")->getString();
    // The city keeps its buildings under the type as text, which is why "buildid" is read as a
    // string here.
    auto* building = dynamic_cast<WKBuilding*>(city->getBuildingsDict()->objectForKey(type));
    engine::Dictionary* staticRecord = building ? building->getdbDict() : nullptr;
    // If the city has no such building, the record shown so far stays.
    if (!staticRecord) return;
    // The same two entries that WKBuilding::touchAction adds before it opens this panel; a record
    // straight from the player's list may lack them.
    record->setObject(staticRecord, "dbDict");
    record->setObject(engine::String::create(citySkinPicture(staticRecord)), "citySkin_pic");
    // From here on the upgrade and the tab buttons' action work on this record. It must be set
    // before the page reloads, because the reload reads it back through getInfo.
    setInfo(record);
    if (WKInfoPanelPage* page = getContentView()) page->reloadControls(getInfo());
}
