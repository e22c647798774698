/*
 * Checks a check box whose mark and text are two buttons that flip the same state. Taps go through
 * the harness and the game's touch dispatcher at fixed scene coordinates, so the expected layout
 * decides what a tap hits. An EventRecorder notes the events the box sends, and its inside hook
 * lets a test act while an event is being delivered. A tap flips the box with a sound and an
 * event; setChecked changes the state silently.
 */
#include "widgets/WKCheckBox.h"

#include "app/WKTouchDispatcher.h"
#include "framework/WKButton.h"
#include "support/Harness.h"
#include "widgets/WKValueLabel.h"
#include "widgets/controlEvents.h"
#include "widgets/widgetTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using widgetstest::tap;

using testing::ElementsAre;
using widgetstest::EventRecorder;
using widgetstest::playedEffects;

constexpr unsigned kValueChanged = 256;
constexpr const char* kTap = "music/anniu.mp3";

// Gives an empty string when the button, sprite or texture is missing, so a picture check fails
// instead of crashing.
std::string shownPicture(WKButton* button)
{
    engine::Scale9Sprite* shown = button ? button->getBackgroundSprite() : nullptr;
    return shown && shown->getTexture() ? shown->getTexture()->getPath() : std::string();
}

// Looks at all the children instead of stopping at the first match, so a highlight added twice
// would show up as 2.
int highlightCount(engine::Node* box)
{
    int count = 0;
    for (engine::Node* child : box->getChildren()) count += child->getTag() == WKCheckBox::kHighlightTag;
    return count;
}

// A box "普通" placed at (100, 100) as it comes, by its lower-left corner, on the game's touch dispatch:
// the mark covers (100..146, 100..141), the text (147..183, 103..126).
class WKCheckBoxTest : public testing::Test {
protected:
    WKCheckBoxTest()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");
        WKTouchDispatcher::registerTouchDispatcher(harness_.scene());
        recorder_ = EventRecorder::create();
    }

    // The recorder listens from the start, so a test can also prove that nothing was sent. A
    // failed create gives null, which the tests check first.
    WKCheckBox* place(bool showsBg)
    {
        WKCheckBox* box = WKCheckBox::create("普通", showsBg);
        if (!box) return nullptr;
        box->setPosition(engine::Point(100, 100));
        harness_.scene()->addChild(box);
        recorder_->listenTo(box);
        harness_.drain();  // the scene holds the only count
        return box;
    }


    support::Harness harness_;
    engine::Ref<EventRecorder> recorder_;
};

TEST_F(WKCheckBoxTest, NewBoxIsUncheckedWithTheUncheckedPictureAndNoHighlight)
{
    WKCheckBox* box = place(true);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->getContentSize(), engine::Size(400, 40));
    EXPECT_EQ(box->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_THAT(shownPicture(box->getCheckButton()), testing::EndsWith("general/checkbox_unchecked.png"));
    EXPECT_EQ(box->getCheckButton()->getContentSize(), engine::Size(46, 41));
    EXPECT_EQ(box->getContentLabel()->getPosition(), engine::Point(47, 3));
    EXPECT_EQ(box->getContentLabel()->getFontSize(), 18);
    EXPECT_EQ(highlightCount(box), 0);
}

// The hook reads the state during the event: true and then false shows that the box has already
// flipped when its listeners are told.
TEST_F(WKCheckBoxTest, TwoTapsOnTheMarkFlipTwiceWithTheSoundAndAnEventEach)
{
    WKCheckBox* box = place(false);
    ASSERT_NE(box, nullptr);
    std::vector<bool> seen;
    recorder_->inside = [&](engine::Object*) { seen.push_back(box->isChecked()); };

    tap(harness_, 120, 120);
    EXPECT_TRUE(box->isChecked());
    EXPECT_THAT(shownPicture(box->getCheckButton()), testing::EndsWith("general/checkbox_checked.png"));
    tap(harness_, 120, 120);

    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->getCheckButton()->isSelected());
    EXPECT_THAT(recorder_->events, ElementsAre(kValueChanged, kValueChanged));
    EXPECT_THAT(seen, ElementsAre(true, false));
    EXPECT_THAT(playedEffects(), ElementsAre(kTap, kTap));
}

TEST_F(WKCheckBoxTest, TappingTheTextTogglesLikeTheMark)
{
    WKCheckBox* box = place(false);
    ASSERT_NE(box, nullptr);
    tap(harness_, 165, 115);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->getCheckButton()->isSelected());
    EXPECT_THAT(recorder_->events, ElementsAre(kValueChanged));
}

// The box spans x 100 to 500, but only its two buttons take taps, and the text ends at 183.
TEST_F(WKCheckBoxTest, TouchOutsideBothButtonsChangesNothing)
{
    WKCheckBox* box = place(false);
    ASSERT_NE(box, nullptr);
    tap(harness_, 350, 120);  // inside the box's 400 x 40, right of the text
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(recorder_->events.empty());
}

TEST_F(WKCheckBoxTest, SetCheckedIsSilentAndMakesNoHighlightWithoutTheBackgroundOption)
{
    WKCheckBox* box = place(false);
    ASSERT_NE(box, nullptr);
    box->setChecked(true);
    EXPECT_TRUE(box->isChecked());
    EXPECT_THAT(shownPicture(box->getCheckButton()), testing::EndsWith("general/checkbox_checked.png"));
    EXPECT_TRUE(recorder_->events.empty());
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(highlightCount(box), 0);
}

// The highlight is made at the first check and afterwards only hidden or shown, so the pointer
// taken here stays valid and the count stays 1, also when setChecked brings it back.
TEST_F(WKCheckBoxTest, HighlightIsMadeOnceThenHiddenAndShownAgain)
{
    WKCheckBox* box = place(true);
    ASSERT_NE(box, nullptr);

    tap(harness_, 120, 120);
    ASSERT_EQ(highlightCount(box), 1);
    engine::Node* highlight = box->getChildByTag(WKCheckBox::kHighlightTag);
    EXPECT_TRUE(highlight->isVisible());
    EXPECT_EQ(highlight->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(highlight->getPosition(), engine::Point(10, 0));

    tap(harness_, 120, 120);
    EXPECT_FALSE(highlight->isVisible());
    box->setChecked(true);
    EXPECT_TRUE(highlight->isVisible());
    EXPECT_EQ(highlightCount(box), 1);
}

// Eight glyphs of 18 make 144, so the text now runs from 147 to 291. The tap at 280 hits it, while
// the old text ended at 183.
TEST_F(WKCheckBoxTest, LongerTextWidensTheTapArea)
{
    WKCheckBox* box = place(false);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLabelButton()->getContentSize(), engine::Size(36, 23));  // two 18-wide glyphs

    box->setText(std::string("花费金币连续强攻"));
    EXPECT_EQ(box->getLabelButton()->getContentSize(), engine::Size(144, 23));
    tap(harness_, 280, 115);  // beyond the old text, inside the new one
    EXPECT_TRUE(box->isChecked());
}

TEST_F(WKCheckBoxTest, TextSettersAcceptEveryForm)
{
    WKCheckBox* box = place(false);
    ASSERT_NE(box, nullptr);
    box->setText("军功");
    EXPECT_EQ(box->getContentLabel()->getString(), "军功");
    box->setText(engine::String::create("仅精英时间参战"));
    EXPECT_EQ(box->getContentLabel()->getString(), "仅精英时间参战");
    EXPECT_EQ(box->getLabelButton()->getContentSize(), engine::Size(126, 23));
    // The cast selects the engine::String overload, since a bare nullptr would fit the plain
    // character pointer as well. Null clears the text.
    box->setText(static_cast<engine::String*>(nullptr));
    EXPECT_EQ(box->getContentLabel()->getString(), "");
}

// The number 7 sets neither the text nor the state. Only the tap area is measured again, four
// glyphs of 18 making 72.
TEST_F(WKCheckBoxTest, IntegerReloadOnlyRefitsTheTapArea)
{
    WKCheckBox* box = place(false);
    ASSERT_NE(box, nullptr);
    box->getContentLabel()->setString("黑市黑市");  // the label changed behind the box's back
    box->reloadData(7);
    EXPECT_EQ(box->getContentLabel()->getString(), "黑市黑市");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->getLabelButton()->getContentSize(), engine::Size(72, 23));
}

// A reload tests the stored condition against the dictionary: vip 2 fails ">=3" and hides the box,
// vip 5 shows it again.
TEST_F(WKCheckBoxTest, DictionaryReloadAppliesTheShowCondition)
{
    WKCheckBox* box = place(false);
    ASSERT_NE(box, nullptr);
    box->setShowWhenConditionsFromString("vip>=3");
    engine::Dictionary* low = engine::JsonConverter::sharedConverter()->dictionaryFrom(R"({"vip": "2"})");
    box->reloadData(low);
    EXPECT_FALSE(box->isVisible());
    engine::Dictionary* high = engine::JsonConverter::sharedConverter()->dictionaryFrom(R"({"vip": "5"})");
    box->reloadData(high);
    EXPECT_TRUE(box->isVisible());
}

// Taps are gated by the buttons' own enabled state, not by the box's. The first tap flips the
// disabled box; the second, on a disabled mark, does nothing, so one event remains.
TEST_F(WKCheckBoxTest, DisabledBoxStillTakesTapsWhileItsButtonsAreEnabled)
{
    WKCheckBox* box = place(false);
    ASSERT_NE(box, nullptr);
    box->setEnabled(false);
    tap(harness_, 120, 120);
    EXPECT_TRUE(box->isChecked());

    box->getCheckButton()->setEnabled(false);
    tap(harness_, 120, 120);
    EXPECT_TRUE(box->isChecked());
    EXPECT_THAT(recorder_->events, ElementsAre(kValueChanged));
}

// The scene holds the only count, so removing the box here could free it while it is still sending
// its event. The frame afterwards gives anything left behind a chance to run.
TEST_F(WKCheckBoxTest, OwnerMayRemoveTheBoxInsideTheEvent)
{
    WKCheckBox* box = place(true);
    ASSERT_NE(box, nullptr);
    recorder_->inside = [](engine::Object* sender) {
        static_cast<engine::Node*>(sender)->removeFromParentAndCleanup(true);
    };
    tap(harness_, 120, 120);
    harness_.stepFrame();
    EXPECT_TRUE(harness_.scene()->getChildren().empty());
    EXPECT_THAT(recorder_->events, ElementsAre(kValueChanged));
}

TEST_F(WKCheckBoxTest, MissingPicturesStillGiveAWorkingBox)
{
    // Clears the path set by the fixture before the box is made, so that no picture is found. The
    // mark must still take taps at its usual place, and the highlight is left out with a log entry
    // instead of being added empty.
    engine::FileUtils::sharedFileUtils()->setSearchPaths({});
    WKCheckBox* box = place(true);
    ASSERT_NE(box, nullptr);
    tap(harness_, 120, 120);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(highlightCount(box), 0);
    EXPECT_TRUE(harness_.logged("check box: picture did not load (general/checkbox_checked_di.png)"));
}

}  // namespace
