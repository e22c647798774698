/*
 * Checks a button from its layout properties to the events it passes on. Most interaction tests
 * load a small panel with a hold-to-repeat button, a text field and a conditional button, then
 * send touches or events and read what a listener recorded. Before a tap gets through, the
 * button's scheme looks up sibling inputs by tag and drops the tap when one is blank.
 * Parameterised tests cover the schemes and the factory functions, and others cover title
 * placement and a button that is destroyed by its own action.
 */
#include "framework/WKButton.h"

#include "framework/WKPanelLayer.h"
#include "framework/WKButtonLoader.h"
#include "framework/WKTextField.h"
#include "framework/WKTextFieldLoader.h"
#include "framework/frameworkTestSupport.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/shellHooks.h"
#include "tutorial/WKGuideManager.h"
#include "framework/CursorTextField.h"
#include "framework/WKEditBox.h"
#include "framework/WKLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using frameworktest::dictFromJson;

// Records the events its button sends; can remove the button from the scene in its action.
class Listener : public engine::Object {
public:
    // The event is recorded before the removal, because removing the sender may destroy it;
    // nothing here touches the sender after that.
    void onEvent(engine::Object* sender, unsigned event)
    {
        events.push_back(event);
        if (removeSender) static_cast<engine::Node*>(sender)->removeFromParentAndCleanup(true);
    }
    // Callers narrow the mask when other events would only blur the result, as the tutorial test
    // does with the touch down.
    void listenTo(engine::Control* control, unsigned mask = 0x1FF)
    {
        control->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&Listener::onEvent),
                                                     mask);
    }
    std::vector<unsigned> events;
    bool removeSender = false;
};

// Loads the panel into the scene for each test. The loaders have to be registered and the layout
// written before the reader runs, since the reader looks both up by name.
class WKButtonTest : public testing::Test {
protected:
    WKButtonTest() : layouts_(harness_), listener_(new Listener())
    {
        listener_->release();  // the fixture's Ref holds the only count
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        library->registerNodeLoader("WKButton", WKButtonLoader::loader());
        library->registerNodeLoader("WKTextField", WKTextFieldLoader::loader());
        // EXPECT rather than ASSERT: the fatal macros return from the function, which a
        // constructor does not allow. A panel that fails to load leaves panel_ null, and the
        // accessors then give null too.
        EXPECT_TRUE(
            layouts_.write("panel", support::readFile(support::Harness::fixtureRoot() + "framework/button-panel.json")));
        engine::LayoutReader reader(library);
        panel_ = reader.readNodeGraphFromFile("panel");
        if (panel_) harness_.scene()->addChild(panel_);
    }

    // The three accessors go by position in the layout, so the order of children in
    // button-panel.json matters. The cast gives null when another type stands at that place.
    WKButton* levy() const { return panel_ ? dynamic_cast<WKButton*>(panel_->getChildren()[0]) : nullptr; }
    WKTextField* field() const { return panel_ ? dynamic_cast<WKTextField*>(panel_->getChildren()[1]) : nullptr; }
    WKButton* conditional() const { return panel_ ? dynamic_cast<WKButton*>(panel_->getChildren()[2]) : nullptr; }

    // A whole tap at the middle of the levy button (at 100, 100, size 100 x 50).
    void tapLevy()
    {
        harness_.touchBegan(1, 150, 125);
        harness_.touchEnded(1, 150, 125);
    }

    // Order matters: layouts_ is built from harness_, and members are destroyed in reverse, so the
    // panel and the listener let go of their nodes while the harness still stands.
    support::Harness harness_;
    support::ShellHooks shellHooks_;
    support::LayoutFixture layouts_;
    engine::Ref<Listener> listener_;
    engine::Ref<engine::Node> panel_;
};

TEST_F(WKButtonTest, LayoutPropertiesReachTheButtonAndItsBindingPart)
{
    WKButton* button = levy();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getBtnScheme(), 102);
    EXPECT_EQ(button->getContinue(), 1);
    EXPECT_EQ(button->getContinueKeep(), 1);
    ASSERT_NE(button->getBtnImageFile(), nullptr);
    EXPECT_EQ(button->getBtnImageFile()->getString(), "zhengshou.png");
    ASSERT_NE(button->getBtnName(), nullptr);
    EXPECT_EQ(button->getBtnName()->getString(), "征收");
    ASSERT_NE(button->getContinueKeepExArray(), nullptr);
    EXPECT_EQ(button->getContinueKeepExArray()->count(), 2u);
    EXPECT_EQ(button->getFloatingMessageScheme(), 3) << "button loaders offer integers to the binding part";
    // The cast selects the name kept by the binding part, WKControlConfig, which is the one the
    // layout sets here.
    EXPECT_EQ(static_cast<WKControlConfig*>(button)->getName(), "levy");
    EXPECT_EQ(button->getCommandSubmodule(), "levy");
    EXPECT_FALSE(button->getFirstReload());
    EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "征收");
    EXPECT_EQ(button->getTag(), 5);
    EXPECT_EQ(button->getContentSize(), engine::Size(100, 50));
}

TEST_F(WKButtonTest, NewButtonHasAnEmptyTitleAndNoZoom)
{
    WKButton* button = WKButton::create();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "");
    EXPECT_FLOAT_EQ(button->getTitleTTFSizeForState(engine::kControlStateNormal), 15);
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_EQ(button->getBtnScheme(), 100);
    EXPECT_EQ(button->getTag(), -1);
}

TEST_F(WKButtonTest, ConditionsHideAndDisableUntilTheDataDecides)
{
    WKButton* button = conditional();
    ASSERT_NE(button, nullptr);
    // Loading the layout already hides and disables the button; reloadData with level 12 and gold
    // 150 is what turns both round. The numbers arrive as strings, as in the JSON here.
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    engine::Dictionary* data = dictFromJson(R"({"level":"12","gold":"150"})");
    button->reloadData(data);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->getDictValue(), data);
}

TEST_F(WKButtonTest, ClearedConditionsDoNotHideOrDisableTheButton)
{
    WKButton* button = WKButton::create();
    // Null means that there is no condition, which differs from a condition still waiting for
    // data: the button stays visible and enabled.
    button->setShowConditions(nullptr);
    button->setEnableConditions(nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(WKButtonTest, EmptyExistsListDoesNotHideTheButton)
{
    WKButton* button = WKButton::create();
    // An empty list names no key to wait for. With "reward" there is a key but no data yet, so the
    // button hides.
    button->setShowWhenExistsKey("");
    EXPECT_TRUE(button->isVisible());
    button->setShowWhenExistsKey("reward");
    EXPECT_FALSE(button->isVisible());
}

TEST_F(WKButtonTest, DragInsideNeverReachesTheTargets)
{
    WKButton* button = WKButton::create();
    listener_->listenTo(button);
    // Two event bits go out in one call. The listener gets them as separate events, and the drag
    // inside is filtered out while the drag exit passes.
    button->sendActionsForControlEvents(engine::kControlEventTouchDragInside | engine::kControlEventTouchDragExit);
    EXPECT_THAT(listener_->events, testing::ElementsAre(engine::kControlEventTouchDragExit));
}

TEST_F(WKButtonTest, CancelledTouchIsATapWhileTheTutorialWaits)
{
    WKButton* button = WKButton::create();
    listener_->listenTo(button);
    button->sendActionsForControlEvents(engine::kControlEventTouchCancel);
    // The same cancel is sent before and after the switch, so the list shows the pair: first a
    // plain cancel, then a touch up inside, which targets treat as a tap.
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    button->sendActionsForControlEvents(engine::kControlEventTouchCancel);
    EXPECT_THAT(listener_->events,
                testing::ElementsAre(engine::kControlEventTouchCancel, engine::kControlEventTouchUpInside));
}

TEST_F(WKButtonTest, HoldToRepeatButtonTakesNoTouchDownButTapsAsUsual)
{
    ASSERT_NE(levy(), nullptr);
    // The levy button uses scheme 102, so without text in the field the tap would be dropped and
    // the list would be empty for another reason. With text, the missing touch down can be put
    // down to the hold-to-repeat setting.
    field()->getTextField()->setString("入团");
    listener_->listenTo(levy());
    tapLevy();
    EXPECT_THAT(listener_->events, testing::ElementsAre(engine::kControlEventTouchUpInside));
}

TEST_F(WKButtonTest, TouchDownOfAHoldToRepeatButtonPassesWhileTheTutorialWaits)
{
    ASSERT_NE(levy(), nullptr);
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    // Listening for the touch down alone keeps the release out of the result; the field is left as
    // loaded, so whether the release passes is not settled here.
    listener_->listenTo(levy(), engine::kControlEventTouchDown);
    tapLevy();
    EXPECT_THAT(listener_->events, testing::ElementsAre(engine::kControlEventTouchDown));
}

TEST_F(WKButtonTest, BlankInputDropsTheTap)
{
    ASSERT_NE(levy(), nullptr);
    // Spaces and tabs count as blank. The release then sends nothing, and the scheme's message
    // goes to the log because no alert layer is set.
    field()->getTextField()->setString(" \t ");
    listener_->listenTo(levy());
    tapLevy();
    EXPECT_TRUE(listener_->events.empty());
    EXPECT_TRUE(harness_.logged("请输入申请信息。"));
}

TEST_F(WKButtonTest, TrimmedInputIsWhatTheFieldPosts)
{
    ASSERT_NE(levy(), nullptr);
    field()->getTextField()->setString("  请求入团 ");
    listener_->listenTo(levy());
    tapLevy();
    // One event, the touch up inside, as the touch down is held back. The check has also stored
    // the trimmed text as the field's value, so the two leading spaces and the trailing one are
    // gone.
    EXPECT_EQ(listener_->events.size(), 1u);
    ASSERT_NE(static_cast<WKControlConfig*>(field())->getStringValue(), nullptr);
    EXPECT_EQ(static_cast<WKControlConfig*>(field())->getStringValue()->getString(), "请求入团");
}

struct SchemeCase {
    const char* name;
    int scheme;
    // Tag given to the one text field in the parent. A scheme that looks for another tag does not
    // find it, and a missing input passes the check.
    int fieldTag;
    const char* typed;
    bool passes;
};

// Schemes 102, 103 and 104 read the field tagged 100, while 100 and the unknown 7 read nothing. So
// scheme 104 fails on "\n" under tag 100 but passes with an empty field under tag 101.
const SchemeCase kSchemeCases[] = {
    {"NoSchemeChecksNothing", 100, 100, "", true},
    {"UnknownSchemeChecksNothing", 7, 100, "", true},
    {"ApplicationBlank", 102, 100, "  ", false},
    {"DeclarationBlank", 103, 100, "", false},
    {"DeclarationTyped", 103, 100, "同生共死", true},
    {"MessageBlank", 104, 100, "\n", false},
    {"FieldUnderAnotherTagIsMissingAndPasses", 104, 101, "", true},
    {"LegionFoundWithoutEditBoxPasses", 101, 101, "", true},
};

class WKButtonSchemeTest : public testing::TestWithParam<SchemeCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

TEST_P(WKButtonSchemeTest, BlankInputsOfTheSchemeFailTheCheck)
{
    engine::Node* parent = engine::Node::create();
    WKButton* button = WKButton::create();
    button->setBtnScheme(GetParam().scheme);
    WKTextField* field = WKTextField::create();
    field->getTextField()->setString(GetParam().typed);
    // The field and the button must share a parent, because dealScheme searches the button's
    // siblings by tag.
    parent->addChild(field, 0, GetParam().fieldTag);
    parent->addChild(button);
    EXPECT_EQ(button->dealScheme(), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Schemes, WKButtonSchemeTest, testing::ValuesIn(kSchemeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Scheme 101: the legion name in the game's edit box tagged 100, the declaration in the text
// field tagged 101. An engine edit box in the name's place is not the game's input.
struct LegionFoundCase {
    const char* name;
    // Chooses what stands under tag 100: the game's WKEditBox around an engine edit box, or the
    // bare engine edit box.
    bool gameEditBox;
    const char* legionName;
    const char* declaration;
    bool passes;
};

// With the game's box in place, one blank input is enough to fail. In the last row both inputs are
// empty and the check still passes, because the name's input counts as missing.
const LegionFoundCase kLegionFoundCases[] = {
    {"BothTypedPass", true, " 虎豹骑 ", "同生共死", true},
    {"BlankNameFails", true, "  ", "同生共死", false},
    {"BlankDeclarationFails", true, "虎豹骑", "", false},
    {"EngineEditBoxCountsAsMissingAndPasses", false, "", "", true},
};

class WKButtonLegionFoundTest : public testing::TestWithParam<LegionFoundCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

TEST_P(WKButtonLegionFoundTest, ReadsTheGameEditBoxBesideTheTextField)
{
    const LegionFoundCase& row = GetParam();
    engine::Node* parent = engine::Node::create();
    engine::EditBox* inner = engine::EditBox::create(engine::Size(200, 40), engine::Scale9Sprite::create());
    ASSERT_NE(inner, nullptr);
    inner->setText(row.legionName);
    WKEditBox* box = WKEditBox::create();
    // Only one of the two goes into the parent, under the same tag, so the type of the node is
    // what differs for the scheme.
    if (row.gameEditBox) {
        box->setEditBox(inner);
        parent->addChild(box, 0, 100);
    } else {
        parent->addChild(inner, 0, 100);
    }
    WKTextField* field = WKTextField::create();
    field->getTextField()->setTextString(row.declaration);
    parent->addChild(field, 0, 101);
    WKButton* button = WKButton::create();
    button->setBtnScheme(101);
    parent->addChild(button);

    EXPECT_EQ(button->dealScheme(), row.passes);
    // A passing check stores the trimmed name on the box, " 虎豹骑 " becoming "虎豹骑". With the bare
    // engine edit box the game box is not in the parent and has nothing stored to compare.
    if (row.passes && row.gameEditBox) {
        ASSERT_NE(static_cast<WKControlConfig*>(box)->getStringValue(), nullptr);
        EXPECT_EQ(static_cast<WKControlConfig*>(box)->getStringValue()->getString(), "虎豹骑");
    }
    if (!row.passes) {
        EXPECT_TRUE(harness_.logged("主公，请输入一个霸气的军团名称和宣言。"));
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, WKButtonLegionFoundTest, testing::ValuesIn(kLegionFoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKButtonTest, BlankInputShowsTheSchemeMessageInAnAlert)
{
    WKPanelLayer* alertLayer = WKPanelLayer::create(engine::Rect(0, 0, 960, 640));
    harness_.scene()->addChild(alertLayer, 1);
    // With an alert layer set, the scheme's message becomes a panel on it. The layer needs a place
    // in the scene above the rest, hence z-order 1.
    WKAlertPanel::setAlertLayer(alertLayer);
    engine::Node* parent = engine::Node::create();
    WKButton* button = WKButton::create();
    button->setBtnScheme(102);
    parent->addChild(WKTextField::create(), 0, 100);
    parent->addChild(button);

    EXPECT_FALSE(button->dealScheme());
    // The alert layer is static state shared between tests. It is cleared before the ASSERT lines,
    // because a failed one returns at once and would leave the pointer to a layer that goes away
    // with this test.
    WKAlertPanel::setAlertLayer(nullptr);

    ASSERT_EQ(alertLayer->getChildrenCount(), 2u) << "the alert and the layer's own button";
    auto* alert = dynamic_cast<WKAlertPanel*>(alertLayer->getChildren().back());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTextLabel()->getString(), "请输入申请信息。");
}

TEST_F(WKButtonTest, GameLabelTitleStandsOnTheMiddleLine)
{
    WKButton* button = WKButton::create();
    // The label has to be in place before the title text, so that the text goes into the game's
    // label and not into a default engine one.
    button->setTitleLabelForState(WKLabel::create("征收", "Helvetica", 20), engine::kControlStateNormal);
    button->setTitleForState("征收", engine::kControlStateNormal);
    button->setPreferredSize(engine::Size(100, 50));
    button->needsLayout();

    engine::Node* title = button->getTitleLabelForState(engine::kControlStateNormal);
    // Anchor (0, 0) makes the position the label's lower left corner: the text starts at half the
    // height instead of being centred on it. The engine label in the next test sits at (50, 25).
    EXPECT_EQ(title->getAnchorPoint(), engine::Point(0, 0));
    // Two wide glyphs of size 20 measure 40: (100 - 40) / 2 from the left, half the height up.
    EXPECT_EQ(title->getPosition(), engine::Point(30, 25));
}

TEST_F(WKButtonTest, EngineLabelTitleKeepsTheEnginePlacement)
{
    WKButton* button = WKButton::create();
    button->setTitleForState("征收", engine::kControlStateNormal);
    button->setPreferredSize(engine::Size(100, 50));
    button->needsLayout();
    EXPECT_EQ(button->getTitleLabelForState(engine::kControlStateNormal)->getPosition(), engine::Point(50, 25));
}

TEST_F(WKButtonTest, SchemeWithoutParentPasses)
{
    // Without a parent there are no siblings to search, so scheme 102 finds no input and passes,
    // just as it does when the tag is absent.
    WKButton* button = WKButton::create();
    button->setBtnScheme(102);
    EXPECT_TRUE(button->dealScheme());
}

TEST_F(WKButtonTest, ButtonRemovedByItsOwnActionIsNotTouchedAfterwards)
{
    // The holder is kept by a Ref so that it outlives the drain below; the button is not, which is
    // the point of the test.
    engine::Ref<engine::Node> holder = engine::Node::create();
    WKButton* button = WKButton::create();
    holder->addChild(button);
    harness_.drain();  // the holder's child list is the button's only owner now
    listener_->listenTo(button);
    listener_->removeSender = true;
    // Two events in one call: the first one's action removes the button and so destroys it. The
    // sending loop has to stop there; going on to the touch up outside would use freed memory.
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside | engine::kControlEventTouchUpOutside);
    EXPECT_THAT(listener_->events, testing::ElementsAre(engine::kControlEventTouchUpInside));
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

struct FactoryCase {
    const char* name;
    // Each factory is a static function that takes the info dictionary, so the rows can hold plain
    // function pointers.
    WKButton* (*factory)(engine::Dictionary*);
    engine::Size preferred;
};

const FactoryCase kFactoryCases[] = {
    {"Red", &WKButton::createRedButtonWithInfo, {142, 57}},
    {"Green", &WKButton::createGreenButtonWithInfo, {142, 57}},
    {"Purple", &WKButton::createPurpleButtonWithInfo, {142, 57}},
    {"Temp", &WKButton::createTempButtonWithInfo, {86, 39}},
};

class WKButtonFactoryTest : public testing::TestWithParam<FactoryCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

TEST_P(WKButtonFactoryTest, TitleComesFromTheInfoText)
{
    WKButton* button = GetParam().factory(dictFromJson(R"({"text":"确定"})"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "确定");
    EXPECT_EQ(button->getPreferredSize(), GetParam().preferred);
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(0, 0));
}

TEST_P(WKButtonFactoryTest, ButtonComesLaidOutAtItsSize)
{
    WKButton* button = GetParam().factory(dictFromJson(R"({"text":"确定"})"));
    ASSERT_NE(button, nullptr);
    const engine::Size size = GetParam().preferred;
    // The test never calls needsLayout, so the factory must have done the layout itself. For the
    // 142 x 57 buttons the title then stands at (71, 28.5), for the 86 x 39 one at (43, 19.5).
    EXPECT_EQ(button->getContentSize(), size);
    auto* title = dynamic_cast<engine::LabelTTF*>(button->getTitleLabelForState(engine::kControlStateNormal));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "确定");
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->getPosition(), engine::Point(size.width / 2, size.height / 2));
}

TEST_P(WKButtonFactoryTest, NoInfoGivesAnEmptyTitle)
{
    // Null info is allowed: the factory still returns a button, with an empty title.
    WKButton* button = GetParam().factory(nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "");
}

INSTANTIATE_TEST_SUITE_P(Factories, WKButtonFactoryTest, testing::ValuesIn(kFactoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKButtonTest, RectButtonLook)
{
    WKButton* button = WKButton::create();
    // Moved off the origin first, so that the (0, 0) checked below is the work of setupRectButton
    // and not the default.
    button->setPosition(engine::Point(5, 5));
    WKButton::setupRectButton(button);
    EXPECT_EQ(button->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(button->getPreferredSize(), engine::Size(98, 78));
}

}  // namespace
