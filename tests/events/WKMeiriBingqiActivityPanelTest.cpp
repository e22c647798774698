/*
 * Drives the weapon quiz panel through its stages with scripted replies and checks which stage
 * view shows and which requests go out. The opening reply picks the first stage: questions, a
 * choice of final rewards, or the end. From there a test queues a reply with answer, presses a
 * named button and calls deliver, which moves the panel on. The fixture holds the panel and a
 * running count of replies, so open comes first.
 */
#include "events/WKMeiriBingqiActivityPanel.h"

#include "eventGamesFixture.h"

#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKSubView.h"
#include "widgets/WKListContainer.h"

#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKMeiriBingqiActivityPanelTest : public eventstest::EventGamesFixture {
protected:
    WKMeiriBingqiActivityPanelTest() : EventGamesFixture({"meiribignqi"}) {}

    // The opening reply as the opener's "getQuestion2" request receives it (the second rule set).
    engine::Dictionary* openingReply(const char* name) const
    {
        XmlParser parser;
        if (!parser.parse(fixtureText(std::string("replies/weaponQuiz/") + name))) return nullptr;
        return parser.getDictionaryNew();
    }
    // Returns null when create gives no panel, so tests assert on the result before they use a
    // helper that reads panel_.
    WKMeiriBingqiActivityPanel* open(const char* name)
    {
        panel_ = WKMeiriBingqiActivityPanel::create("ui/meiribignqi", openingReply(name));
        if (panel_) panel_->show();
        harness_.stepFrame(0.3f);
        return panel_;
    }
    void press(const char* name) { tap(panel_->getChildByName(name, -1)); }
    // The stages on show, by their views' names.
    std::vector<std::string> stages() const
    {
        // The table's order fixes the order of the result. An expectation with a single entry also
        // proves that the other seven views are hidden or absent.
        std::vector<std::string> shown;
        const std::pair<const char*, WKSubView*> views[] = {
            {"zhunbei", panel_->getZhunbeiView()}, {"dati", panel_->getDatiView()},
            {"tijiao", panel_->getTijiaoView()},   {"next", panel_->getNextView()},
            {"pinzhi", panel_->getPinzhiView()},   {"suipian", panel_->getSuipianView()},
            {"jiangli", panel_->getJiangliView()}, {"jieshu", panel_->getJieshuView()},
        };
        for (const auto& [name, view] : views) {
            if (view && view->isVisible()) shown.push_back(name);
        }
        return shown;
    }
    bool visible(const char* name) const { return panel_->getChildByName(name, -1)->isVisible(); }
    // Touches an option's row of an answer list.
    void choose(const char* list, unsigned row)
    {
        auto* options = dynamic_cast<WKListContainer*>(panel_->getChildByName(list, -1));
        ASSERT_NE(options, nullptr);
        ASSERT_NE(options->getTable(), nullptr);
        engine::Node* cell = options->getTable()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << list << " row " << row;
        tap(cell);
    }
    // The dictionary of the option picked in a list, null while nothing is picked.
    engine::Dictionary* chosen(const char* list) const
    {
        return dynamic_cast<WKControlConfig*>(panel_->getChildByName(list, -1))->getDictValue();
    }
    // Starts the quiz and receives a set of questions.
    void startWith(const char* set)
    {
        // The reply is queued before the press, because the press is what sends the request.
        // deliver takes the total of replies since the test began, hence the increment before the
        // call: the first set waits for 1, the next for 2.
        answer("getQuestion2", std::string("weaponQuiz/") + set);
        press("zhunbei_OK_btn");
        deliver(++replies_);
    }

    WKMeiriBingqiActivityPanel* panel_ = nullptr;
    // Replies taken in so far. A test that calls deliver with a number of its own sets this to
    // match before it uses startWith again.
    size_t replies_ = 0;
};

struct OpeningCase {
    const char* name;
    const char* reply;
    std::vector<std::string> stages;
};

// A reply with neither questions nor rewards leads to the end. The two replies with a single entry
// must open the same stage as the longer ones.
const OpeningCase kOpenings[] = {
    {"QuestionsShowTheStart", "threeQuestions.xml", {"zhunbei"}},
    {"RewardsShowTheQualityChoice", "rewards.xml", {"pinzhi"}},
    {"ALoneRewardIsAListOfOne", "oneReward.xml", {"pinzhi"}},
    {"ALoneQuestionIsAListOfOne", "oneQuestion.xml", {"zhunbei"}},
    {"NeitherShowsTheEnd", "finished.xml", {"jieshu"}},
};

class WKMeiriBingqiOpeningTest : public WKMeiriBingqiActivityPanelTest,
                                 public testing::WithParamInterface<OpeningCase> {};

TEST_P(WKMeiriBingqiOpeningTest, OpensOnTheStageOfItsReply)
{
    ASSERT_NE(open(GetParam().reply), nullptr);
    EXPECT_FALSE(panel_->getIsMutex());
    EXPECT_EQ(stages(), GetParam().stages);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKMeiriBingqiOpeningTest, testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks one full round: zhunbei, dati, tijiao, next, then dati again with a second set. Rows 1, 0
// and 1 are picked in the three lists and the options there carry the indices 2, 1 and 2, so the
// posted value is 2,1,2 with each comma encoded as %2C.
TEST_F(WKMeiriBingqiActivityPanelTest, ASetIsAnsweredAndItsResultsShown)
{
    ASSERT_NE(open("threeQuestions.xml"), nullptr);
    startWith("threeQuestions.xml");
    EXPECT_EQ(stages(), (std::vector<std::string>{"dati"}));
    EXPECT_TRUE(visible("kaishi_cell2"));
    EXPECT_EQ(text(dictForKey(panel_->getContentView()->getRootDict(), "question2"), "text"), "方天画戟的主人是谁？");
    press("kaishi_dati_btn");
    EXPECT_EQ(stages(), (std::vector<std::string>{"tijiao"}));
    choose("answer0", 1);
    choose("answer1", 0);
    choose("answer2", 1);
    answer("answer2", "weaponQuiz/results.xml");
    press("tijiao_OK_btn");
    deliver(++replies_);
    EXPECT_THAT(sent(), ElementsAre("playerAnswer!getQuestion2?#getQuestion2", "playerAnswer!answer2?answer=2%2C1%2C2&#answer2"));
    EXPECT_EQ(stages(), (std::vector<std::string>{"next"}));
    EXPECT_TRUE(visible("next_cell2"));
    // The picks are still there while the results show; the next set clears them, as the loop at
    // the end checks.
    EXPECT_NE(chosen("answer0"), nullptr);
    answer("getQuestion2", "weaponQuiz/twoQuestions.xml");
    press("next_OK_btn");
    deliver(++replies_);
    EXPECT_EQ(stages(), (std::vector<std::string>{"dati"}));
    // Cells count from 0, so a set of two questions leaves the third cell, visible for the set of
    // three, hidden.
    EXPECT_FALSE(visible("kaishi_cell2"));
    for (const char* list : {"answer0", "answer1", "answer2"}) EXPECT_EQ(chosen(list), nullptr) << list;
}

struct AnswerCase {
    const char* name;
    const char* set;
    std::vector<std::pair<const char*, unsigned>> chosen;
    const char* posted;
};

// A comma comes along with a pick from a later list, even when no earlier list has one: indices 1
// and 2 from answer1 and answer2 give ,1,2, while no picks at all give an empty value and not a
// pair of commas. In the last row the index itself is 1&gold=9, whose & and = must be encoded so
// that they cannot start a parameter of their own.
const AnswerCase kAnswers[] = {
    {"NoFirstChoiceBeginsWithTheComma", "threeQuestions.xml", {{"answer1", 0}, {"answer2", 1}}, "answer=%2C1%2C2&"},
    {"NoChoiceIsEmptyAndStillSent", "threeQuestions.xml", {}, "answer=&"},
    {"AnIndexIsPercentEncoded", "oddIndex.xml", {{"answer0", 0}, {"answer1", 1}}, "answer=1%26gold%3D9%2C2&"},
};

class WKMeiriBingqiAnswerTest : public WKMeiriBingqiActivityPanelTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(WKMeiriBingqiAnswerTest, PostsTheChosenIndicesInListOrder)
{
    ASSERT_NE(open("threeQuestions.xml"), nullptr);
    startWith(GetParam().set);
    press("kaishi_dati_btn");
    for (const auto& [list, row] : GetParam().chosen) choose(list, row);
    answer("answer2", "weaponQuiz/results.xml");
    press("tijiao_OK_btn");
    deliver(++replies_);
    EXPECT_EQ(sent().back(), std::string("playerAnswer!answer2?") + GetParam().posted + "#answer2");
}

INSTANTIATE_TEST_SUITE_P(Choices, WKMeiriBingqiAnswerTest, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMeiriBingqiActivityPanelTest, ALoneQuestionIsASetOfOne)
{
    ASSERT_NE(open("threeQuestions.xml"), nullptr);
    startWith("oneQuestion.xml");
    EXPECT_EQ(stages(), (std::vector<std::string>{"dati"}));
    EXPECT_EQ(text(dictForKey(panel_->getContentView()->getRootDict(), "question0"), "text"), "雌雄双股剑的主人是谁？");
    EXPECT_NE(panel_->getContentView()->getRootDict()->objectForKey("answer0"), nullptr);
    EXPECT_FALSE(visible("kaishi_cell2"));
}

// The start button is answered with rewards instead of questions, which takes the panel straight
// from zhunbei to pinzhi.
TEST_F(WKMeiriBingqiActivityPanelTest, TheFinalRewardIsChosenByQualityThenTypeAndGranted)
{
    ASSERT_NE(open("threeQuestions.xml"), nullptr);
    startWith("rewards.xml");
    EXPECT_EQ(stages(), (std::vector<std::string>{"pinzhi"}));
    press("pinzhi_lanse_btn");
    EXPECT_EQ(stages(), (std::vector<std::string>{"suipian"}));
    EXPECT_EQ(text(dictForKey(panel_->getRewardDict(), "type1"), "name"), "蓝色新刀") << "the later one wins";
    press("suipian_type2_btn");
    press("suipian_type4_btn");
    EXPECT_TRUE(noRequestBeyond(1)) << "no type 2, and type 4's goods id is no plain integer";
    // Set to 1 first, so that the 0 checked at the end shows that the claim cleared it.
    player()->setRightmark1(1);
    answer("receiveFinalReward2", "weaponQuiz/granted.xml");
    press("suipian_type1_btn");
    deliver(++replies_);
    EXPECT_EQ(sent().back(), "playerAnswer!receiveFinalReward2?giftIndex=502&#receiveFinalReward2");
    EXPECT_EQ(stages(), (std::vector<std::string>{"jiangli"}));
    EXPECT_EQ(panel_->getJiangliView()->getPosition(), engine::Point(400, 280));
    EXPECT_EQ(text(panel_->getJiangliView()->getRootDict(), "pic"), "bingqi_3.png");
    EXPECT_EQ(player()->getRightmark1(), 0);
}

TEST_F(WKMeiriBingqiActivityPanelTest, QualityButtonsMapToTheirQualitiesAndBackReturns)
{
    ASSERT_NE(open("rewards.xml"), nullptr);
    // The second text is the name expected under type1; - is what the loop puts in when the chosen
    // quality has no type1 entry. The blue button is left to the reward test above.
    const std::pair<const char*, const char*> cases[] = {{"pinzhi_lvse_btn", "绿色刀"}, {"pinzhi_huangse_btn", "-"},
                                                         {"pinzhi_hongse_btn", "-"}, {"pinzhi_zise_btn", "-"}};
    for (const auto& [button, name] : cases) {
        SCOPED_TRACE(button);
        press(button);
        auto* type1 = dictForKey(panel_->getRewardDict(), "type1");
        EXPECT_EQ(type1 ? text(type1, "name") : "-", name);
        press("suipian_fanhui_btn");
        EXPECT_EQ(stages(), (std::vector<std::string>{"pinzhi"}));
    }
}

class WKMeiriBingqiTypeTest : public WKMeiriBingqiActivityPanelTest, public testing::WithParamInterface<int> {};

// Range stops before its end, so types 1 to 7 run. The goods id expected for a type is 700 plus
// its number: type 3 must post giftIndex=703, so a button wired to another type would show.
TEST_P(WKMeiriBingqiTypeTest, EachTypeButtonClaimsTheRewardOfItsType)
{
    const int type = GetParam();
    ASSERT_NE(open("threeQuestions.xml"), nullptr);
    startWith("everyType.xml");
    press("pinzhi_lanse_btn");
    ASSERT_EQ(stages(), (std::vector<std::string>{"suipian"}));
    answer("receiveFinalReward2", "weaponQuiz/granted.xml");
    press(("suipian_type" + std::to_string(type) + "_btn").c_str());
    deliver(++replies_);
    EXPECT_EQ(sent().back(),
              "playerAnswer!receiveFinalReward2?giftIndex=" + std::to_string(700 + type) + "&#receiveFinalReward2");
}

INSTANTIATE_TEST_SUITE_P(Types, WKMeiriBingqiTypeTest, testing::Range(1, 8),
                         [](const testing::TestParamInfo<int>& info) { return "Type" + std::to_string(info.param); });

using WKMeiriBingqiFailureTest = support::EachFailureForm<WKMeiriBingqiActivityPanelTest>;

// Runs once for each failure form. The error must raise one alert and leave zhunbei on show; after
// the alert is answered the same button must send a request again.
TEST_P(WKMeiriBingqiFailureTest, AnErrorLeavesTheStageAndTheButtonWorksAgain)
{
    ASSERT_NE(open("threeQuestions.xml"), nullptr);
    failWith("getQuestion2", form(), "活动已结束");
    press("zhunbei_OK_btn");
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("活动已结束")));
    EXPECT_EQ(stages(), (std::vector<std::string>{"zhunbei"}));
    answerAlert(true);
    harness_.stepFrame(0.3f);
    // The failed reply was delivered with a literal 1, so the count catches up here and startWith
    // waits for reply 2.
    replies_ = 1;
    startWith("twoQuestions.xml");
    EXPECT_EQ(stages(), (std::vector<std::string>{"dati"}));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMeiriBingqiFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKMeiriBingqiActivityPanelTest, TheEndButtonClosesThePanel)
{
    ASSERT_NE(open("finished.xml"), nullptr);
    // Held because closing takes the panel off its parent, which may drop the last other
    // reference; getParent is read afterwards.
    engine::Ref<WKMeiriBingqiActivityPanel> held(panel_);
    press("jieshu_OK_btn");
    harness_.stepFrame();
    EXPECT_EQ(panel_->getParent(), nullptr);
}

}  // namespace
