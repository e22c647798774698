/*
 * Checks that an effect button made in code starts with an empty title and no zoom on touch, and
 * passes a touch-up event to its target once, with itself as sender.
 */
#include "widgets/WKEffectButton.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TapRecorder : public engine::Object {
public:
    // The new recorder is autoreleased, so the test takes a Ref to keep it alive while it is a
    // target.
    static TapRecorder* create()
    {
        auto* recorder = new TapRecorder();
        recorder->autorelease();
        return recorder;
    }
    // Senders are stored unretained, just to compare pointers.
    void onTap(engine::Object* sender, unsigned) { senders.push_back(sender); }
    std::vector<engine::Object*> senders;
};

class WKEffectButtonTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(WKEffectButtonTest, BehavesAsAPlainGameButton)
{
    WKEffectButton* button = WKEffectButton::create();
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->getClassName(), "WKEffectButton");
    EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "");
    EXPECT_FALSE(button->getZoomOnTouchDown());

    engine::Ref<TapRecorder> recorder(TapRecorder::create());
    button->addTargetWithActionForControlEvents(recorder, engine::selector<engine::ControlSelector>(&TapRecorder::onTap),
                                                engine::kControlEventTouchUpInside);
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(recorder->senders, (std::vector<engine::Object*>{button}));
}

}  // namespace
