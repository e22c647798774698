// The HUD's activity button opens the activity centre list with the activity site's answer.
#include "activityFixture.h"
#include "events/WKActivityPanel.h"
#include "hud/WKMainUIView.h"

#include "engine/base/Ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Each test drives a fresh hud_ and then looks at the main scene's panel layer, so the HUD itself
// is never looked up on the scene.
class activityListOpeningTest : public eventstest::ActivityTest {
protected:
    // Null when the layer holds no panels, and also when its last panel is of another class, since
    // the cast then fails.
    WKActivityPanel* shownList() const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        if (!panels || panels->count() == 0) return nullptr;
        return dynamic_cast<WKActivityPanel*>(panels->objectAtIndex(panels->count() - 1));
    }

    // A HUD of its own: its reply handler is what the list hangs on.
    engine::Ref<WKMainUIView> hud_ = WKMainUIView::create();
};

TEST_F(activityListOpeningTest, TheSitesAnswerOpensTheListWithTheDoubleRecharge)
{
    WKMainUIView* hud = hud_;
    ASSERT_NE(hud, nullptr);
    // Queued before the button's action runs, because the request it sends is matched by this URL
    // part; the list is looked up only after settleRequests.
    harness_.http().queueReply("jw_activity/info_0123.php", support::ScriptedReply::ok(fixtureText("site/opened.json")));
    hud->huodongAction(nullptr);
    harness_.settleRequests();
    WKActivityPanel* list = shownList();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->getContentView(), nullptr);
    ASSERT_NE(list->getActivitysArray(), nullptr);
    EXPECT_EQ(list->getActivitysArray()->count(), 2u);
    EXPECT_TRUE(harness_.logged("gold = 100"));
}

TEST_F(activityListOpeningTest, AnEmptyAnswerOpensNothing)
{
    WKMainUIView* hud = hud_;
    ASSERT_NE(hud, nullptr);
    // Calls the reply handler directly, without a request: an empty text that comes with an error
    // message leads to neither a panel nor an alert.
    hud->requestDidFinishWithString("recharge_activity", "", "连接服务器失败，请检查网络后重试。");
    EXPECT_EQ(shownList(), nullptr);
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(activityListOpeningTest, AnAnswerThatIsNoObjectOpensTheListWithoutTheDoubleRecharge)
{
    WKMainUIView* hud = hud_;
    ASSERT_NE(hud, nullptr);
    // Text that does not parse still opens the list, with one entry where the site's full answer
    // gives two.
    hud->requestDidFinishWithString("recharge_activity", "not json", nullptr);
    WKActivityPanel* list = shownList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getActivitysArray(), nullptr);
    EXPECT_EQ(list->getActivitysArray()->count(), 1u);
}

}  // namespace
