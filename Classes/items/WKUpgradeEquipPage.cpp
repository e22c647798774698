/*
 * Drives the equipment strengthening page and its right-hand detail view. The page turns a server
 * reply into rows the controls can draw, marking in each why it can't be strengthened, and the
 * detail view adds derived texts to a copy of the row it is given. Both send their taps through
 * strengthenAction, which looks for the gold switch below them and sets up a price question while
 * it is on. The page may also send one automatic command between two loads of its data, with
 * autoSwitched_ keeping that from repeating.
 */
#include "items/WKUpgradeEquipPage.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "items/WKGoldEnchantSwitchButton.h"
#include "items/goldCommands.h"
#include "items/itemRecords.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKListControl.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr const char* kPromptBackground = "ui/ccbResources/animate/animate_laodi.png";
constexpr const char* kSword = "赤霞剑";

bool named(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }

engine::String* text(const std::string& value) { return engine::String::create(value); }

// The gold switch anywhere below `root` (the page or its right-hand view); null when none.
WKGoldEnchantSwitchButton* goldSwitchBelow(engine::Node* root)
{
    // Searches depth first and returns the first match. Type and tag must both fit; a switch with
    // another tag is passed over, though its own children are still searched.
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        auto* found = dynamic_cast<WKGoldEnchantSwitchButton*>(child);
        if (found && found->getTag() == WKUpgradeEquipYouView::kSwitchTag) return found;
        if ((found = goldSwitchBelow(child))) return found;
    }
    return nullptr;
}

// The strengthen button's action below `root`: asked for with the switch's price while the
// switch is on.
void strengthenAction(engine::Node* root, engine::Object* sender, const std::function<void()>& standard)
{
    WKControlConfig* control = configOf(sender);
    WKGoldEnchantSwitchButton* goldSwitch = goldSwitchBelow(root);
    std::string question;
    if (control && control->getName() == "qianghua" && goldSwitch && goldSwitch->isSelected()) {
        // The question's 12 characters take 36 bytes in UTF-8; with the longest number and the end
        // mark, 48 of the 128 are used.
        char filled[128];
        std::snprintf(filled, sizeof filled, "您确定要花费%d金币强化吗？", integerForKey(goldSwitch->getDictValue(), "gold"));
        question = filled;
    }
    // Must stay a named local: it lives until the function returns, so it is still in force while
    // standard() runs. For other buttons, or with the switch off, the question is empty.
    GoldConfirmationForced asked(control, question);
    standard();
}

}  // namespace

// --- The page ---

WKUpgradeEquipPage* WKUpgradeEquipPage::create() { return engine::createAutoreleased<WKUpgradeEquipPage>(); }

// Leaving the page while the "1319_failure" guide script is current runs the closing script, so
// that guide does not outlive the page.
WKUpgradeEquipPage::~WKUpgradeEquipPage()
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (guide->isGuideCurrentScript("1319_failure")) guide->runScriptFile("close_qianghua");
}

const char* WKUpgradeEquipPage::getClassName() const { return "WKUpgradeEquipPage"; }

void WKUpgradeEquipPage::loadPageData()
{
    WKPanelPage::loadPageData();
    if (auto* list = dynamic_cast<WKListControl*>(controlByName("list", -1))) list->setWaitingForData(true);
}

// Writes into the rows of the reply itself, before the base class draws them; done later, the
// changes would miss that drawing. In the beginner's guide it then leaves the sword's store id and
// the magic value in the shared temporary data.
void WKUpgradeEquipPage::reloadControls(engine::Dictionary* data)
{
    if (!data) return;
    bool achieved = false;
    if (engine::Array* achievements = arrayForKey(data, "achievement")) {
        for (engine::Object* entry : *achievements) {
            auto* achievement = dynamic_cast<engine::Dictionary*>(entry);
            if (achievement && textForKey(achievement, "name") == kAchievement) {
                achieved = true;
                break;
            }
        }
    }
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without player info the silver counts as 0, so a row with any cost above that is marked as
    // too dear.
    const int silver = player ? player->getCopper() : 0;
    const int shopLevel = WKPlayerDataManager::sharedInstance()->levelOfBuilding(6);
    const std::string magic = textForKey(data, "magic");
    engine::Array* items = arrayForKey(data, "equip");
    if (items) {
        for (engine::Object* entry : *items) {
            auto* item = dynamic_cast<engine::Dictionary*>(entry);
            if (!item) continue;
            if (achieved) item->setObject(text("1"), "enable2baoshi");
            item->setObject(text(magic), "magic");
            const int level = integerForKey(item, "reallevel");
            // The first reason that applies wins: top level, then shop level, then silver. With a
            // shop level of 80, an item at 80 is refused and one at 79 goes on to the price, where
            // a cost of 500 passes with 500 silver and fails with 499. With no reason found, the
            // row keeps the "upgradeable" and "yuanyin" it came with.
            const char* reason = nullptr;
            if (level >= 210) {
                reason = "已满级";
            } else if (level >= shopLevel) {
                reason = "商店等级不够";
            } else if (integerForKey(item, "coppercost") > silver) {
                reason = "银币不够";
            }
            if (reason) {
                item->setObject(text(reason), "yuanyin");
                item->setObject(text("0"), "upgradeable");
            }
        }
    }
    WKPanelPage::reloadControls(data);
    if (!WKGuideManager::sharedInstance()->isInNewGuide()) return;
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    if (!temp) return;
    if (auto* rows = dynamic_cast<engine::Array*>(data->objectForKey("equip"))) {
        for (engine::Object* entry : *rows) {
            auto* item = dynamic_cast<engine::Dictionary*>(entry);
            if (item && textForKey(item, "equipname") == kSword) {
                temp->setObject(text(textForKey(item, "storeid")), "guide_chixiajian_storeid");
                break;
            }
        }
    }
    // Stored even when the sword is not among the rows.
    temp->setObject(text(magic), "guide_chixiajian_magic");
}

void WKUpgradeEquipPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    engine::Ref<WKUpgradeEquipPage> keep(this);
    const bool failed = error && *error;
    if (!failed) {
        if (named(tag, kPageDataTag)) {
            // A first reply with "isautoass" sends the automatic command instead of drawing. Its
            // reply loads the page again, and that second reply is drawn even if the flag is still
            // "true", because autoSwitched_ is set; without it the two requests would follow each
            // other endlessly.
            if (!autoSwitched_ && textForKey(data, "isautoass") == "true") {
                autoSwitched_ = true;
                WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "equip", kAutoTag, nullptr, kAutoTag,
                                                                             true);
                return;
            }
            // Reset once a reply is drawn, so a later load may send the command again.
            autoSwitched_ = false;
            setRootDict(data);
            reloadControls(data);
            return;
        }
        if (named(tag, kAutoTag)) {
            loadPageData();
            return;
        }
        WKPanelPage::__requestDidFinish(tag, data, error);
        return;
    }
    // Matches the marker anywhere in the error text. This refusal gets an animated prompt of five
    // frames in place of the standard handling, so the strengthen button has to be enabled again
    // by hand below.
    if (std::strstr(error, kRefundError)) {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) {
            engine::Array* frames = engine::Array::create();
            for (int frame = 1; frame <= 5; ++frame) {
                frames->addObject(
                    text("ui/ccbResources/animate/qianghuashibai/qianghua" + std::to_string(frame) + ".png"));
            }
            engine::Array* lines = engine::Array::create();
            lines->addObject(text(error));
            main->showPromptMessage(text(kPromptBackground), frames, lines, false);
        }
        WKControlConfig* current = getCurrentControl();
        if (current && current->getName() == "qianghua") {
            if (auto* button = dynamic_cast<engine::Control*>(controlByName("qianghua", -1))) button->setEnabled(true);
        }
        return;
    }
    // Other refusals: the standard handling, so the acting control comes back.
    WKPanelPage::__requestDidFinish(tag, data, error);
    setCurrentControlEnabled(true);
}

void WKUpgradeEquipPage::controlAction(engine::Object* sender)
{
    // The lambda captures by reference, which holds because strengthenAction calls it before
    // returning and does not store it.
    strengthenAction(this, sender, [&] { WKPanelPage::controlAction(sender); });
}

// --- The right-hand view ---

WKUpgradeEquipYouView* WKUpgradeEquipYouView::create() { return engine::createAutoreleased<WKUpgradeEquipYouView>(); }

const char* WKUpgradeEquipYouView::getClassName() const { return "WKUpgradeEquipYouView"; }

void WKUpgradeEquipYouView::reloadControls(engine::Dictionary* source)
{
    if (!source) {
        WKSubView::reloadControls(source);
        return;
    }
    // The added keys go into a copy, so the row passed in does not gain them.
    engine::Dictionary* row = engine::Dictionary::createWithDictionary(source);
    auto* gold = dynamic_cast<WKGoldEnchantSwitchButton*>(getChildByTag(kSwitchTag));
    // With the switch on the magic value shown is 100, otherwise the row's own.
    row->setObject(gold && gold->isSelected() ? text("100") : text(textForKey(source, "magic")), "magic_new");
    engine::Object* gems = valueForKeyPathA(source, "baoshidto.property");
    const int enchanting = integerForKey(source, "enchanting");
    row->setObject(text(enchanting == 0 && !gems ? "1" : "0"), "nothing");
    // An enchanting of 12 with a gem bonus of 30 gives "+12+30", and without gems "+12". With
    // neither the text is "+0", and "nothing" is then "1".
    std::string bonus = "+" + std::to_string(enchanting);
    if (gems) bonus += "+" + std::to_string(gemBonusOf(source));
    row->setObject(text(bonus), "shuxingzhi");
    row->setObject(text(gems ? "(魔化,宝石)" : "(魔化)"), "fujialeixing");
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    row->setObject(text(std::to_string(player ? player->getVip() : 0)), "vip");
    WKSubView::reloadControls(row);
}

void WKUpgradeEquipYouView::controlAction(engine::Object* sender)
{
    // The search starts at this view, so the switch must lie below it for a tap handled here to
    // ask the gold question.
    strengthenAction(this, sender, [&] { WKSubView::controlAction(sender); });
}
