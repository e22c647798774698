// The splash screen: its blinking start button, what a tap does with and without the platform
// login, and the background pan.
#include "login/WKSplashView.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"

#include "engine/base/Array.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class WKSplashViewTest : public logintest::MainSceneTest {
protected:
    // The splash is the one the main scene already holds on its top layer; the tests of this
    // fixture create none. Null means it has been removed.
    WKSplashView* splash()
    {
        for (engine::Node* child : main_->getTopLayer()->getChildren()) {
            if (auto* view = dynamic_cast<WKSplashView*>(child)) return view;
        }
        return nullptr;
    }
    // Finds the button by type among the children, because getBeginBtn() is null for this view, as
    // the blink test checks.
    static WKButton* startButton(WKSplashView* view)
    {
        for (engine::Node* child : view->getChildren()) {
            if (auto* button = dynamic_cast<WKButton*>(child)) return button;
        }
        return nullptr;
    }
    // Counts exact matches in the call log of the shared bridge, so the expected counts of 1 and 2
    // need a log that starts without this entry.
    long loginRequests() const
    {
        const std::vector<std::string>& calls = WKThirdPartyUtilityManager::sharedInstance()->getCallLog();
        return std::count(calls.begin(), calls.end(), "showLoginPanel");
    }
};

TEST_F(WKSplashViewTest, WithoutAPlatformLoginEveryTapAsksForItAndTheSplashStays)
{
    setSdkLogin(false);
    WKSplashView* view = splash();
    ASSERT_NE(view, nullptr);
    // Two taps show that the button still works after the first: the requests go 1, 2 while one
    // splash stays.
    for (int tap = 1; tap <= 2; ++tap) {
        // Fires the action directly, without hit testing; the touch path has its own test further
        // down.
        startButton(view)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        EXPECT_EQ(loginRequests(), tap);
        EXPECT_EQ(topScreens("WKSplashView"), 1);
    }
}

TEST_F(WKSplashViewTest, WhenLoggedInATapRemovesTheSplashAndStillAsksForTheLogin)
{
    setSdkLogin(true);
    // The splash is looked up inside the call and not kept, since the tap removes it and a stored
    // pointer could dangle.
    startButton(splash())->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(topScreens("WKSplashView"), 0);
    EXPECT_EQ(loginRequests(), 1);
    EXPECT_FALSE(WKThirdPartyUtilityManager::sharedInstance()->isInSplashView());
}

TEST_F(WKSplashViewTest, ATouchOnTheStartButtonGoesThroughTheTouchDispatch)
{
    setSdkLogin(true);
    // The button's centre: (960 / 2, 640 * 11 / 48 - 30) at scale 1.
    harness_.touchBegan(1, 480, 117);
    // 640 * 11 / 48 - 30 is 116.7, hence 117. The touch ends where it began and under the same id,
    // which makes it a tap inside the button.
    harness_.touchEnded(1, 480, 117);
    EXPECT_EQ(topScreens("WKSplashView"), 0);
    EXPECT_EQ(loginRequests(), 1);
}

TEST_F(WKSplashViewTest, StartButtonBlinksEveryPointSevenSecondsAndTheViewSwallowsTouches)
{
    WKSplashView* view = splash();
    EXPECT_TRUE(view->getSwallowsTouches());
    EXPECT_EQ(view->getDuration(), 100);
    EXPECT_EQ(view->getBeginBtn(), nullptr);
    WKButton* button = startButton(view);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(397, 76));
    // The fade runs from the first frame of the main scene on, one frame (about 12) ahead.
    harness_.stepFrame(0.7f);
    // A fade of 255 steps in 0.7 s moves about 12 steps in 1/30 s, hence the bound of 13 here and
    // 255 - 13 = 242 at the bright end.
    EXPECT_LE(button->getOpacity(), 13);
    harness_.stepFrame(0.7f);
    EXPECT_GE(button->getOpacity(), 242);
    harness_.stepFrame(0.35f);
    // Half a fade is 127.5, and the tolerance of 14 covers the frame of lead.
    EXPECT_NEAR(button->getOpacity(), 128, 14);
}

TEST(WKSplashViewPanTest, PicturesLineUpSideBySideAndPanInALoop)
{
    support::Harness harness;
    WKSplashView* view = WKSplashView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(WKSplashView().getDuration(), 10);
    view->initBgImgPointX();  // nothing to line up
    view->moveBgImg();
    harness.scene()->addChild(view);

    engine::Array* pictures = view->getBgImgArray();
    for (const char* file : {"login/login_server_bg.png", "login/svrred.png", "login/login_server_bg.png"}) {
        engine::Sprite* picture = engine::Sprite::create(file);
        ASSERT_NE(picture, nullptr);
        picture->setAnchorPoint(engine::Point(0, 0));
        // A deliberately wrong start, so that the 0 expected for the first picture has to come
        // from initBgImgPointX().
        picture->setPositionX(-50);
        view->addChild(picture);
        pictures->addObject(picture);
    }
    // Shows that the line-up counts scaled widths: with the plain width of 20 the third picture
    // would stand at 312 and not at 332.
    static_cast<engine::Node*>(pictures->objectAtIndex(1))->setScale(2);
    view->initBgImgPointX();
    auto x = [&](unsigned i) { return static_cast<engine::Node*>(pictures->objectAtIndex(i))->getPosition().x; };
    EXPECT_EQ(x(0), 0);
    EXPECT_EQ(x(1), 292);
    EXPECT_EQ(x(2), 332);  // 292 + 20 wide at scale 2

    view->setDuration(2);  // 2 s at the harness's larger-fit scale of 1
    view->setMoveByLength(100);
    view->moveBgImg();
    harness.stepFrame(1.0f);
    // One of the two seconds has passed, so half of the length of 100 is covered.
    EXPECT_EQ(x(0), -50);
    harness.stepFrame(1.0f);
    harness.stepFrame();  // the first picture's pan has ended: lined up again and panning anew
    // Without the new line-up the second picture would stand near 292 - 100 = 192.
    EXPECT_GT(x(1), 280);  // back by the first picture, not 100 further left
    EXPECT_LE(x(1), 292);
}

}  // namespace
