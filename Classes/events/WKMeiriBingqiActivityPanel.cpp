// The daily weapon quiz: its stages, answers and final reward.
#include "events/WKMeiriBingqiActivityPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKSubView.h"
#include "framework/plainIds.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstdio>
#include <string>

namespace {

// A list of the reply: a lone entry is a list of one; null when the key is missing.
engine::Array* listOf(engine::Dictionary* data, const char* key)
{
    // The key is tested first so that a missing list stays null; the callers use that null to
    // decide which stage to show.
    return data && data->objectForKey(key) ? arrayForKey(data, key) : nullptr;
}

// Stores the entries under "<prefix><position>".
void storeEntries(engine::Dictionary* data, engine::Array* entries, const char* prefix)
{
    // A null list stores nothing, so callers can pass the result of listOf unchecked. Three
    // entries with the prefix "question" become question0, question1 and question2, next to the
    // original list.
    for (unsigned i = 0; entries && i < entries->count(); ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "%s%u", prefix, i);
        data->setObject(entries->objectAtIndex(i), key);
    }
}

}  // namespace

// Picks the opening stage from what the dictionary holds. The sub-views are looked up after init,
// and the stage is chosen only once all of them are hidden.
WKMeiriBingqiActivityPanel* WKMeiriBingqiActivityPanel::create(const std::string& layoutFile,
                                                               engine::Dictionary* dictionary)
{
    auto* panel = new WKMeiriBingqiActivityPanel();
    if (!panel->WKInfoPanel::init(layoutFile, dictionary, nullptr)) {
        panel->release();
        return nullptr;
    }
    // Starts with empty containers, so the type choice finds nothing to offer until rewards have
    // arrived.
    panel->setRewardArray(engine::Array::create());
    panel->setRewardDict(engine::Dictionary::create());
    const struct {
        const char* name;
        void (WKMeiriBingqiActivityPanel::*set)(WKSubView*);
    } views[] = {
        {"zhunbei_view", &WKMeiriBingqiActivityPanel::setZhunbeiView},
        {"dati_view", &WKMeiriBingqiActivityPanel::setDatiView},
        {"tijiao_view", &WKMeiriBingqiActivityPanel::setTijiaoView},
        {"next_view", &WKMeiriBingqiActivityPanel::setNextView},
        {"pinzhi_view", &WKMeiriBingqiActivityPanel::setPinzhiView},
        {"suipian_view", &WKMeiriBingqiActivityPanel::setSuipianView},
        {"jiangli_view", &WKMeiriBingqiActivityPanel::setJiangliView},
        {"jieshu_view", &WKMeiriBingqiActivityPanel::setJieshuView},
    };
    for (const auto& view : views) {
        auto* found = dynamic_cast<WKSubView*>(panel->getChildByName(view.name, -1));
        // A sub-view missing from the layout leaves its field null; showView and the null checks
        // elsewhere allow for that.
        if (!found) continue;
        (panel->*view.set)(found);
        // Every stage starts hidden, so only the one chosen below is visible at first.
        found->setVisible(false);
    }
    // Rewards come first: when they are present, the quiz goes straight to the quality choice even
    // if questions are there too. With neither rewards nor questions, the closing view is shown.
    if (engine::Array* rewards = listOf(dictionary, "reward")) {
        panel->showView(panel->getPinzhiView(), true);
        panel->setRewardArray(rewards);
    } else if (listOf(dictionary, "question")) {
        panel->showView(panel->getZhunbeiView(), true);
        panel->showView(panel->getJieshuView(), false);
    } else {
        panel->showView(panel->getZhunbeiView(), false);
        panel->showView(panel->getJieshuView(), true);
    }
    panel->setIsMutex(false);
    panel->autorelease();
    return panel;
}

WKMeiriBingqiActivityPanel::WKMeiriBingqiActivityPanel() = default;
WKMeiriBingqiActivityPanel::~WKMeiriBingqiActivityPanel() = default;

void WKMeiriBingqiActivityPanel::setZhunbeiView(WKSubView* view) { zhunbeiView_ = view; }
void WKMeiriBingqiActivityPanel::setDatiView(WKSubView* view) { datiView_ = view; }
void WKMeiriBingqiActivityPanel::setTijiaoView(WKSubView* view) { tijiaoView_ = view; }
void WKMeiriBingqiActivityPanel::setNextView(WKSubView* view) { nextView_ = view; }
void WKMeiriBingqiActivityPanel::setPinzhiView(WKSubView* view) { pinzhiView_ = view; }
void WKMeiriBingqiActivityPanel::setSuipianView(WKSubView* view) { suipianView_ = view; }
void WKMeiriBingqiActivityPanel::setJiangliView(WKSubView* view) { jiangliView_ = view; }
void WKMeiriBingqiActivityPanel::setJieshuView(WKSubView* view) { jieshuView_ = view; }
engine::Array* WKMeiriBingqiActivityPanel::getRewardArray() const { return rewardArray_.get(); }
void WKMeiriBingqiActivityPanel::setRewardArray(engine::Array* rewards) { rewardArray_ = rewards; }
engine::Dictionary* WKMeiriBingqiActivityPanel::getRewardDict() const { return rewardDict_.get(); }
void WKMeiriBingqiActivityPanel::setRewardDict(engine::Dictionary* rewards) { rewardDict_ = rewards; }
engine::String* WKMeiriBingqiActivityPanel::getRewardPic() const { return rewardPic_.get(); }
void WKMeiriBingqiActivityPanel::setRewardPic(engine::String* picture) { rewardPic_ = picture; }

void WKMeiriBingqiActivityPanel::show()
{
    WKPanel::show(nullptr);
}

// Ignores a null view, so stages can be switched without checking which sub-views the layout has.
void WKMeiriBingqiActivityPanel::showView(WKSubView* view, bool shown)
{
    if (view) view->setVisible(shown);
}

// Drops the row remembered by each answer list. The lists stay in place from one set to the next,
// so an old choice would otherwise be sent with the new answers.
void WKMeiriBingqiActivityPanel::clearChosenAnswers()
{
    for (const char* name : {"answer0", "answer1", "answer2"}) {
        if (auto* list = dynamic_cast<WKControlConfig*>(getChildByName(name, -1))) list->setDictValue(nullptr);
    }
}

// Some buttons only switch sub-views, others send a request and leave the switching to
// requestDidFinish. Stage buttons are matched first, then the five qualities, then the seven
// types.
void WKMeiriBingqiActivityPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config) return;
    const std::string& name = config->getName();
    if (name == "zhunbei_OK_btn") {
        // Only asks for the questions; the preparation view stays until the reply arrives, so a
        // failed request leaves the player where they were.
        if (zhunbeiView_ && datiView_) startRequest("getQuestion2", "playerAnswer", "getQuestion2", nullptr);
    } else if (name == "kaishi_dati_btn") {
        // A local switch from answering to submitting. The choices stay in the answer lists and
        // are read when the submit button is pressed.
        showView(datiView_.get(), false);
        showView(tijiaoView_.get(), true);
    } else if (name == "tijiao_OK_btn") {
        std::string answers;
        const char* const lists[] = {"answer0", "answer1", "answer2"};
        for (int i = 0; i < 3; ++i) {
            auto* list = dynamic_cast<WKControlConfig*>(getChildByName(lists[i], -1));
            engine::Dictionary* row = list ? list->getDictValue() : nullptr;
            // A list without a chosen row adds nothing, as with the third list when a set has only
            // two questions.
            if (!row) continue;
            if (i > 0) answers += ",";
            // The answers are joined in question order into one text: rows with index 2, 0 and 1
            // give "2,0,1", and with no third choice "2,0".
            answers += row->valueForKey("index")->getString();
        }
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(engine::String::create(answers), "answer");
        startRequest("answer2", "playerAnswer", "answer2", parameters);
    } else if (name == "next_OK_btn") {
        // The same request as at the start; its reply decides whether another set, the rewards or
        // the end follows.
        startRequest("getQuestion2", "playerAnswer", "getQuestion2", nullptr);
    } else if (name == "suipian_fanhui_btn") {
        // Goes back to the quality choice without a request, since the full reward list is still
        // held.
        showView(pinzhiView_.get(), true);
        showView(suipianView_.get(), false);
    } else if (name == "jieshu_OK_btn") {
        close();
    } else {
        // The position in this table is the quality: the first button stands for 2 and the last
        // for 6, through 2 + i below. Reordering the names would offer the wrong rewards.
        static const char* const kQualities[] = {"pinzhi_lanse_btn", "pinzhi_lvse_btn", "pinzhi_huangse_btn",
                                                 "pinzhi_hongse_btn", "pinzhi_zise_btn"};
        for (int i = 0; i < 5; ++i) {
            if (name != kQualities[i]) continue;
            showView(pinzhiView_.get(), false);
            showView(suipianView_.get(), true);
            makeRewardDict(2 + i);
            return;
        }
        for (int type = 1; type <= 7; ++type) {
            // The type number is part of the button name: suipian_type3_btn selects type 3. Names
            // that match nothing do nothing.
            if (name == "suipian_type" + std::to_string(type) + "_btn") selectRewardType(type);
        }
    }
}

// Moves the quiz on by tag. Keys such as question0 are added to the reply before the controls are
// reloaded from it, so the reload must stay last in each branch.
void WKMeiriBingqiActivityPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // An error changes no view, so the player can press the same button again.
    if (error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    const std::string name = tag ? tag : "";
    if (!data) return;
    if (name == "getQuestion2") {
        // The request can come from the preparation view or from the results view, so both are
        // hidden.
        showView(zhunbeiView_.get(), false);
        showView(nextView_.get(), false);
        engine::Array* rewards = listOf(data, "reward");
        engine::Array* questions = listOf(data, "question");
        // The same priority as in create: rewards before questions, and the closing view when
        // there are neither.
        if (rewards) {
            showView(pinzhiView_.get(), true);
            setRewardArray(rewards);
        } else if (questions) {
            showView(datiView_.get(), true);
        } else {
            showView(jieshuView_.get(), true);
        }
        if (questions) {
            storeEntries(data, questions, "question");
            // Cells count from 0, so kaishi_cell2 is the third one and is shown only for sets of
            // three or more. It is set both ways because the previous set may have had another
            // size.
            if (engine::Node* third = getChildByName("kaishi_cell2", -1)) third->setVisible(questions->count() > 2);
            // A new set: nothing is chosen yet.
            clearChosenAnswers();
        }
        storeEntries(data, listOf(data, "answer"), "answer");
        if (WKInfoPanelPage* page = getContentView()) page->reloadControls(data);
    } else if (name == "answer2") {
        showView(tijiaoView_.get(), false);
        showView(nextView_.get(), true);
        if (engine::Array* results = listOf(data, "answer")) {
            storeEntries(data, results, "answer");
            // The results follow the same rule as the questions: with two results the third cell
            // is hidden.
            if (engine::Node* third = getChildByName("next_cell2", -1)) third->setVisible(results->count() > 2);
        }
        // Only the results view is reloaded here, while a new set of questions reloads the whole
        // content view.
        if (nextView_) nextView_->reloadControls(data);
    } else if (name == "receiveFinalReward2") {
        showView(suipianView_.get(), false);
        showView(jiangliView_.get(), true);
        if (jiangliView_) jiangliView_->setPosition(engine::Point(400, 280));
        // Puts the picture remembered by selectRewardType into the reply before the reward view is
        // loaded from it.
        if (rewardPic_) data->setObject(rewardPic_.get(), "pic");
        if (jiangliView_) jiangliView_->reloadData(data);
        // Clears the player's mark before the main scene updates its activity view, so that update
        // already finds it at 0.
        if (WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) record->setRightmark1(0);
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateActivityView();
    }
}

// Filters the full list into a new dictionary and leaves the list untouched, so another quality
// can be chosen later. For quality 4, a reward of type 3 is stored as "type3"; if two rewards
// share a type, the later one stays.
void WKMeiriBingqiActivityPanel::makeRewardDict(int quality)
{
    if (!rewardArray_) return;
    engine::Dictionary* byType = engine::Dictionary::create();
    for (engine::Object* entry : *rewardArray_) {
        auto* reward = dynamic_cast<engine::Dictionary*>(entry);
        if (!reward || integerForKey(reward, "quality") != quality) continue;
        byType->setObject(reward, "type" + std::to_string(integerForKey(reward, "type")));
    }
    setRewardDict(byType);
    // Reloaded even when nothing matched, so the view does not keep the rewards of the previous
    // quality.
    if (suipianView_) suipianView_->reloadData(byType);
}

// Works on the rewards left by the latest makeRewardDict, so a quality has to be chosen first.
void WKMeiriBingqiActivityPanel::selectRewardType(int type)
{
    auto* reward = dictForKey(rewardDict_.get(), ("type" + std::to_string(type)).c_str());
    if (!reward) return;
    // The reward's "goodsid" is what gets sent, under the name "giftIndex". When plainIdText gives
    // null, neither the request nor the picture is set.
    engine::String* goods = plainIdText(dynamic_cast<engine::String*>(reward->objectForKey("goodsid")), "quiz reward");
    if (!goods) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(goods, "giftIndex");
    startRequest("receiveFinalReward2", "playerAnswer", "receiveFinalReward2", parameters);
    // Kept in the panel until the reply comes, as a new String with its own text, independent of
    // the reward entry.
    setRewardPic(engine::String::create(reward->valueForKey("pic")->getString()));
}
