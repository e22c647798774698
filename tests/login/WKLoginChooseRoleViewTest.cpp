// Role choice: the roles sorted by level, the choice sent with the reply's code, and what the
// server's answer leads to.
#include "login/WKLoginChooseRoleView.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"
#include "framework/WKButton.h"
#include "widgets/WKRadioOptionControl.h"
#include "widgets/WKCheckBox.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Builds role choice views from fixture replies, presses their OK button and checks the requests
// and alerts that follow. open() makes the view, gives it its target and data and puts it on the
// top layer; confirm() sends the press. The title and id arrays run from the lowest level up,
// while the selected index counts from the highest level down, so many expectations turn one order
// into the other. Tests that need an answer queue it before the press and then let it in with
// deliver().
std::vector<std::string> stringsOf(engine::Array* array)
{
    std::vector<std::string> texts;
    for (engine::Object* object : *array) texts.push_back(static_cast<engine::String*>(object)->getCString());
    return texts;
}

class WKLoginChooseRoleViewTest : public logintest::MainSceneTest {
protected:
    WKLoginChooseRoleView* open(const std::string& fixture)
    {
        // The fixture's Ref holds the target, so it outlives this call while the view uses it. A
        // second open() in the same test replaces it.
        target_ = WKView::create();
        WKLoginChooseRoleView* view = WKLoginChooseRoleView::create();
        view->setTargetView(target_.get());
        view->loadData(logintest::replyDictionary(fixture));
        main_->getTopLayer()->addChild(view, 2);
        return view;
    }
    void confirm(WKLoginChooseRoleView* view)
    {
        view->getOKButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    engine::Ref<WKView> target_;
};

TEST_F(WKLoginChooseRoleViewTest, RolesAreListedLowestLevelFirstAndTheHighestIsChosenAtOnce)
{
    WKLoginChooseRoleView* view = open("threeRoles.xml");
    EXPECT_THAT(stringsOf(view->getRoleTitles()), ElementsAre("曹操 LV:10", "孙权 LV:20", "刘备 LV:30"));
    // The ids follow the titles and not their own order: 503 stands second because 孙权 has level
    // 20. If one array were sorted without the other, a choice would send another role's id.
    EXPECT_THAT(stringsOf(view->getPlayerIdArray()), ElementsAre("501", "503", "502"));
    // Index 0 means the highest level, which is the last array entry: of 3 roles, 3 - 1 - 0 = 2,
    // so confirming sends id 502.
    EXPECT_EQ(view->getSelectedIndex(), 0);
    confirm(view);
    ASSERT_TRUE(requestCame(1));
    EXPECT_THAT(sentURLs()[0], HasSubstr("root/server!chooseRole.action?code=c-7781&playerId=502&"));
    EXPECT_FALSE(view->getOKButton()->isEnabled());
}

TEST_F(WKLoginChooseRoleViewTest, SelectionCountsFromTheTop)
{
    WKLoginChooseRoleView* view = open("threeRoles.xml");
    // Index 2 of 3 roles leads to array entry 3 - 1 - 2 = 0, the lowest level, with id 501.
    view->setSelectedIndex(2);
    confirm(view);
    ASSERT_TRUE(requestCame(1));
    EXPECT_THAT(sentURLs()[0], HasSubstr("playerId=501&"));
}

TEST_F(WKLoginChooseRoleViewTest, TappingAnyRolesBoxChoosesThatRole)
{
    WKLoginChooseRoleView* view = open("threeRoles.xml");
    WKRadioOptionControl* radio = view->getRoleRadio();
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(radio->getSubviews(), nullptr);
    ASSERT_EQ(radio->getSubviews()->count(), 3u);
    auto* lowest = static_cast<WKCheckBox*>(radio->getSubviews()->objectAtIndex(0));  // 曹操 LV:10
    // The boxes stand in array order, so box 0 has to come out as selected index 2. The handler is
    // called directly, with no sender.
    lowest->checkButtonTapped(nullptr, engine::kControlEventTouchDown);
    EXPECT_EQ(view->getSelectedIndex(), 2);

    confirm(view);
    ASSERT_TRUE(requestCame(1));
    EXPECT_THAT(sentURLs()[0], HasSubstr("playerId=501&"));
}

TEST_F(WKLoginChooseRoleViewTest, ALevelThatIsNoNumberSortsAsZero)
{
    WKLoginChooseRoleView* view = open("fourRoles.xml");
    // Levels compare as numbers: x counts as 0, then come 5, 7 and 12. Compared as text, 12 would
    // come before 5.
    EXPECT_THAT(stringsOf(view->getRoleTitles()),
                ElementsAre("刘备 LV:x", "曹操 LV:5", "袁绍 LV:7", "孙权 LV:12"));
}

TEST_F(WKLoginChooseRoleViewTest, AListTallerThanTheViewStartsScrolledToTheTop)
{
    // The heights come to 40 for a role: 3 * 40 = 120 and 4 * 40 = 160. The list that fits needs
    // no offset; the taller one starts at -10, which brings its top into view.
    const struct {
        const char* fixture;
        float height;
        float offsetY;
    } cases[] = {
        {"threeRoles.xml", 120, 0},
        {"fourRoles.xml", 160, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        WKLoginChooseRoleView* view = open(c.fixture);
        EXPECT_EQ(view->getRoleScrollView()->getContentSize().height, c.height);
        EXPECT_EQ(view->getRoleScrollView()->getContentOffset().y, c.offsetY);
    }
}

TEST_F(WKLoginChooseRoleViewTest, WithoutRolesConfirmingSendsNothingAndKeepsTheButton)
{
    WKLoginChooseRoleView* view = open("done.xml");
    EXPECT_EQ(view->getPlayerIdArray()->count(), 0u);
    confirm(view);
    EXPECT_FALSE(requestCame(1));
    // With no id to send, the press must end before the button is disabled, since no reply would
    // come to enable it again.
    EXPECT_TRUE(view->getOKButton()->isEnabled());
}

TEST_F(WKLoginChooseRoleViewTest, AnAcceptedChoiceAsksForThePlayerForTheTargetView)
{
    queueGameReply("chooseRole", "done.xml");
    confirm(open("threeRoles.xml"));
    deliver(1);
    // The accepted choice itself sends this second request; the test does nothing more than let
    // the first reply in.
    ASSERT_TRUE(requestCame(2));
    EXPECT_THAT(sentURLs()[1], HasSubstr("root/server!getPlayerInfoByUserId.action?"));
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(WKLoginChooseRoleViewTest, ARefusedChoiceShowsTheErrorAndLetsThePlayerChooseAgain)
{
    queueGameReply("chooseRole", "refusedRole.xml");
    WKLoginChooseRoleView* view = open("threeRoles.xml");
    confirm(view);
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("角色不存在"));
    EXPECT_TRUE(view->getOKButton()->isEnabled());
    // A second request would be the one for the player, so its absence shows that the refusal ends
    // the sequence.
    EXPECT_FALSE(requestCame(2));
}

}  // namespace
