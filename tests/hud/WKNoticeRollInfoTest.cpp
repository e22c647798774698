/*
 * Checks how a notice is repeated on a timer: three lines, spaced by the notice's own time, after
 * which the node leaves its parent. All tests but one use a subclass that notes when each
 * repetition comes, reading a clock that run() moves along with the frames. Each test adds the
 * node to the harness scene before it hands over a notice.
 */
#include "hud/WKNoticeRollInfo.h"

#include "support/Harness.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the moment of each repetition instead of handing it to the main scene.
class RecordingNoticeRoll : public WKNoticeRollInfo {
public:
    static RecordingNoticeRoll* create(const float* now, std::vector<float>* times)
    {
        auto* node = new RecordingNoticeRoll();
        node->init();
        // Both pointers are borrowed from the fixture and must be set before a repetition can
        // come, since appendNoticeToUI() uses them unchecked.
        node->now_ = now;
        node->times_ = times;
        node->autorelease();
        return node;
    }
    void appendNoticeToUI(float) override { times_->push_back(*now_); }

private:
    const float* now_ = nullptr;
    std::vector<float>* times_ = nullptr;
};

engine::Dictionary* notice(const char* time)
{
    engine::Dictionary* dict = engine::Dictionary::create();
    dict->setObject(engine::String::create("active"), "state");
    // A null time leaves the key out altogether, which is not the same as an empty value.
    if (time) dict->setObject(engine::String::create(time), "time");
    dict->setObject(engine::String::create("公告"), "content");
    return dict;
}

class WKNoticeRollInfoTest : public testing::Test {
protected:
    void run(float seconds, float step)
    {
        // Adding a half rounds to the nearest count; a quotient just under a whole number would
        // otherwise lose a frame in the cast.
        const int frames = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            now_ += step;  // a timer due within this step fires at its end
            harness_.stepFrame(step);
        }
    }

    support::Harness harness_;
    float now_ = 0;
    std::vector<float> times_;
};

TEST_F(WKNoticeRollInfoTest, RepeatsThreeTimesTimeMillisecondsApartAfterATenthOfASecond)
{
    RecordingNoticeRoll* roll = RecordingNoticeRoll::create(&now_, &times_);
    harness_.scene()->addChild(roll);
    roll->appendNoticeInfo(notice("30000"));
    // 30000 ms is 30 s, so the lines come at 0.1, 30.1 and 60.1. The run goes on to 100 s, past
    // 90.1, where a fourth line would show up.
    run(100, 0.1f);
    ASSERT_EQ(times_.size(), 3u);
    EXPECT_NEAR(times_[0], 0.1f, 0.05f);
    EXPECT_NEAR(times_[1], 30.1f, 0.05f);
    EXPECT_NEAR(times_[2], 60.1f, 0.05f);
}

TEST_F(WKNoticeRollInfoTest, AMissingTimeSendsTheThreeLinesOnConsecutiveFrames)
{
    RecordingNoticeRoll* roll = RecordingNoticeRoll::create(&now_, &times_);
    harness_.scene()->addChild(roll);
    roll->appendNoticeInfo(notice(nullptr));
    run(0.5f, 0.1f);
    ASSERT_EQ(times_.size(), 3u);
    // Three lines on consecutive frames span two steps of 0.1 s. Only the span is tested, not the
    // moment of the first line.
    EXPECT_NEAR(times_[2] - times_[0], 0.2f, 0.05f);
}

TEST_F(WKNoticeRollInfoTest, ANullNoticeSchedulesNothing)
{
    RecordingNoticeRoll* roll = RecordingNoticeRoll::create(&now_, &times_);
    harness_.scene()->addChild(roll);
    roll->appendNoticeInfo(nullptr);
    run(1, 0.1f);
    EXPECT_TRUE(times_.empty());
    EXPECT_EQ(roll->getNoticeDict(), nullptr);
}

TEST_F(WKNoticeRollInfoTest, WithoutAMainSceneARepetitionDoesNothing)
{
    WKNoticeRollInfo* roll = WKNoticeRollInfo::create(notice("10"));
    ASSERT_NE(roll, nullptr);
    const engine::Ref<WKNoticeRollInfo> kept(roll);  // it leaves the scene after its third line
    // The notice given to create() is not stored as the current one; the dictionary is there after
    // appendNoticeInfo().
    EXPECT_EQ(roll->getNoticeDict(), nullptr);
    harness_.scene()->addChild(roll);
    roll->appendNoticeInfo(notice("10"));
    run(1, 0.1f);
    EXPECT_STREQ(roll->getNoticeDict()->valueForKey("content")->getCString(), "公告");
}

}  // namespace

namespace {

TEST_F(WKNoticeRollInfoTest, TheNodeLeavesItsParentAfterTheThirdLine)
{
    RecordingNoticeRoll* roll = RecordingNoticeRoll::create(&now_, &times_);
    harness_.scene()->addChild(roll);
    const size_t before = harness_.scene()->getChildren().size();
    roll->appendNoticeInfo(notice("1000"));
    // The lines come at about 0.1, 1.1 and 2.1 s. After 1.5 s two are out and the node is still a
    // child; after 2.5 s the third is out and the node has gone.
    run(1.5f, 0.1f);
    EXPECT_EQ(harness_.scene()->getChildren().size(), before);
    run(1.0f, 0.1f);
    EXPECT_EQ(times_.size(), 3u);
    EXPECT_EQ(harness_.scene()->getChildren().size(), before - 1);
}

}  // namespace
