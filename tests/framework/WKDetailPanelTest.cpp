/*
 * Checks what a WKDetailPanel tells its opener while a player acts in it and when it closes. A tap
 * on "buy" sends a request from the page; the tests then hand the answer to the page's
 * requestDidFinish, and the panel passes a success on as the activity callback. Closing afterwards
 * gives the finish callback, but only if an action has succeeded before. The opener records its
 * calls by name, so the tests compare the exact sequence.
 */
#include "framework/WKDetailPanel.h"

#include "framework/WKButton.h"
#include "framework/frameworkHooks.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/promptsTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using prompts_test::Layers;
using prompts_test::Opener;
using testing::ElementsAre;

// An opener that closes the panel from its activity callback, as pages do.
class ClosingOpener : public Opener {
public:
    // Records the reply first and then closes the panel, while that panel is still in the middle
    // of handling it. Without a panel set it acts like a plain opener.
    void actedAndClosed(engine::Dictionary* reply)
    {
        acted(reply);
        if (panel) panel->close();
    }
    WKDetailPanel* panel = nullptr;
};

class WKDetailPanelTest : public testing::Test {
protected:
    // Installs both popup layouts, since one test opens the second over the first. The nested data
    // matters: the id "7" under "item" is what the page later sends as itemId.
    WKDetailPanelTest() : layers_(harness_)
    {
        EXPECT_TRUE(layers_.install("shop-popup"));
        EXPECT_TRUE(layers_.install("notice-popup"));
        engine::Dictionary* item = engine::Dictionary::create();
        item->setObject(engine::String::create("7"), "id");
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(item, "item");
        panel_ = WKDetailPanel::create("ui/shop-popup", data);
        panel_->setTarget(&opener_);
        panel_->setFinishAction(engine::selector<engine::CallFuncSelector>(&Opener::finished));
        panel_->setActivityAction(engine::selector<WKDetailActivitySelector>(&Opener::acted));
        panel_->show(nullptr);
    }

    // The cast is unchecked, so the layout must hold a WKButton named "buy".
    WKButton* buy() const { return static_cast<WKButton*>(panel_->getChildByName("buy", -1)); }
    // The player taps "buy"; the reply reaches the page as the game-command client hands it over.
    void buyAndAnswer(const char* error = nullptr)
    {
        // The tap comes first because it makes the button the page's current control and disables
        // it; the answer is then matched to that state. It is handed over directly, without
        // waiting for the scripted server. An error goes with a null reply.
        buy()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        engine::Dictionary* reply = error ? nullptr : prompts_test::replyFixture("buy-reply.xml");
        panel_->getContentView()->requestDidFinish("buyItem", reply, error);
    }
    // A panel counts as open while it hangs on the panel layer; closing or replacing it takes it
    // off.
    bool open() const { return panel_->getParent() == layers_.panelLayer(); }

    support::Harness harness_;
    // The failed action's alert goes through the shell's hook.
    support::ShellHooks shellHooks_;
    Layers layers_;
    Opener opener_;
    // A plain pointer that does not own the panel. A test that closes it and then drains the pool
    // has to hold a reference of its own.
    WKDetailPanel* panel_;
};

// Both flags are off, so the page leaves actions and reloading to the panel; with them on, the
// panel would not hear of a success.
TEST_F(WKDetailPanelTest, PageHandsActionsAndRepliesToThePanel)
{
    WKInfoPanelPage* page = panel_->getContentView();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getProceedControlActionBySelf());
    EXPECT_FALSE(page->getProceedReloadingBySelf());
    EXPECT_FALSE(panel_->hasChanged);
    EXPECT_FALSE(panel_->closeAfterAction);
}

TEST_F(WKDetailPanelTest, ActionGoesOutFromThePageWithThePageData)
{
    buy()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);

    ASSERT_TRUE(harness_.http().waitForRequests(1));
    // The "&" after the 7 closes the value, so an id such as 70 would not match.
    EXPECT_NE(harness_.http().requests()[0].url.find("shop!buyItem.action?itemId=7&"), std::string::npos);
    EXPECT_EQ(panel_->getContentView()->getCurrentControl(), static_cast<WKControlConfig*>(buy()));
    // The button stays disabled while the request is under way, which keeps a second tap from
    // buying twice.
    EXPECT_FALSE(buy()->isEnabled());
}

// A success makes the reply the panel's own data, sets hasChanged and enables the button again,
// but leaves the panel open. Two purchases give two activity calls, yet the finish comes once, at
// the close.
TEST_F(WKDetailPanelTest, SuccessReportsTheReplyAndTheCloseAfterIt)
{
    buyAndAnswer();
    EXPECT_THAT(opener_.calls, ElementsAre("activity"));
    ASSERT_NE(opener_.lastReply, nullptr);
    EXPECT_EQ(panel_->getDict(), opener_.lastReply.get());
    EXPECT_TRUE(panel_->hasChanged);
    EXPECT_TRUE(buy()->isEnabled());
    EXPECT_TRUE(open());

    buyAndAnswer();
    panel_->close();
    EXPECT_THAT(opener_.calls, ElementsAre("activity", "activity", "finish"));
    EXPECT_FALSE(open());
}

// With no successful action hasChanged stays false, and the opener is not told to refresh
// anything.
TEST_F(WKDetailPanelTest, CloseWithoutASuccessReportsNothing)
{
    panel_->close();
    EXPECT_TRUE(opener_.calls.empty());
    EXPECT_FALSE(open());
}

// The order matters to an opener: it gets the reply through the activity callback before the
// finish tells it that the panel is gone.
TEST_F(WKDetailPanelTest, CloseAfterActionClosesAndReportsTheFinish)
{
    panel_->closeAfterAction = true;
    buyAndAnswer();
    EXPECT_THAT(opener_.calls, ElementsAre("activity", "finish"));
    EXPECT_FALSE(open());
}

// The request name decides how a reply is treated. "page data" only rebinds the page, so it must
// not count as a change or reach the opener.
TEST_F(WKDetailPanelTest, PageDataReplyRebindsWithoutCallbacks)
{
    engine::Dictionary* data = prompts_test::replyFixture("buy-reply.xml");
    panel_->getContentView()->requestDidFinish("page data", data, nullptr);
    EXPECT_EQ(panel_->getContentView()->getRootDict(), data);
    EXPECT_TRUE(opener_.calls.empty());
    EXPECT_FALSE(panel_->hasChanged);
}

// A failure leaves no mark on the panel, so a later close would report nothing, and the button is
// usable again for another try.
TEST_F(WKDetailPanelTest, FailedActionShowsItsErrorAndChangesNothing)
{
    buyAndAnswer("金币不足");
    EXPECT_TRUE(opener_.calls.empty());
    EXPECT_FALSE(panel_->hasChanged);
    EXPECT_TRUE(open());
    EXPECT_TRUE(buy()->isEnabled());
    std::vector<engine::Node*> alerts = Layers::panelsOn(layers_.alertLayer());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(static_cast<WKAlertPanel*>(alerts[0])->getTextLabel()->getString(), "金币不足");
}

TEST_F(WKDetailPanelTest, FailedActionReachesTheAlertHookAlone)
{
    std::vector<std::string> alerts;
    FrameworkHooks hooks;
    hooks.showAlert = [&](const std::string& text) { alerts.push_back(text); };
    // Replaces the hooks set by the fixture, so the error text goes to this list and no alert
    // panel appears on the alert layer.
    setFrameworkHooks(hooks);
    buyAndAnswer("金币不足");
    EXPECT_THAT(alerts, ElementsAre("金币不足"));
    EXPECT_TRUE(Layers::panelsOn(layers_.alertLayer()).empty());
    EXPECT_TRUE(open());
}

// The close happens inside the activity callback, before the panel is done with the reply, so the
// opener hears of no finish. The rest of the handling must still run on the closed panel, which
// the enabled button shows.
TEST_F(WKDetailPanelTest, OpenerThatClosesInsideTheActivityGetsNoFinish)
{
    ClosingOpener opener;
    opener.panel = panel_;
    panel_->setTarget(&opener);
    panel_->setActivityAction(engine::selector<WKDetailActivitySelector>(&ClosingOpener::actedAndClosed));
    // Keeps the panel alive past the close, since draining the pool could otherwise destroy it
    // before the checks below use it.
    engine::Ref<WKDetailPanel> keep(panel_);
    buyAndAnswer();
    harness_.drain();

    EXPECT_THAT(opener.calls, ElementsAre("activity"));
    EXPECT_FALSE(open());
    EXPECT_TRUE(buy()->isEnabled()) << "the panel finished its reply handling after the close";
}

// Opening another popup removes this panel without a call to close from the test, and the finish
// for the earlier purchase still has to arrive.
TEST_F(WKDetailPanelTest, PanelReplacedByANewerPopupStillReportsItsFinish)
{
    buyAndAnswer();
    WKInfoPanel* newer = WKInfoPanel::create("ui/notice-popup", nullptr, nullptr);
    newer->show(nullptr);

    EXPECT_THAT(opener_.calls, ElementsAre("activity", "finish"));
    EXPECT_THAT(Layers::panelsOn(layers_.panelLayer()), ElementsAre(newer));
}

TEST_F(WKDetailPanelTest, GoneOpenerIsSkipped)
{
    // A new object starts with one reference and Ref adds a second. The release leaves Ref as the
    // sole owner, so the reset below destroys the opener while the panel still has it as its
    // target.
    engine::Ref<Opener> opener(new Opener());
    opener->release();
    panel_->setTarget(opener.get());
    opener.reset();
    buyAndAnswer();
    panel_->close();
    // The success is still recorded although there was nobody to tell, so skipping the callbacks
    // does not cut the reply handling short.
    EXPECT_TRUE(panel_->hasChanged);
    EXPECT_FALSE(open());
}

}  // namespace
