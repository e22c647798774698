/*
 * Loads three check buttons from a layout file, drives them with simulated taps and page reloads,
 * and checks what they show, publish, play and send. CheckButtonLayout builds the scene once for
 * each test and serves both the plain tests and the table of reload cases. A button publishes its
 * state as "1" or "0" under its name in a dictionary. That dictionary is its own after loading,
 * and becomes the page's after a reload of a button that has a key. Taps go through the touch
 * dispatcher, so it has to be registered on the scene before a test taps.
 */
#include "widgets/WKCheckButton.h"

#include "app/WKTouchDispatcher.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "widgets/WKCheckButtonLoader.h"
#include "widgets/controlEvents.h"
#include "widgets/widgetTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using widgetstest::tap;

using testing::ElementsAre;
using widgetstest::EventRecorder;
using widgetstest::playedEffects;

// Event number a toggle must send. The recorder stores raw numbers, so a change in numbering shows
// up as a failed comparison.
constexpr unsigned kValueChanged = 256;

using widgetstest::dictFromJson;

// Gives "(none)" for a null dictionary, an absent name or an entry that is not a String, which
// keeps these cases apart from an entry holding empty text.
std::string entry(engine::Dictionary* values, const char* name)
{
    auto* text = values ? dynamic_cast<engine::String*>(values->objectForKey(name)) : nullptr;
    return text ? text->getString() : std::string("(none)");
}

// A missing picture or texture gives an empty path, so an EndsWith check fails with a message
// instead of following a null pointer.
std::string picturePath(engine::Scale9Sprite* picture)
{
    return picture && picture->getTexture() ? picture->getTexture()->getPath() : std::string();
}

// tests/fixtures/widgets/check-buttons.json read by the real reader, on the game's touch
// dispatch: the rebirth switch at (100, 100) sized by its 64 x 32 selected picture, a named
// switch without key at (300, 100), and one with neither name nor a loadable picture.
class CheckButtonLayout {
protected:
    // The search path and the loader have to be in place before the reader runs, because reading
    // the layout creates the buttons and looks up their pictures. The panel joins the scene before
    // the dispatcher is registered and the harness drained.
    CheckButtonLayout() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        library->registerNodeLoader("WKCheckButton", WKCheckButtonLoader::loader());
        EXPECT_TRUE(layouts_.write("switches", support::readFile(support::Harness::fixtureRoot() +
                                                                 "widgets/check-buttons.json")));
        engine::LayoutReader reader(library);
        panel_ = reader.readNodeGraphFromFile("switches");
        if (panel_) harness_.scene()->addChild(panel_);
        WKTouchDispatcher::registerTouchDispatcher(harness_.scene());
        harness_.drain();
    }

    // Picks a child by its order in the layout file, so reordering the fixture changes which
    // button a test gets. Returns null when the panel did not load, the index is too high or the
    // child is of another type.
    WKCheckButton* button(unsigned index) const
    {
        if (!panel_ || panel_->getChildrenCount() <= index) return nullptr;
        return dynamic_cast<WKCheckButton*>(panel_->getChildren()[index]);
    }
    WKCheckButton* rebirth() const { return button(0); }
    WKCheckButton* elite() const { return button(1); }
    WKCheckButton* nameless() const { return button(2); }


    // The order of these members matters: layouts_ is constructed from harness_, and destruction
    // runs backwards, so panel_ drops its reference while the harness still exists.
    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::Ref<engine::Node> panel_;
};

// CheckButtonLayout does not derive from testing::Test itself, which lets it be combined with Test
// here and with TestWithParam further down without a second Test base.
class WKCheckButtonTest : public CheckButtonLayout, public testing::Test {};

TEST_F(WKCheckButtonTest, LayoutSetsPicturesSchemeAndIntegersAndIgnoresTheBackgroundFrames)
{
    WKCheckButton* check = rebirth();
    ASSERT_NE(check, nullptr);
    EXPECT_THAT(picturePath(check->getBackgroundSpriteForState(engine::kControlStateNormal)),
                testing::EndsWith("controls/toggle_off.png"));
    EXPECT_THAT(picturePath(check->getBackgroundSpriteForState(engine::kControlStateSelected)),
                testing::EndsWith("controls/toggle_on.png"));
    // No picture of its own for these states: the normal one, not the layout's frames.
    EXPECT_THAT(picturePath(check->getBackgroundSpriteForState(engine::kControlStateHighlighted)),
                testing::EndsWith("controls/toggle_off.png"));
    EXPECT_THAT(picturePath(check->getBackgroundSpriteForState(engine::kControlStateDisabled)),
                testing::EndsWith("controls/toggle_off.png"));
    EXPECT_EQ(check->getPreferredSize(), engine::Size(64, 32));
    EXPECT_EQ(check->getScheme(), 1);
    EXPECT_EQ(check->getBtnScheme(), WKButtonSchemeNone);
    EXPECT_EQ(check->getTag(), 7);
    EXPECT_EQ(check->getFloatingMessageScheme(), 4);
    EXPECT_EQ(check->getKey(), "general.auto");
}

// Right after loading, the published value is "1" although the button is shown off. The two agree
// again after a tap or a keyed reload.
TEST_F(WKCheckButtonTest, LoadedNamedButtonPublishesOneWhileShownOff)
{
    ASSERT_NE(rebirth(), nullptr);
    EXPECT_FALSE(rebirth()->isSelected());
    EXPECT_EQ(entry(rebirth()->getDictValue(), "autoRebirth"), "1");
    EXPECT_EQ(entry(elite()->getDictValue(), "onlyElite"), "1");
}

// The entry is already "1" from loading, so the first tap cannot prove that anything was written.
// The second tap does, by changing it to "0".
TEST_F(WKCheckButtonTest, TapsFlipPublishSoundAndSendValueChanged)
{
    WKCheckButton* check = elite();
    ASSERT_NE(check, nullptr);
    engine::Ref<EventRecorder> recorder = EventRecorder::create();
    recorder->listenTo(check);

    tap(harness_, 330, 115);
    EXPECT_TRUE(check->isSelected());
    EXPECT_EQ(entry(check->getDictValue(), "onlyElite"), "1");
    tap(harness_, 330, 115);
    EXPECT_FALSE(check->isSelected());
    EXPECT_EQ(entry(check->getDictValue(), "onlyElite"), "0");

    EXPECT_THAT(recorder->events, ElementsAre(kValueChanged, kValueChanged));
    EXPECT_THAT(playedEffects(), ElementsAre("music/anniu.mp3", "music/anniu.mp3"));
}

// The state is read from the key path general.auto, but written at the top level of the page under
// the button's name, autoRebirth. The page starts the button on, so one tap must leave "0" there.
TEST_F(WKCheckButtonTest, RebirthSchemeTurnsOffASelectedButton)
{
    WKCheckButton* check = rebirth();
    ASSERT_NE(check, nullptr);
    engine::Ref<engine::Dictionary> page = dictFromJson(R"({"general": {"auto": "1"}})");
    check->reloadData(page);
    tap(harness_, 130, 115);
    EXPECT_FALSE(check->isSelected());
    EXPECT_EQ(entry(page, "autoRebirth"), "0");
}

TEST_F(WKCheckButtonTest, AfterAReloadTapsWriteIntoThePageData)
{
    WKCheckButton* check = rebirth();
    ASSERT_NE(check, nullptr);
    // Held by a Ref because the reload makes the button switch to the page's dictionary, and the
    // old one is still read at the end.
    engine::Ref<engine::Dictionary> initial = check->getDictValue();
    engine::Ref<engine::Dictionary> page = dictFromJson(R"({"general": {"auto": "0"}})");
    check->reloadData(page);
    tap(harness_, 130, 115);
    EXPECT_EQ(check->getDictValue(), page.get());
    EXPECT_EQ(entry(page, "autoRebirth"), "1");
    EXPECT_EQ(entry(initial, "autoRebirth"), "1");  // as the loader left it
}

// The page holds both the button's name and another button's key entry as bait. With no key of its
// own the button must use neither, and must keep its first dictionary.
TEST_F(WKCheckButtonTest, ButtonWithoutKeyIgnoresReloads)
{
    WKCheckButton* check = elite();
    ASSERT_NE(check, nullptr);
    engine::Ref<engine::Dictionary> initial = check->getDictValue();
    check->reloadData(dictFromJson(R"({"onlyElite": "0", "auto": "1"})"));
    EXPECT_EQ(check->getDictValue(), initial.get());
    EXPECT_FALSE(check->isSelected());
}

TEST_F(WKCheckButtonTest, ButtonWithoutNameTogglesAndSendsButPublishesNothing)
{
    WKCheckButton* check = nameless();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(harness_.logged("check button: picture did not load (controls/missing.png)"));
    // The picture did not load and so gives the button no size. The explicit 50 x 50 gives the tap
    // an area to hit.
    check->setPreferredSize(engine::Size(50, 50));
    engine::Ref<EventRecorder> recorder = EventRecorder::create();
    recorder->listenTo(check);
    tap(harness_, 520, 120);
    EXPECT_TRUE(check->isSelected());
    EXPECT_THAT(recorder->events, ElementsAre(kValueChanged));
    EXPECT_EQ(check->getDictValue()->count(), 0u);
}

TEST_F(WKCheckButtonTest, TargetMayRemoveTheButtonInsideTheEvent)
{
    WKCheckButton* check = rebirth();
    ASSERT_NE(check, nullptr);
    engine::Ref<EventRecorder> recorder = EventRecorder::create();
    recorder->listenTo(check);
    // Removes the sender while it is still sending. The removal may destroy the button, so the
    // test does not touch check after the tap and looks at the panel instead, which goes from
    // three children to two.
    recorder->inside = [](engine::Object* sender) {
        static_cast<engine::Node*>(sender)->removeFromParentAndCleanup(true);
    };
    tap(harness_, 130, 115);
    EXPECT_THAT(recorder->events, ElementsAre(kValueChanged));
    EXPECT_EQ(panel_->getChildrenCount(), 2u);
}

// One page and the state it must lead to. The name becomes part of the test's name, so it has to
// be unique and made of letters, digits or underscores.
struct ReloadCase {
    const char* name;
    const char* page;
    bool selected;
};

// Absent, empty, "0" and "false" mean off, while other text such as "yes" means on.
const ReloadCase kReloadCases[] = {
    {"One", R"({"general": {"auto": "1"}})", true},
    {"AnyOtherText", R"({"general": {"auto": "yes"}})", true},
    {"Zero", R"({"general": {"auto": "0"}})", false},
    {"False", R"({"general": {"auto": "false"}})", false},
    {"Empty", R"({"general": {"auto": ""}})", false},
    {"NoEntry", R"({"general": {}})", false},
    {"PathLeadsNowhere", R"({"level": "3"})", false},
};

class WKCheckButtonReloadTest : public CheckButtonLayout, public testing::TestWithParam<ReloadCase> {};

TEST_P(WKCheckButtonReloadTest, StateComesFromTheKeyAndIsWrittenIntoTheReply)
{
    WKCheckButton* check = rebirth();
    ASSERT_NE(check, nullptr);
    // Starts from the opposite state, so a reload that did nothing would fail in every row.
    check->setSelected(!GetParam().selected);
    engine::Ref<engine::Dictionary> page = dictFromJson(GetParam().page);
    check->reloadData(page);
    EXPECT_EQ(check->isSelected(), GetParam().selected);
    // The state is written even when the page had no entry to read: {"level": "3"} gains
    // autoRebirth "0".
    EXPECT_EQ(entry(page, "autoRebirth"), GetParam().selected ? "1" : "0");
    EXPECT_EQ(check->getDictValue(), page.get());
    EXPECT_TRUE(playedEffects().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, WKCheckButtonReloadTest, testing::ValuesIn(kReloadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
