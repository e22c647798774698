/*
 * Checks a radio group that stacks its titles as check boxes and keeps one of them ticked. Titles
 * come from setItems or from data looked up through the group's keys. Many checks compare one text
 * from layout(), which joins each box's title, position, tag and tick. Options are numbered from
 * the top down, so the last title given to setItems is option 0, and the text value is the option
 * number plus one.
 */
#include "widgets/WKRadioOptionControl.h"

#include "framework/frameworkTestSupport.h"
#include "support/EventCounter.h"
#include "support/Harness.h"
#include "widgets/WKCheckBox.h"
#include "widgets/WKValueLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

engine::Array* titles(std::initializer_list<const char*> texts)
{
    engine::Array* list = engine::Array::create();
    for (const char* text : texts) list->addObject(engine::String::create(text));
    return list;
}

class WKRadioOptionControlTest : public testing::Test {
protected:
    // Finds a box by option number, not by its place in the stack: with A, B and C, index 0 is C
    // at the top.
    WKCheckBox* option(WKRadioOptionControl* group, int index)
    {
        return dynamic_cast<WKCheckBox*>(group->getChildByIndex(index));
    }

    // "title@x,y#tag*" for each box, lowest first; "*" marks a ticked box.
    std::string layout(WKRadioOptionControl* group)
    {
        std::string text;
        for (engine::Object* object : *group->getSubviews()) {
            auto* box = static_cast<WKCheckBox*>(object);
            text += box->getContentLabel()->getString() + "@" + std::to_string(static_cast<int>(box->getPosition().x)) +
                    "," + std::to_string(static_cast<int>(box->getPosition().y)) + "#" +
                    std::to_string(box->getTag()) + (box->isChecked() ? "* " : " ");
        }
        return text;
    }

    std::string value(WKRadioOptionControl* group)
    {
        return group->getStringValue() ? group->getStringValue()->getString() : "null";
    }

    support::Harness harness_;
};

// Boxes stand 40 apart from y 0 upwards, and the tag is the option number. With three titles A
// gets 3 - 1 - 0 = 2 and C gets 0, which starts out selected with the value 1.
TEST_F(WKRadioOptionControlTest, TitlesStackUpwardsWithTheLastOneSelected)
{
    WKRadioOptionControl* group = WKRadioOptionControl::create(titles({"A", "B", "C"}), false);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(layout(group), "A@0,0#2 B@0,40#1 C@0,80#0* ");
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_EQ(value(group), "1");
    EXPECT_FALSE(group->getSwallowsTouches());
    EXPECT_EQ(option(group, 0)->getContentLabel()->getString(), "C");
}

TEST_F(WKRadioOptionControlTest, NewTitlesReuseTheBoxesAndPlaceThemAfresh)
{
    WKRadioOptionControl* group = WKRadioOptionControl::create(titles({"A", "B", "C"}), false);
    WKCheckBox* lowest = static_cast<WKCheckBox*>(group->getSubviews()->objectAtIndex(0));

    group->setItems(titles({"X", "Y"}));
    // Tags depend on how many titles there are, so reused boxes are renumbered: the box that was A
    // with tag 2 is now X with tag 1.
    EXPECT_EQ(layout(group), "X@0,0#1 Y@0,40#0* ");
    EXPECT_EQ(group->getSubviews()->objectAtIndex(0), lowest);
    EXPECT_EQ(group->getChildren().size(), 2u) << "the surplus box left the group";

    group->setItems(titles({"1", "2", "3", "4"}));
    EXPECT_EQ(layout(group), "1@0,0#3 2@0,40#2 3@0,80#1 4@0,120#0* ");

    // Null titles empty the group, yet the value stays at 1 instead of turning null.
    group->setItems(nullptr);
    EXPECT_EQ(group->getSubviews()->count(), 0u);
    EXPECT_EQ(value(group), "1");
}

TEST_F(WKRadioOptionControlTest, TapOnAnOptionSelectsItAndRaisesValueChanged)
{
    WKRadioOptionControl* group = WKRadioOptionControl::create(titles({"A", "B", "C"}), false);
    support::EventCounter* listener = new support::EventCounter();
    group->addTargetWithActionForControlEvents(
        listener, engine::selector<engine::ControlSelector>(&support::EventCounter::changed),
        engine::kControlEventValueChanged);

    option(group, 2)->checkButtonTapped(nullptr, engine::kControlEventTouchDown);

    EXPECT_EQ(layout(group), "A@0,0#2* B@0,40#1 C@0,80#0 ");
    EXPECT_EQ(group->selectedIndex(), 2);
    EXPECT_EQ(value(group), "3");
    EXPECT_EQ(listener->count, 1);

    // A second tap on the ticked box leaves the selection alone but raises the event again, so a
    // listener can be called with an unchanged value.
    option(group, 2)->checkButtonTapped(nullptr, engine::kControlEventTouchDown);
    EXPECT_TRUE(option(group, 2)->isChecked()) << "the selected option cannot be unticked";
    EXPECT_EQ(value(group), "3");
    EXPECT_EQ(listener->count, 2);
    listener->release();
}

TEST_F(WKRadioOptionControlTest, TitlesFromDataTakeTheFirstKeyAsOptionZero)
{
    WKRadioOptionControl* group = WKRadioOptionControl::create();
    // Keys run the other way from setItems: the first one is option 0 at the top. The key none
    // finds no text and takes up no place, so 10 and 50 become options 0 and 1.
    group->setKeys(titles({"price.low", "none", "price.high"}));
    group->reloadData(frameworktest::dictFromJson(R"({"price":{"low":"10","high":"50"}})"));
    EXPECT_EQ(layout(group), "50@0,0#1 10@0,40#0* ");

    group->reloadData(frameworktest::dictFromJson("{}"));
    EXPECT_EQ(group->getSubviews()->count(), 0u) << "no key found a text";

    WKRadioOptionControl* unkeyed = WKRadioOptionControl::create(titles({"A"}), false);
    // A group without keys keeps the titles it was given, whatever the data holds.
    unkeyed->reloadData(frameworktest::dictFromJson(R"({"a":"1"})"));
    EXPECT_EQ(layout(unkeyed), "A@0,0#0* ");
}

TEST_F(WKRadioOptionControlTest, LayoutSetsItemsBeforeTheBackgroundOption)
{
    frameworktest::FrameworkLayouts layouts(harness_);
    engine::Node* root = layouts.read("radio-options");
    ASSERT_NE(root, nullptr);
    auto* group = dynamic_cast<WKRadioOptionControl*>(root->getChildren().at(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(layout(group), "1@0,0#1 5@0,40#0* ");
    EXPECT_TRUE(group->getShowsBg());
    EXPECT_FALSE(option(group, 0)->getShowsBg()) << "boxes made before \"shows bg\" have no background";
    EXPECT_EQ(group->getName(), "amount");
    ASSERT_NE(group->getKeys(), nullptr);
    EXPECT_EQ(group->getKeys()->count(), 3u);

    // The two existing boxes are reused for 1 and 5, and the third title gets a new box at the
    // top. That box is option 0, the one checked next.
    group->setItems(titles({"1", "5", "10"}));
    EXPECT_TRUE(option(group, 0)->getShowsBg()) << "a box made later shows it";
}

}  // namespace
