/*
 * Turns server replies into the dictionary keys that the jade pages display, and turns taps into
 * game commands. Cutting and refining both pass their commands through jadeAction, which reads the
 * tick of option 1234 and the gold cost stored by WKYushiOptionControl. Refining runs as a loop:
 * jinglianTapped sends the command, and __requestDidFinish either shows the result and reloads the
 * page, or keeps the reply so that acceptJinglian can clear the cooldown from it. The derived keys
 * are written into the reply dictionary itself, before the controls are filled from it.
 */
#include "items/WKJadePages.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "items/goldCommands.h"
#include "items/itemRecords.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKDetailPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "widgets/WKCheckBox.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
// Compared byte for byte with an achievement's name in mijiTapped, so it has to match the reply's
// text exactly.
constexpr const char* kCombo = "聚宝成塔";
const engine::Color3B kWhite(255, 255, 255);

bool named(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }
bool hasText(const char* text) { return text && *text; }

void alert(const char* text)
{
    if (WKAlertPanel* panel = WKAlertPanel::create(text, false)) panel->show();
}

engine::String* text(const std::string& value) { return engine::String::create(value); }

// A jade page's command that posts "yushi_gold" spends gold while the page's option 1234 is
// ticked: it asks first, with its layout's gold confirmation or else the option's gold cost.
void jadeAction(WKPanelPage* page, engine::Object* sender, const std::function<void()>& standard)
{
    WKControlConfig* control = configOf(sender);
    auto* half = dynamic_cast<WKCheckBox*>(page->getChildByTag(WKYushiOptionControl::kPageGoldOptionTag));
    std::string question;
    if (half && half->isChecked() && postsFromKey(control, "yushi_gold")) {
        int gold = 0;
        // Only direct children are searched, and with several option controls the last one's cost
        // wins. The figure is the one checkBoxValueChanged stored with setDictValue; without an
        // option control the question names 0 gold.
        for (engine::Node* child : page->getChildren()) {
            if (auto* options = dynamic_cast<WKYushiOptionControl*>(child)) gold = integerForKey(options->getDictValue(), "yushi_gold");
        }
        // In UTF-8 the sentence takes about 60 bytes even with the longest int, so 160 leaves
        // room.
        char filled[160];
        std::snprintf(filled, sizeof filled, "您确定要花费%d金币，玉石消耗减半吗？", gold);
        question = filled;
    }
    // Has to be a named local: it lives until standard() has returned, while a temporary would be
    // gone before the action ran.
    GoldConfirmationForced asked(control, question);
    standard();
}

std::string percent(const std::string& fraction)
{
    char buffer[32];
    // Rounds to a whole percent: "0.256" becomes 25.6 and shows as "26%". Text that does not start
    // with a number is 0 to atof and shows as "0%".
    std::snprintf(buffer, sizeof buffer, "%0.0f%%", std::atof(fraction.c_str()) * 100);
    return buffer;
}

}  // namespace

// --- Cutting ---

WKDushiPage* WKDushiPage::create() { return engine::createAutoreleased<WKDushiPage>(); }

const char* WKDushiPage::getClassName() const { return "WKDushiPage"; }

void WKDushiPage::controlAction(engine::Object* sender)
{
    // Capturing the parameter by reference holds because jadeAction runs the lambda before it
    // returns. The WKPanelPage:: qualifier is needed too: a plain controlAction call would
    // dispatch back here without end.
    jadeAction(this, sender, [&] { WKPanelPage::controlAction(sender); });
}

void WKDushiPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // The sub-views are looked up after the base class has handled the reply, so the page must not
    // be released in between.
    engine::Ref<WKDushiPage> keep(this);
    int count = 1;
    const bool counted = named(tag, kPageDataTag) && !hasText(error) && data;
    if (counted) {
        // The stones may come as an array or as one bare dictionary. An array of three gives 3, a
        // dictionary gives 1, and a missing or other value gives 0.
        engine::Object* stones = data->objectForKey("rawmaterial");
        if (auto* rows = dynamic_cast<engine::Array*>(stones)) {
            count = static_cast<int>(rows->count());
        } else {
            count = dynamic_cast<engine::Dictionary*>(stones) ? 1 : 0;
        }
        // Set before the base class receives the dictionary, so the count is there for whatever
        // the base fills from it.
        data->setObject(text(std::to_string(count)), "yushi_num");
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
    // Errors and replies with other tags never reach the button; only a page reply with a count of
    // 0 goes on.
    if (!counted || count >= 1) return;
    engine::Array* subviews = getSubviews();
    auto* first = subviews && subviews->count() > 0 ? dynamic_cast<WKView*>(subviews->objectAtIndex(0)) : nullptr;
    // A page without a first sub-view has no cut button to switch off.
    if (!first || !first->getControls()) return;
    if (auto* cut = dynamic_cast<WKButton*>(first->getControls()->objectForKey("qiege"))) cut->setEnabled(false);
}

WKDushiView* WKDushiView::create() { return engine::createAutoreleased<WKDushiView>(); }

const char* WKDushiView::getClassName() const { return "WKDushiView"; }

bool WKDushiView::gradeColour(int grade, engine::Color3B& colour)
{
    // Indexed by grade - 1, so the range test below has to match the table's length: grade 3 picks
    // the third entry, (221, 77, 91). When the result is false, the caller's colour is left
    // untouched.
    static const engine::Color3B kColours[] = {engine::Color3B(80, 169, 226), engine::Color3B(97, 211, 135),
                                               engine::Color3B(221, 77, 91), engine::Color3B(232, 77, 172)};
    if (grade < 1 || grade > 4) return false;
    colour = kColours[grade - 1];
    return true;
}

void WKDushiView::reloadControls(engine::Dictionary* data)
{
    if (!data) {
        WKSubView::reloadControls(data);
        return;
    }
    int64_t bonus = 0;  // a sum of ints: 64 bits hold any list a reply can bring
    int grade = 0;
    // The rows sit one level down, in "addbolwder" inside "addbolwders". Bonuses add up, but each
    // row overwrites the grade, so the last one decides it: bonuses 10 and 15 with grades 2 and 3
    // give bonus 25 and grade 3.
    if (engine::Dictionary* experts = dictForKey(data, "addbolwders")) {
        if (engine::Array* rows = arrayForKey(experts, "addbolwder")) {
            for (engine::Object* entry : *rows) {
                auto* expert = dynamic_cast<engine::Dictionary*>(entry);
                if (!expert) continue;
                bonus += integerForKey(expert, "addbowder");
                grade = integerForKey(expert, "expertid");
            }
        }
    }
    // The bonus is shown beside the product, not added to it: "120" with a bonus of 25 becomes
    // "120+25". Without a bonus neither "_str" key is written here and the label colours stay as
    // they are.
    if (bonus > 0) {
        data->setObject(text(textForKey(data, "producttop") + "+" + std::to_string(bonus)), "producttop_str");
        data->setObject(text(textForKey(data, "productbtm") + "+" + std::to_string(bonus)), "productbtm_str");
        auto* top = dynamic_cast<engine::LabelTTF*>(getChildByTag(kTopLabelTag));
        auto* bottom = dynamic_cast<engine::LabelTTF*>(getChildByTag(kBottomLabelTag));
        engine::Color3B colour;
        // The two labels are coloured together or not at all; a missing label or a grade outside
        // 1..4 skips both.
        if (top && bottom && gradeColour(grade, colour)) {
            top->setColor(colour);
            bottom->setColor(colour);
        }
    }
    data->setObject(text(percent(textForKey(data, "ratebtm"))), "ratebtm_str");
    data->setObject(text(percent(textForKey(data, "ratetop"))), "ratetop_str");
    // Grade 3 sets identify1 to identify3 to "1" and identify4 to "0". Without experts the grade
    // is still 0, so all four become "0".
    for (int n = 1; n <= 4; ++n) {
        data->setObject(text(grade >= n ? "1" : "0"), "identify" + std::to_string(n));
    }
    WKView::reloadControls(data);
}

// --- Refining ---

WKJinglianPage* WKJinglianPage::create() { return engine::createAutoreleased<WKJinglianPage>(); }

const char* WKJinglianPage::getClassName() const { return "WKJinglianPage"; }

void WKJinglianPage::controlAction(engine::Object* sender)
{
    jadeAction(this, sender, [&] { WKPanelPage::controlAction(sender); });
}

engine::Dictionary* WKJinglianPage::getCdDict() const { return cdDict_; }
void WKJinglianPage::setCdDict(engine::Dictionary* data) { cdDict_ = data; }
engine::Dictionary* WKJinglianPage::getMijiDict() const { return mijiDict_; }
void WKJinglianPage::setMijiDict(engine::Dictionary* data) { mijiDict_ = data; }

void WKJinglianPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    engine::Ref<WKJinglianPage> keep(this);
    // A reply without a tag matters only when it carries an error; otherwise it is dropped, and
    // the base class does not see it.
    if (!tag) {
        if (hasText(error)) {
            alert(error);
            WKPanelPage::__requestDidFinish(tag, data, error);
        }
        return;
    }
    if (named(tag, kPageDataTag)) {
        if (hasText(error)) {
            alert(error);
            return;
        }
        if (!data) return;
        setRootDict(data);
        // mijiDict_ refers to this same dictionary, not to a copy, so the keys added below are
        // also in what mijiTapped hands to its panel.
        setMijiDict(data);
        // The cost comes once for the whole page; it is put into each refiner row so that a row
        // can show it from its own data.
        engine::Object* cost = data->objectForKey("percost");
        if (engine::Array* refiners = arrayForKey(data, "refiner")) {
            for (engine::Object* entry : *refiners) {
                auto* refiner = dynamic_cast<engine::Dictionary*>(entry);
                if (refiner && cost) refiner->setObject(cost, "percost");
            }
        }
        engine::Array* groups = engine::Array::create();
        int allow = 0;
        if (engine::Array* rows = arrayForKey(data, "refinergroup")) {
            // Walks backwards, so groups A, B, C end up as C, B, A in "newgroup". Counting i from
            // count down to 1 and reading i - 1 keeps the unsigned index from wrapping below zero,
            // also for an empty list.
            for (unsigned i = rows->count(); i > 0; --i) {
                engine::Object* entry = rows->objectAtIndex(i - 1);
                groups->addObject(entry);
                if (auto* group = dynamic_cast<engine::Dictionary*>(entry)) {
                    // One group with a cdflag of 0 is enough to make "allowjinglian" 1; with no
                    // groups it stays 0.
                    if (integerForKey(group, "cdflag") == 0) allow = 1;
                }
            }
        }
        data->setObject(groups, "newgroup");
        data->setObject(text(std::to_string(allow)), "allowjinglian");
        WKView::reloadControls(data);
        const std::pair<int, engine::ControlSelector> wiring[] = {
            {kRefineTag, engine::selector<engine::ControlSelector>(&WKJinglianPage::jinglianTapped)},
            {kSecretsTag, engine::selector<engine::ControlSelector>(&WKJinglianPage::mijiTapped)},
        };
        for (const auto& [buttonTag, action] : wiring) {
            if (auto* button = dynamic_cast<WKButton*>(getChildByTag(buttonTag))) {
                // This branch runs again on every page reload. Removing the action before adding
                // it keeps one registration, so that one tap does not send several commands.
                button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
                button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
            }
        }
        return;
    }
    if (named(tag, kRefineReply)) {
        if (hasText(error)) {
            alert(error);
        } else if (auto* clearCost = data ? dynamic_cast<engine::String*>(data->objectForKey("clearcdcost")) : nullptr) {
            // Has to come before acceptJinglian, which takes the group id from cdDict_, whether it
            // is called directly below for a cost under 1 or later from the question panel.
            setCdDict(data);
            const int gold = clearCost->intValue();
            if (gold < 1) {
                acceptJinglian();
            } else {
                char question[160];
                std::snprintf(question, sizeof question, "您确定要花费%d金币清除精炼冷却时间吗？", gold);
                if (WKAlertPanel* ask = WKAlertPanel::create(
                        question, true, this, engine::selector<engine::ControlSelector>(&WKJinglianPage::acceptJinglian),
                        false)) {
                    ask->show();
                }
            }
        } else if (data) {
            // The amount jinglianTapped noted goes into the reply before the floating messages are
            // made from it; 0, which also stands for a missing player, leaves the key out.
            if (startBowlder_ > 0) data->setObject(text(std::to_string(startBowlder_)), "orgbowlder");
            WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithDict(data, 43, kWhite);
            loadPageData();
        }
        // Reached by the error, cooldown and result paths alike, so the acting control is enabled
        // again even while the question is still showing.
        setCurrentControlEnabled(true);
        return;
    }
    if (named(tag, kClearTag)) {
        if (hasText(error)) {
            alert(error);
        } else if (auto* refine = dynamic_cast<engine::Control*>(getChildByTag(kRefineTag))) {
            // Sends the value-changed event, not the touch event that the wiring above ties to
            // jinglianTapped.
            refine->sendActionsForControlEvents(engine::kControlEventValueChanged);
        }
        setCurrentControlEnabled(true);
        return;
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
    setCurrentControlEnabled(true);
}

void WKJinglianPage::jinglianTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Taken before the request goes out, because by the time the reply arrives the player's amount
    // may have changed.
    startBowlder_ = player ? player->getBowlder() : 0;
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "refine", "refine", nullptr, kRefineReply, true);
}

void WKJinglianPage::acceptJinglian(engine::Object*, unsigned)
{
    if (!cdDict_) return;
    const std::string group = textForKey(cdDict_, "refinergroupid");
    if (!isPlainId(group)) {
        // No group to clear: nothing is sent, and the player is told.
        alert("未找到需要清除冷却的精炼组。");
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(text(group), "refinerGroupId");
    // kClearTag serves both as the command's name and as the reply tag, which leads the answer to
    // the clearing branch of __requestDidFinish. The refine command differs: it is sent as
    // "refine" and answered under kRefineReply.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "refine", kClearTag, parameters, kClearTag,
                                                                 true);
}

void WKJinglianPage::mijiTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    if (mijiDict_) {
        if (engine::Array* achievements = arrayForKey(mijiDict_, "achievement")) {
            for (engine::Object* entry : *achievements) {
                auto* achievement = dynamic_cast<engine::Dictionary*>(entry);
                // The mark is written into the stored page data and stays there until the next
                // page reply replaces it. One match is enough, so the search stops.
                if (achievement && textForKey(achievement, "name") == kCombo) {
                    mijiDict_->setObject(text("1"), "have_combo");
                    break;
                }
            }
        }
    }
    if (WKDetailPanel* panel = WKDetailPanel::create("ui/jinglian_miji", mijiDict_)) panel->show(nullptr);
}

// --- Payment options ---

WKYushiOptionControl* WKYushiOptionControl::create() { return engine::createAutoreleased<WKYushiOptionControl>(); }

const char* WKYushiOptionControl::getClassName() const { return "WKYushiOptionControl"; }

engine::Dictionary* WKYushiOptionControl::costs(int amount, bool halfJade)
{
    // Integer division rounds the halves down, and the gold is twice the half. For 101 with
    // halfJade: yushi_org 101, yushi_xiaohao1 50, yushi_xiaohao2 50, yushi_gold 100. Without it
    // only yushi_xiaohao1 changes, to 101.
    engine::Dictionary* values = engine::Dictionary::create();
    values->setObject(text(std::to_string(amount)), "yushi_org");
    values->setObject(text(std::to_string(halfJade ? amount / 2 : amount)), "yushi_xiaohao1");
    values->setObject(text(std::to_string(amount / 2)), "yushi_xiaohao2");
    values->setObject(text(std::to_string(2 * (amount / 2))), "yushi_gold");
    return values;
}

void WKYushiOptionControl::setItems(engine::Array* items)
{
    // Fewer than three amounts keep the options as they are: nothing reads past the items given.
    if (!items || items->count() < 3) return;
    const float places[] = {-1, 180, 360};
    WKCheckBox* chosen = nullptr;
    for (int i = 0; i < 3; ++i) {
        // The boxes are made on the first call and found again by tag (1001 to 1003) on later
        // ones, so the action is registered once per box and only the amounts change.
        auto* box = dynamic_cast<WKCheckBox*>(getChildByTag(kFirstOptionTag + i));
        if (!box) {
            box = WKCheckBox::create("            ", false);
            if (!box) continue;
            box->setPosition(engine::Point(places[i], 0));
            addChild(box, 0, kFirstOptionTag + i);
            box->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKYushiOptionControl::optionChanged),
                engine::kControlEventValueChanged);
        }
        // The list runs from last option to first: amounts 10, 20, 30 give the first box 30 and
        // the third 10. An entry that is not a string becomes null, which checkBoxValueChanged
        // counts as 0.
        auto* amount = dynamic_cast<engine::String*>(items->objectAtIndex(static_cast<unsigned>(2 - i)));
        box->setStringValue(amount);
        if (i == selectedIndex()) chosen = box;
    }
    // Runs the choice again even when it has not changed, because the costs must follow the new
    // amounts.
    if (chosen) checkBoxValueChanged(chosen);
}

void WKYushiOptionControl::optionChanged(engine::Object* sender, unsigned) { checkBoxValueChanged(sender); }

void WKYushiOptionControl::checkBoxValueChanged(engine::Object* sender)
{
    // All three are cleared before the sender is ticked, which is what makes them exclusive.
    for (int i = 0; i < 3; ++i) {
        if (auto* box = dynamic_cast<WKCheckBox*>(getChildByTag(kFirstOptionTag + i))) box->setChecked(false);
    }
    auto* box = dynamic_cast<WKCheckBox*>(sender);
    if (!box) return;
    box->setChecked(true);
    const int amount = box->getStringValue() ? box->getStringValue()->intValue() : 0;
    auto* page = dynamic_cast<WKPanelPage*>(getParent());
    auto* half = page ? dynamic_cast<WKCheckBox*>(page->getChildByTag(kPageGoldOptionTag)) : nullptr;
    // The option 1234 tick is read afresh on each call. It works only when this control is a
    // direct child of the page; under another parent the full jade amount is used and no cost
    // fields are refreshed.
    engine::Dictionary* values = costs(amount, half && half->isChecked());
    // jadeAction later takes the "yushi_gold" of its question from here.
    setDictValue(values);
    if (page) {
        for (const char* name : {"yushi_xiaohao1", "yushi_xiaohao2", "yushi_gold"}) {
            if (auto* control = dynamic_cast<WKControlConfig*>(page->controlByName(name, -1))) control->reloadData(values);
        }
    }
    // The choice is derived from the tag, so the sender has to be one of the boxes made in
    // setItems. Tag 1002 gives index 1 for selectedIndex and "2" as the string value, which counts
    // from 1.
    const int index = box->getTag() - kFirstOptionTag;
    selected_ = index;
    setStringValue(text(std::to_string(index + 1)));
}
