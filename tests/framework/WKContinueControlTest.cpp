/*
 * Drives the hold-to-repeat overlay from the press of a button to the end of its run. Holding a
 * button shows an overlay on the top layer that counts up; letting go asks for confirmation, and
 * accepting sends the button's command one request at a time. The fixture loads a page of buttons,
 * a hooks recorder collects confirmations and alerts and answers them, and the tests hand replies
 * straight to the overlay. Stepping frames moves the clock, at 30 frames to the second.
 */
#include "framework/WKContinueControl.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "core/XmlParser.h"
#include "framework/WKButton.h"
#include "framework/WKButtonLoader.h"
#include "framework/WKView.h"
#include "framework/WKViewLoader.h"
#include "prompts/WKGoldConfirmManager.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/widgetHooksRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page that registers the controls its layout adds and counts its data reloads.
class ProbePage : public WKView {
public:
    static ProbePage* create() { return engine::createAutoreleased<ProbePage>(); }
    using WKView::addChild;
    // The using line above keeps the shorter addChild overloads callable, which this override
    // would otherwise hide. Registering comes after the add, so the page already owns the child.
    void addChild(engine::Node* child, int zOrder, int tag) override
    {
        WKView::addChild(child, zOrder, tag);
        registerControl(child);
    }
    void loadPageData() override { ++reloads; }
    int reloads = 0;
};

class ProbePageLoader : public WKViewLoader {
public:
    static ProbePageLoader* loader()
    {
        auto* made = new ProbePageLoader();
        made->autorelease();
        return made;
    }
    // The reader asks the loader for the node, so returning a ProbePage here is what puts the
    // counting page into the tree.
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return ProbePage::create(); }
};

class TapListener : public engine::Object {
public:
    static TapListener* create()
    {
        auto* listener = new TapListener();
        listener->autorelease();
        return listener;
    }
    void onTap(engine::Object*, unsigned event) { events.push_back(event); }
    std::vector<unsigned> events;
};

engine::Dictionary* reply(const char* name)
{
    return dictFromXml((std::string("widgets/replies/") + name).c_str());
}

class WKContinueControlTest : public testing::Test {
protected:
    WKContinueControlTest() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");
        topLayer_ = WKView::create(engine::Rect(0, 0, 960, 640));
        // Off at the start, so that a later true can be put down to the overlay, and a later false
        // shows that the overlay gave touches back.
        topLayer_->setSwallowsTouches(false);
        harness_.scene()->addChild(topLayer_, 1);

        library_->registerDefaultNodeLoaders();
        // The reader resolves class names through library_, so the test's own types must be
        // registered before the layout is read. The top layer sits at z-order 1, above the page at
        // 0.
        library_->registerNodeLoader("ProbePage", ProbePageLoader::loader());
        library_->registerNodeLoader("WKButton", WKButtonLoader::loader());
        EXPECT_TRUE(layouts_.write("repeat", support::readFile(support::Harness::fixtureRoot() +
                                                               "widgets/repeat-page.json")));
        engine::LayoutReader reader(library_);
        page_ = dynamic_cast<ProbePage*>(reader.readNodeGraphFromFile("repeat"));
        if (page_) harness_.scene()->addChild(page_, 0);
        listener_ = TapListener::create();
    }

    // Finds a page button by tag: 5 is levy, 6 is buy and 7 is train. It also subscribes listener_
    // to the touch down and the touch up inside, so a test that wants another event has to add it.
    WKButton* button(int tag)
    {
        auto* found = page_ ? dynamic_cast<WKButton*>(page_->getChildByTag(tag)) : nullptr;
        if (found) {
            found->addTargetWithActionForControlEvents(
                listener_, engine::selector<engine::ControlSelector>(&TapListener::onTap),
                engine::kControlEventTouchDown | engine::kControlEventTouchUpInside);
        }
        return found;
    }

    // Null means that no overlay is on the top layer, either because the hold has not started one
    // or because the run is over.
    WKContinueControl* overlay()
    {
        return dynamic_cast<WKContinueControl*>(topLayer_->getChildByTag(WKContinueControl::kOverlayTag));
    }

    // Presses the button, keeps it down for the time and lets go.
    void hold(WKButton* pressed, float seconds, engine::ControlEvent release = engine::kControlEventTouchUpInside)
    {
        pressed->sendActionsForControlEvents(engine::kControlEventTouchDown);
        // The half is for rounding, as the cast cuts off fractions: 1.1 s gives 33 frames even if
        // the product comes out a little below 33.
        harness_.stepFrames(static_cast<int>(seconds * 30 + 0.5f));
        pressed->sendActionsForControlEvents(release);
    }

    // The number of requests sent so far, once the transport has seen every one of them; the
    // count a caller names is only what it expects.
    size_t requestsAfter(size_t /*expected*/)
    {
        return harness_.sentRequests();
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    support::LayoutFixture layouts_;
    // A library of its own rather than the shared one, so these registrations do not reach other
    // tests.
    engine::Ref<engine::NodeLoaderLibrary> library_{engine::NodeLoaderLibrary::library()};
    engine::Ref<WKView> topLayer_;
    engine::Ref<ProbePage> page_;
    engine::Ref<TapListener> listener_;
    // Records with no top layer, which is what the tests on the base fixture start from.
    widgettest::HooksRecorder hooks_{nullptr};
};

// Adds a recorder that offers topLayer_ as the top layer. As a derived member it is built after
// the base's hooks_, so its hooks are the ones in force.
class WKContinueControlOnTopTest : public WKContinueControlTest {
protected:
    // Replies are handed to the overlay by the tests themselves; the transport keeps its own.
    WKContinueControlOnTopTest() : recorder_(topLayer_) { harness_.http().setHolding(true); }
    widgettest::HooksRecorder recorder_;
};

TEST_F(WKContinueControlOnTopTest, ShortHoldTapsAsUsualWithoutOverlay)
{
    WKButton* levy = button(5);
    ASSERT_NE(levy, nullptr);
    // 0.5 s is 15 frames, short of the second that brings up the overlay. The touch down is still
    // held back, so the release is the one event recorded.
    hold(levy, 0.5f);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(listener_->events, (std::vector<unsigned>{engine::kControlEventTouchUpInside}));
}

TEST_F(WKContinueControlOnTopTest, HoldOfASecondAndATenthAsksForThree)
{
    WKButton* levy = button(5);
    ASSERT_NE(levy, nullptr);
    levy->sendActionsForControlEvents(engine::kControlEventTouchDown);
    // 33 frames are 1.1 s: the overlay appears at the full second and the first counting step
    // follows within the extra three frames, setting the count to 3.
    harness_.stepFrames(33);
    WKContinueControl* shown = overlay();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getZOrder(), WKContinueControl::kOverlayZ);
    EXPECT_EQ(shown->getContentSize(), engine::Size(960, 640));
    EXPECT_TRUE(topLayer_->getSwallowsTouches());
    EXPECT_EQ(shown->getView(), page_.get());
    EXPECT_EQ(levy->getContinueControl(), shown);
    ASSERT_NE(shown->getCountLable(), nullptr);
    EXPECT_EQ(shown->getCountLable()->getString(), "3");
    // The button's middle is at (150, 125); the count stands 35 above it.
    EXPECT_EQ(shown->getCountLable()->getPosition(), engine::Point(150, 160));
    bool pictureOverTheButton = false;
    for (engine::Node* child : shown->getChildren()) {
        auto* picture = dynamic_cast<engine::Scale9Sprite*>(child);
        if (picture && picture->getPosition() == engine::Point(150, 125)) pictureOverTheButton = true;
    }
    EXPECT_TRUE(pictureOverTheButton);

    // Letting go stops the count and asks, with the count in the text. No request goes out before
    // the answer.
    levy->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ASSERT_EQ(recorder_.confirmations.size(), 1u);
    EXPECT_EQ(recorder_.confirmations[0].text, "您确定要连续征收3次吗?");
    EXPECT_FALSE(recorder_.confirmations[0].gold);
    EXPECT_EQ(shown->getTimes(), 3);
    EXPECT_TRUE(listener_->events.empty());  // neither the press nor the release tapped
}

TEST_F(WKContinueControlOnTopTest, OtherEventsWhileCountingEndTheCountAndStillReachTheTargets)
{
    WKButton* levy = button(5);
    ASSERT_NE(levy, nullptr);
    // button() does not subscribe to the touch up outside, so it is added here. The event both
    // ends the count and reaches the target, while a touch up inside would have been used up.
    levy->addTargetWithActionForControlEvents(listener_, engine::selector<engine::ControlSelector>(&TapListener::onTap),
                                              engine::kControlEventTouchUpOutside);
    hold(levy, 1.1f, engine::kControlEventTouchUpOutside);
    ASSERT_EQ(recorder_.confirmations.size(), 1u);
    EXPECT_EQ(recorder_.confirmations[0].text, "您确定要连续征收3次吗?");
    EXPECT_EQ(listener_->events, (std::vector<unsigned>{engine::kControlEventTouchUpOutside}));
}

TEST_F(WKContinueControlOnTopTest, CountStopsAtFifty)
{
    WKButton* levy = button(5);
    // 3.0 s is 90 frames, two seconds past the overlay's appearance, which is long enough for the
    // count to meet its limit of 50.
    hold(levy, 3.0f, engine::kControlEventTouchUpOutside);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getCountLable()->getString(), "50");
    ASSERT_EQ(recorder_.confirmations.size(), 1u);
    EXPECT_EQ(recorder_.confirmations[0].text, "您确定要连续征收50次吗?");
}

TEST_F(WKContinueControlOnTopTest, ReleaseBeforeTheFirstStepLeavesWithoutAsking)
{
    WKButton* levy = button(5);
    levy->sendActionsForControlEvents(engine::kControlEventTouchDown);
    // 30 frames are exactly the second: the overlay is up but has not made its first step. Ending
    // the hold now leaves nothing to repeat, so it goes without a question and releases touches.
    harness_.stepFrames(30);
    ASSERT_NE(overlay(), nullptr);
    levy->sendActionsForControlEvents(engine::kControlEventTouchDragExit);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(topLayer_->getSwallowsTouches());
    EXPECT_TRUE(recorder_.confirmations.empty());
}

TEST_F(WKContinueControlOnTopTest, ThreeRepetitionsRunOneAfterTheOtherAndEndWithAReload)
{
    WKButton* levy = button(5);
    hold(levy, 1.1f);
    WKContinueControl* shown = overlay();
    ASSERT_NE(shown, nullptr);
    // Accepting sends the first request at once; the later ones wait for a reply and then for the
    // pause.
    recorder_.answerLast(true);

    for (int left = 2; left >= 0; --left) {
        // Counts the requests due by this turn: left = 2 gives 1, left = 0 gives 3.
        const size_t sent = static_cast<size_t>(3 - left);
        ASSERT_EQ(requestsAfter(sent), sent);
        // A copy, because the transport's list grows as the run goes on and a reference into it
        // could be left dangling.
        const support::RecordedRequest request = harness_.http().requests().back();
        EXPECT_EQ(request.tag, "levy");
        EXPECT_NE(request.url.find("root/zhengshou!levy.action?type=2&"), std::string::npos) << request.url;
        shown->requestDidFinish("levy", reply("cd-cleared.xml"), nullptr);
        EXPECT_EQ(shown->getCountLable()->getString(), std::to_string(left));
        harness_.stepFrames(5);  // 0.17 s: the next request waits for 0.2 s
        EXPECT_EQ(requestsAfter(0), sent);
        // Seven frames are 0.23 s, past the pause, so the next request goes out. After the third
        // reply the same pause ends the run instead, which is why the overlay is gone once the
        // loop is over.
        harness_.stepFrames(2);
    }
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(topLayer_->getSwallowsTouches());
    ASSERT_EQ(recorder_.alerts.size(), 1u);
    EXPECT_EQ(recorder_.alerts[0].text, "连续征收完成!");
    EXPECT_EQ(page_->reloads, 1);
    EXPECT_EQ(requestsAfter(0), 3u);
}

TEST_F(WKContinueControlOnTopTest, RunStopsWhenThePageGoes)
{
    WKButton* levy = button(5);
    hold(levy, 1.1f);
    WKContinueControl* shown = overlay();
    ASSERT_NE(shown, nullptr);
    recorder_.answerLast(true);
    ASSERT_EQ(requestsAfter(1), 1u);

    // The page needs three steps to go: leaving the scene, dropping the fixture's Ref and draining
    // the pool. The button goes with it, so levy must not be used from here on.
    page_->removeFromParent();
    page_ = nullptr;
    harness_.drain();
    EXPECT_EQ(shown->getView(), nullptr) << "the overlay does not keep the page";
    // The reply to the request already sent still reaches the overlay, which lives on the top
    // layer. After the pause it finds no page and ends without a second request.
    shown->requestDidFinish("levy", reply("cd-cleared.xml"), nullptr);
    harness_.stepFrames(7);  // past the 0.2 s before the next request

    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(topLayer_->getSwallowsTouches());
    EXPECT_EQ(requestsAfter(0), 1u);
}

TEST_F(WKContinueControlOnTopTest, CancellingRemovesTheOverlayAndFreesTouches)
{
    hold(button(5), 1.1f);
    ASSERT_NE(overlay(), nullptr);
    // Declining ends the run before it begins, so the request count stays at 0.
    recorder_.answerLast(false);
    harness_.drain();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(topLayer_->getSwallowsTouches());
    EXPECT_EQ(requestsAfter(0), 0u);
}

TEST_F(WKContinueControlOnTopTest, ListedErrorStopsTheRunEvenWhenErrorsMayGoOn)
{
    hold(button(5), 1.1f);
    WKContinueControl* shown = overlay();
    recorder_.answerLast(true);
    shown->requestDidFinish("levy", reply("cd-cleared.xml"), nullptr);
    harness_.stepFrames(7);
    ASSERT_EQ(requestsAfter(2), 2u);
    // No dictionary and an error text stand for a failed request. This text is among the button's
    // exceptions, so the run ends at once, although other errors would let this button go on.
    shown->requestDidFinish("levy", nullptr, "您的金币不足");
    EXPECT_EQ(overlay(), nullptr);
    ASSERT_EQ(recorder_.alerts.size(), 1u);
    EXPECT_EQ(recorder_.alerts[0].text, "您的金币不足\n本次征收失败, 连续终止!");
    EXPECT_EQ(page_->reloads, 1);
    // Ten frames are 0.33 s, well past the pause; a timer left running would have sent the third
    // request by now.
    harness_.stepFrames(10);
    EXPECT_EQ(requestsAfter(0), 2u);
}

TEST_F(WKContinueControlOnTopTest, UnlistedErrorGoesOnAndARunOfOnlyErrorsIsNoSuccess)
{
    hold(button(5), 1.1f);
    WKContinueControl* shown = overlay();
    recorder_.answerLast(true);
    // Errors use up repetitions like successes do, so three are sent in all. None of them
    // succeeded, and the closing alert therefore reports failure instead of completion.
    for (size_t sent = 1; sent <= 3; ++sent) {
        ASSERT_EQ(requestsAfter(sent), sent);
        shown->requestDidFinish("levy", nullptr, "城池正在被攻打");
        harness_.stepFrames(7);
    }
    EXPECT_EQ(overlay(), nullptr);
    ASSERT_EQ(recorder_.alerts.size(), 1u);
    EXPECT_EQ(recorder_.alerts[0].text, "连续征收失败!");
}

TEST_F(WKContinueControlOnTopTest, ErrorStopsAButtonThatDoesNotKeepGoing)
{
    hold(button(7), 1.1f);
    WKContinueControl* shown = overlay();
    ASSERT_NE(shown, nullptr);
    recorder_.answerLast(true);
    ASSERT_EQ(requestsAfter(1), 1u);
    EXPECT_NE(harness_.http().requests()[0].url.find("root/train.action?"), std::string::npos);
    // The first error is enough for the train button, and the alert joins the error text with the
    // line saying that the run ends.
    shown->requestDidFinish("train", nullptr, "训练位已满");
    ASSERT_EQ(recorder_.alerts.size(), 1u);
    EXPECT_EQ(recorder_.alerts[0].text, "训练位已满\n本次训练失败, 连续终止!");
}

TEST_F(WKContinueControlOnTopTest, GoldIsSpentOnlyAfterTheButtonsConfirmations)
{
    hold(button(6), 1.1f);
    ASSERT_NE(overlay(), nullptr);
    // Three questions come in turn, each opened by accepting the one before: the number of
    // repetitions, the button's own question and the gold question. The request count is still 0
    // when the third is open.
    recorder_.answerLast(true);
    ASSERT_EQ(recorder_.confirmations.size(), 2u);
    EXPECT_EQ(recorder_.confirmations[1].text, "确定购买吗？");
    EXPECT_FALSE(recorder_.confirmations[1].gold);
    recorder_.answerLast(true);
    ASSERT_EQ(recorder_.confirmations.size(), 3u);
    EXPECT_EQ(recorder_.confirmations[2].text, "花费&金币购买");
    EXPECT_TRUE(recorder_.confirmations[2].gold);
    EXPECT_EQ(recorder_.confirmations[2].goldConfirmID, 7);
    EXPECT_EQ(requestsAfter(0), 0u);
    recorder_.answerLast(true);
    ASSERT_EQ(requestsAfter(1), 1u);
    EXPECT_NE(harness_.http().requests()[0].url.find("root/shop!buy.action?"), std::string::npos);
}

TEST_F(WKContinueControlOnTopTest, DeclinedGoldConfirmationSpendsNothing)
{
    hold(button(6), 1.1f);
    recorder_.answerLast(true);
    recorder_.answerLast(true);
    // The first two answers are yes, so this no falls on the gold question; it closes the overlay
    // with nothing sent.
    recorder_.answerLast(false);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(requestsAfter(0), 0u);
}

TEST_F(WKContinueControlOnTopTest, KindSwitchedOffAsksNoGoldConfirmation)
{
    // The settings have to be loaded before the hold, and the button gets ID 45 in place of the
    // layout's 7. With the gold question left out, the second yes already sends the request.
    WKGoldConfirmManager::sharedInstance()->loadData(dictFromXml("widgets/replies/gold-confirm-off.xml"));
    WKButton* buy = button(6);
    buy->setGoldConfirmID(45);
    hold(buy, 1.1f);
    recorder_.answerLast(true);
    recorder_.answerLast(true);
    EXPECT_EQ(recorder_.confirmations.size(), 2u);
    EXPECT_EQ(requestsAfter(1), 1u);
}

TEST_F(WKContinueControlOnTopTest, ButtonWithoutAPageFailsAtAccept)
{
    // Set up by hand and added straight to the scene, so no page has registered it. The hold still
    // counts and asks; the lack of a view shows only on accepting, when the run fails without a
    // request.
    WKButton* loose = WKButton::create();
    loose->setContinue(1);
    loose->setBtnName(engine::String::create("征收"));
    loose->setCommandSubmodule("levy");
    harness_.scene()->addChild(loose);
    hold(loose, 1.1f);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getView(), nullptr);
    recorder_.answerLast(true);
    EXPECT_EQ(overlay(), nullptr);
    ASSERT_EQ(recorder_.alerts.size(), 1u);
    EXPECT_EQ(recorder_.alerts[0].text, "连续征收失败!");
    EXPECT_EQ(requestsAfter(0), 0u);
}

TEST_F(WKContinueControlOnTopTest, HoldDoesNotStartWhileATutorialRuns)
{
    // While the tutorial runs, the button acts as an ordinary one: 1.5 s brings no overlay, and
    // the touch down, otherwise held back, reaches the target.
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    WKButton* levy = button(5);
    hold(levy, 1.5f);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(listener_->events,
              (std::vector<unsigned>{engine::kControlEventTouchDown, engine::kControlEventTouchUpInside}));
}

TEST_F(WKContinueControlTest, WithoutATopLayerTheHoldIsATap)
{
    WKButton* levy = button(5);
    // The hold is long enough to start an overlay but there is nowhere to put it, so the log names
    // the command and the release counts as a tap.
    hold(levy, 1.5f);
    EXPECT_TRUE(harness_.logged("button: no top layer to show the hold-to-repeat overlay on (levy)"));
    EXPECT_EQ(listener_->events, (std::vector<unsigned>{engine::kControlEventTouchUpInside}));
}

TEST_F(WKContinueControlTest, WithoutAnAlertLayerTheRunIsDeclined)
{
    // Supplies the top layer, so that the missing confirm hook is the one thing in the way. It
    // must be built before the hooks are copied, as the copy keeps its top layer and clears
    // confirm alone.
    widgettest::HooksRecorder onlyTopLayer(topLayer_);
    WidgetHooks hooks = widgetHooks();
    hooks.confirm = nullptr;
    setWidgetHooks(hooks);
    // The overlay comes up and counts, but the release has no way to ask. That is treated like a
    // no: the overlay goes, touches are released and nothing is sent.
    hold(button(5), 1.1f);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(topLayer_->getSwallowsTouches());
    EXPECT_EQ(requestsAfter(0), 0u);
}

}  // namespace
