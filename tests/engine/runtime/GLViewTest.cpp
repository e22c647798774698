/*
 * Feeds finger ids and window coordinates into the shared GLView's four touch calls and checks
 * what its touch delegate receives. GLViewTest installs a RecordingReceiver as the delegate, and
 * the receiver copies the state of each touch during the call, so that later events on the same
 * finger cannot alter what was recorded. The other tests cover frame size, keyboard state, the
 * counters of the GL recovery calls and the delegate that is in place by default.
 */
#include "engine/runtime/GLView.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/runtime/TouchReceiver.h"
#include "engine/runtime/TouchSet.h"
#include "engine/runtime/glRecovery.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Point;

// Keeps what every hand-over carried, as the game's dispatcher would see it.
class RecordingReceiver : public engine::Object, public engine::TouchReceiver {
public:
    struct Seen {
        std::string call;
        int id;
        int phase;
        Point location;
        Point inView;
    };
    void touchesBegan(engine::TouchSet* set, engine::Event*) override { keep("began", set); }
    void touchesMoved(engine::TouchSet* set, engine::Event*) override { keep("moved", set); }
    void touchesEnded(engine::TouchSet* set, engine::Event*) override { keep("ended", set); }
    void touchesCancelled(engine::TouchSet* set, engine::Event*) override { keep("cancelled", set); }
    std::vector<Seen> seen;
    // Holds a reference, so the touch can still be examined after the hand-over has returned.
    engine::Ref<engine::Touch> lastTouch;

private:
    // Adds one entry per touch, not per call: two fingers handed over together give two entries
    // with the same call name.
    void keep(const char* call, engine::TouchSet* set)
    {
        for (engine::Touch* touch : *set) {
            seen.push_back({call, touch->getID(), touch->getPhase(), touch->getLocation(), touch->getLocationInView()});
            lastTouch = touch;
        }
    }
};

class GLViewTest : public testing::Test {
protected:
    GLViewTest() : view_(engine::GLView::sharedOpenGLView()), receiver_(new RecordingReceiver())
    {
        // The new object starts with its creator's reference and the field adds its own. Dropping
        // the first leaves the field as the only owner.
        receiver_->release();  // held by the field
        view_->setTouchDelegate(receiver_.get());
    }
    // Runs before the members are destroyed, so the delegate is taken off the shared view while
    // the receiver is still alive.
    ~GLViewTest() override { view_->setTouchDelegate(nullptr); }

    // The view takes parallel arrays with a count. The addresses of the single parameters serve as
    // arrays of length one here and in the three helpers below.
    void began(int id, float x, float y) { view_->handleTouchesBegin(1, &id, &x, &y); }
    void moved(int id, float x, float y) { view_->handleTouchesMove(1, &id, &x, &y); }
    void ended(int id, float x, float y) { view_->handleTouchesEnd(1, &id, &x, &y); }
    void cancelled(int id, float x, float y) { view_->handleTouchesCancel(1, &id, &x, &y); }

    support::Harness harness_;
    engine::GLView* view_;
    engine::Ref<RecordingReceiver> receiver_;
};

TEST_F(GLViewTest, ConvertsWindowCoordinatesToGL)
{
    began(0, 100, 40);
    ASSERT_EQ(receiver_->seen.size(), 1u);
    // GL counts y from the bottom: with a frame height of 640, window y 40 becomes 640 - 40 = 600.
    // The in-view location keeps the window's value.
    EXPECT_EQ(receiver_->seen[0].location, Point(100, 600));
    EXPECT_EQ(receiver_->seen[0].inView, Point(100, 40));
}

TEST_F(GLViewTest, SetsThePhaseBeforeEachHandOver)
{
    began(0, 1, 1);
    moved(0, 2, 2);
    ended(0, 3, 3);
    // The finger was lifted, so it can go down again, and the cancel has a touch to act on.
    began(0, 1, 1);
    cancelled(0, 1, 1);
    std::vector<std::string> calls;
    std::vector<int> phases;
    for (const auto& seen : receiver_->seen) {
        calls.push_back(seen.call);
        phases.push_back(seen.phase);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "moved", "ended", "began", "cancelled"}));
    // The numbers do not follow the order of the calls: ended is 3 and cancelled is 2.
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 3, 0, 2}));
}

TEST_F(GLViewTest, FingersKeepTheSmallestFreeIdFromTheirFirstContact)
{
    began(7, 1, 1);
    began(9, 2, 2);
    ended(7, 1, 1);
    began(4, 3, 3);
    moved(9, 5, 5);
    std::vector<int> ids;
    for (const auto& seen : receiver_->seen) ids.push_back(seen.id);
    // Finger 7 gets id 0 and finger 9 gets 1. Lifting 7 is still reported with 0 and then frees
    // it, so finger 4 takes 0, while 9 keeps 1 although its own number is larger.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 0, 0, 1}));
}

TEST_F(GLViewTest, TouchKeepsItsStartAndPreviousLocations)
{
    began(0, 10, 40);
    moved(0, 20, 50);
    moved(0, 30, 60);
    engine::Touch* touch = receiver_->lastTouch.get();
    // The start stays at the first contact, 640 - 40 = 600, while the previous location follows
    // one move behind: 640 - 50 = 590.
    EXPECT_EQ(touch->getStartLocation(), Point(10, 600));
    EXPECT_EQ(touch->getPreviousLocation(), Point(20, 590));
    EXPECT_EQ(touch->getLocation(), Point(30, 580));
    EXPECT_EQ(touch->getPreviousLocationInView(), Point(20, 50));
}

TEST_F(GLViewTest, SeveralFingersAreHandedOverInTheGivenOrder)
{
    int ids[] = {3, 5};
    float xs[] = {1, 2};
    float ys[] = {10, 20};
    view_->handleTouchesBegin(2, ids, xs, ys);
    ASSERT_EQ(receiver_->seen.size(), 2u);
    EXPECT_EQ(receiver_->seen[0].location, Point(1, 630));
    EXPECT_EQ(receiver_->seen[1].location, Point(2, 620));
}

TEST_F(GLViewTest, IgnoresUnknownFingersAndBadInput)
{
    moved(3, 1, 1);
    ended(3, 1, 1);
    view_->handleTouchesBegin(0, nullptr, nullptr, nullptr);
    view_->handleTouchesBegin(1, nullptr, nullptr, nullptr);
    view_->handleTouchesBegin(-5, nullptr, nullptr, nullptr);
    EXPECT_TRUE(receiver_->seen.empty());
    // The five calls together leave exactly one log line, so unknown fingers and bad arguments do
    // not each produce one.
    EXPECT_EQ(harness_.logLines().size(), 1u);
}

TEST_F(GLViewTest, RepeatedBeginOfAFingerAlreadyDownIsIgnored)
{
    began(0, 1, 1);
    // The second contact is not turned into a move either: nothing more reaches the receiver.
    began(0, 2, 2);
    EXPECT_EQ(receiver_->seen.size(), 1u);
}

TEST_F(GLViewTest, FingersPastTheLimitAreIgnored)
{
    // Ten fingers at once is the limit.
    for (int id = 0; id < 12; ++id) began(id, 1, 1);
    // No finger is lifted, so ids 0 to 9 take up the ten places and fingers 10 and 11 are refused.
    EXPECT_EQ(receiver_->seen.size(), 10u);
    EXPECT_TRUE(harness_.logged("glview: too many fingers"));
}

TEST_F(GLViewTest, ReceiverThatDiedIsDropped)
{
    auto* doomed = new RecordingReceiver();
    view_->setTouchDelegate(doomed);
    // Drops the only reference. The view must not hold one of its own, or the receiver would live
    // on and the getter would still return it.
    doomed->release();
    EXPECT_EQ(view_->getTouchDelegate(), nullptr);
    began(0, 1, 1);  // nothing to deliver to, and no crash
}

TEST_F(GLViewTest, FrameSizeAndKeyboardStateAreKept)
{
    EXPECT_EQ(view_->getFrameSize(), engine::Size(960, 640));
    view_->setFrameSize(1280, 720);
    EXPECT_EQ(view_->getFrameSize(), engine::Size(1280, 720));
    // The new frame size is passed on to the director, so the two must agree after setFrameSize.
    EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(1280, 720));
    EXPECT_FALSE(view_->isIMEKeyboardOpen());
    view_->setIMEKeyboardState(true);
    EXPECT_TRUE(view_->isIMEKeyboardOpen());
    view_->setIMEKeyboardState(false);
    EXPECT_FALSE(view_->isIMEKeyboardOpen());
}

TEST_F(GLViewTest, GLRecoveryCallsAreCounted)
{
    engine::DrawPrimitives::init();
    engine::GLStateCache::invalidate();
    engine::GLStateCache::invalidate();
    engine::ShaderCache::reloadDefaultShaders();
    // Exact totals, so the counters must stand at zero when a test starts.
    EXPECT_EQ(engine::DrawPrimitives::initCount(), 1);
    EXPECT_EQ(engine::GLStateCache::invalidateCount(), 2);
    EXPECT_EQ(engine::ShaderCache::reloadCount(), 1);
}

// Does without the fixture, whose constructor would already have replaced the default delegate.
TEST(GLViewDefaultTest, DefaultReceiverIsTheEnginesTouchDispatcher)
{
    support::Harness harness;
    EXPECT_EQ(engine::GLView::sharedOpenGLView()->getTouchDelegate(),
              engine::Director::getInstance()->getTouchDispatcher());
    EXPECT_EQ(engine::DrawPrimitives::initCount(), 0);
}

}  // namespace
