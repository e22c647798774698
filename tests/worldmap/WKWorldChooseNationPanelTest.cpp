// The nation choice: the three buttons, the confirmation texts, the command and what its reply
// or refusal does to the record, the map and the tutorial.
#include "worldmap/WKWorldChooseNationPanel.h"

#include "core/WKPlayerDataManager.h"
#include "tutorial/WKGuideManager.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/base/String.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using testing::ElementsAre;

// Shows the nation panel on its own and follows a choice from the button to the player record. A
// nation button carries its starting area as its tag; the chosen button decides the question's
// text, and its tag is sent as areaId. Pressing the confirm button asks first, while
// sendChooseCommand() skips the question, which some tests use to reach the reply directly. An
// accepted choice changes the record and closes the panel; a refusal or a cancelled question
// leaves both alone and runs a tutorial script.
class WKWorldChooseNationPanelTest : public worldtest::WorldMapTest {
protected:
    WKWorldChooseNationPanelTest()
    {
        panel_ = WKWorldChooseNationPanel::create("ui/xuanzeguojia", nullptr);
        EXPECT_NE(panel_, nullptr);
        panel_->show();
        harness_.stepFrames(8);
    }

    // Sends the touch to the button object itself, without the lookup by name that press() uses.
    void choose(WKButton* nation) { nation->sendActionsForControlEvents(engine::kControlEventTouchUpInside); }

    // The fixture scripts "2002" and "1299_a" each write their own name here when they run.
    static std::string scriptRun()
    {
        // The cast gives null while nothing is stored under the key, which is then reported as an
        // empty string.
        auto* value = dynamic_cast<engine::String*>(
            WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey("nationScript"));
        return value ? value->getString() : std::string();
    }

    engine::Ref<WKWorldChooseNationPanel> panel_;
};

TEST_F(WKWorldChooseNationPanelTest, TheButtonsCarryTheStartingAreasAndTheTutorialFindsThemByName)
{
    // These tags are area ids and end up in the command, as in areaId=14 for Shu.
    EXPECT_EQ(panel_->getWeiButton()->getTag(), 3);
    EXPECT_EQ(panel_->getShuButton()->getTag(), 14);
    EXPECT_EQ(panel_->getWuButton()->getTag(), 25);
    EXPECT_EQ(panel_->getChildByName("wei_btn", -1), panel_->getWeiButton());
    EXPECT_EQ(panel_->getChildByName("shu_btn", -1), panel_->getShuButton());
    EXPECT_EQ(panel_->getChildByName("wu_btn", -1), panel_->getWuButton());
    EXPECT_NE(panel_->getChildByName("queding_btn", -1), nullptr);
    // Before a choice there is still a select button object, and its tag of -1 stands for no
    // nation.
    EXPECT_EQ(panel_->getSelectButton()->getTag(), -1);
}

TEST_F(WKWorldChooseNationPanelTest, ChoosingShuThenWeiLeavesOnlyWeiSelectedAndTheQuestionNamesBeiping)
{
    choose(panel_->getShuButton());
    choose(panel_->getWeiButton());
    EXPECT_TRUE(panel_->getWeiButton()->isSelected());
    // The second choice has to take back the first, or two nations would look selected at once.
    EXPECT_FALSE(panel_->getShuButton()->isSelected());
    press(panel_.get(), "queding_btn");
    EXPECT_THAT(alertTexts(), ElementsAre("主公，您确定要选择魏国并入驻北平吗？"));
}

struct QuestionCase {
    const char* name;
    int button;  // 0 Wei, 1 Shu, 2 Wu, -1 none
    const char* question;
};

// Wei is covered by the test above. With -1 no button is touched, which gives the general question
// without a nation or a city.
const QuestionCase kQuestionCases[] = {
    {"Shu", 1, "主公，您确定要选择蜀国并入驻建宁吗？"},
    {"Wu", 2, "主公，您确定要选择吴国并入驻吴吗？"},
    {"NoneChosen", -1, "您确定要选择国家吗？"},
};

class WKWorldChooseNationQuestionTest : public WKWorldChooseNationPanelTest,
                                        public testing::WithParamInterface<QuestionCase> {};

TEST_P(WKWorldChooseNationQuestionTest, TheConfirmationNamesTheChosenNation)
{
    // The order must match the numbers in QuestionCase, as they index this array; the check below
    // keeps -1 from being used as an index.
    WKButton* buttons[] = {panel_->getWeiButton(), panel_->getShuButton(), panel_->getWuButton()};
    if (GetParam().button >= 0) choose(buttons[GetParam().button]);
    press(panel_.get(), "queding_btn");
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().question));
}

INSTANTIATE_TEST_SUITE_P(Nations, WKWorldChooseNationQuestionTest, testing::ValuesIn(kQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWorldChooseNationPanelTest, ResetClearsEverySelection)
{
    choose(panel_->getWuButton());
    panel_->resetChoose();
    EXPECT_FALSE(panel_->getWuButton()->isSelected());
    // Reset must clear the remembered choice as well as the button's look, otherwise the question
    // below would still name Wu.
    EXPECT_EQ(panel_->getSelectButton()->getTag(), -1);
    press(panel_.get(), "queding_btn");
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要选择国家吗？"));
}

TEST_F(WKWorldChooseNationPanelTest, AcceptedChoiceMovesThePlayerToTheStartingAreaAtLevel30AndCloses)
{
    // A level other than 30 beforehand, so that the 30 checked below can only come from the
    // choice.
    record()->setArealevel(12);
    answer("chooseNation", "chooseNation.xml");
    choose(panel_->getShuButton());
    press(panel_.get(), "queding_btn");
    answerAlert("1");
    deliver(1);
    EXPECT_THAT(commands(1), ElementsAre("world!chooseNation.action?areaId=14&#chooseNation"));
    EXPECT_EQ(record()->getAreaid(), 14);
    EXPECT_EQ(record()->getArealevel(), 30);
    EXPECT_EQ(record()->getNation(), 2);
    harness_.stepFrames(10);
    EXPECT_EQ(panel_->getParent(), nullptr);
}

TEST_F(WKWorldChooseNationPanelTest, AReplyWithoutNationKeepsTheNation)
{
    // Nation 3 differs from the chosen Wei, so a nation derived from the button would show up
    // here. The area still moves to 3, the tag of the Wei button.
    record()->setNation(3);
    answer("chooseNation", "ok.xml");
    choose(panel_->getWeiButton());
    panel_->sendChooseCommand();
    deliver(1);
    EXPECT_EQ(record()->getNation(), 3);
    EXPECT_EQ(record()->getAreaid(), 3);
}

TEST_F(WKWorldChooseNationPanelTest, ARefusalIsShownAndThePanelStaysWithTheRecordUnchanged)
{
    record()->setAreaid(1);
    answer("chooseNation", "refused.xml");
    choose(panel_->getWuButton());
    panel_->sendChooseCommand();
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("操作失败"));
    // The record is changed only on success, so after a refusal there is nothing to restore.
    EXPECT_EQ(record()->getAreaid(), 1);
    EXPECT_NE(panel_->getParent(), nullptr);
    EXPECT_EQ(scriptRun(), "2002");
}

TEST_F(WKWorldChooseNationPanelTest, CancellingTheQuestionLeavesThePanelOpenAndSendsNothing)
{
    choose(panel_->getWeiButton());
    press(panel_.get(), "queding_btn");
    answerAlert("0");
    EXPECT_EQ(sentCount(), 0u);
    EXPECT_NE(panel_->getParent(), nullptr);
    // Cancelling and being refused run different scripts: "1299_a" here, "2002" after a refusal.
    EXPECT_EQ(scriptRun(), "1299_a");
}

}  // namespace
