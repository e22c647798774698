/*
 * Drives a row of mode tabs from the outside: a layout puts the bar on the scene, replies reach it
 * through the page, and window touches pick tabs. The fixture's constructor builds all of this and
 * may leave `bar_` null, so tests that read the bar assert it first. Outcomes are read from the
 * tabs' flags, the height of the picture shown, the bar's published string and the audio engine's
 * record of effects. Two tests create objects directly, to check a new bar's starting state and a
 * tab that outlives its bar.
 */
#include "generals/WKHuntingView.h"

#include "app/loaderRegistration.h"
#include "framework/WKPanelPage.h"
#include "generals/WKHuntingTabbar.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// File names are appended directly, so the closing slash has to stay.
const std::string kFixtures = "generals/hunting/";
constexpr const char* kClickSound = "music/anniu.mp3";

// The hunting page of tests/fixtures/generals/hunting/wujiangshoulie.json on the scene, its bar
// "modes" at (100, 200); the tab pictures' sizes tell which picture a tab shows: width 110 + the
// tab's index, height 50 normal, 52 highlighted or selected, 48 disabled.
class WKHuntingViewTest : public testing::Test {
protected:
    WKHuntingViewTest() : layouts_(harness_)
    {
        // The search path, the loaders and the converted layout have to be in place before the
        // page is created from that layout.
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/hunting");
        registerLayoutLoaders();
        // ASSERT macros return from the function and cannot be used in a constructor, so a failed
        // write is only recorded here and the null checks below carry the constructor through.
        EXPECT_TRUE(layouts_.write("ui/wujiangshoulie", support::readFile(support::Harness::fixtureRoot() + kFixtures +
                                                                           "wujiangshoulie.json")));
        page_ = WKPanelPage::create("ui/wujiangshoulie");
        if (page_) harness_.scene()->addChild(page_);
        // The cast gives null for a missing control and for one of another type, so a single null
        // check in a test covers both.
        bar_ = page_ ? dynamic_cast<WKHuntingView*>(page_->controlByName("modes", -1)) : nullptr;
    }

    // Goes through the page rather than the bar, so the page's own handing out of data is
    // exercised too. `page_` is not checked; a non-null `bar_` implies it.
    void reload(const std::string& reply) { page_->reloadControls(support::convertedFixture(kFixtures + reply)); }

    // Keeps child order and skips other nodes. The bar's frame sprite is a child as well, so index
    // 0 here is the first tab and not the first child.
    std::vector<WKHuntingTabbar*> tabs() const
    {
        std::vector<WKHuntingTabbar*> found;
        for (engine::Node* child : bar_->getChildren())
            if (auto* tab = dynamic_cast<WKHuntingTabbar*>(child)) found.push_back(tab);
        return found;
    }

    WKHuntingTabbar* tab(size_t index) const
    {
        const std::vector<WKHuntingTabbar*> all = tabs();
        return index < all.size() ? all[index] : nullptr;
    }

    std::vector<bool> enabled() const
    {
        std::vector<bool> flags;
        for (WKHuntingTabbar* each : tabs()) flags.push_back(each->isEnabled());
        return flags;
    }

    std::vector<bool> selected() const
    {
        std::vector<bool> flags;
        for (WKHuntingTabbar* each : tabs()) flags.push_back(each->isSelected());
        return flags;
    }

    // The height of the picture a tab shows now.
    float shownHeight(size_t index) const
    {
        // Without a tab or a picture the result is -1, which matches none of the expected heights,
        // so the comparison fails instead of reading a null pointer.
        engine::Scale9Sprite* look = tab(index) ? tab(index)->getBackgroundSprite() : nullptr;
        return look ? look->getOriginalSize().height : -1;
    }

    std::string published() const
    {
        // The "(none)" text keeps a bar that has published nothing apart from one that has
        // published tab "0".
        engine::String* value = bar_->getStringValue();
        return value ? value->getString() : "(none)";
    }

    std::vector<std::string> clicks() const
    {
        std::vector<std::string> files;
        // Lists whatever effect was played, in order and by file name, so an unexpected sound
        // breaks the comparisons as well as a missing click.
        for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects()) files.push_back(play.file);
        return files;
    }

    // A touch on the middle of tab `index`, in window coordinates (the page sits at the origin).
    void touchTab(size_t index, int id)
    {
        // The bar starts at x = 100 and the tabs stand 120 apart, so tab 2 is touched at 100 + 240
        // + 50 = 390. The y of 225 is the bar's 200 plus half a tab's height of 50.
        const float x = 100 + WKHuntingView::kTabSpacing * static_cast<float>(index) + 50;
        harness_.touchBegan(id, x, 225);
        harness_.touchEnded(id, x, 225);
    }

    // Members are built in the order they are declared, and `layouts_` takes the harness in its
    // constructor, so the harness has to stay first.
    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::Ref<WKPanelPage> page_;
    WKHuntingView* bar_ = nullptr;
};

TEST_F(WKHuntingViewTest, NewBarHasOnlyItsFrame)
{
    ASSERT_NE(bar_, nullptr) << testing::PrintToString(harness_.logLines());
    WKHuntingView* fresh = WKHuntingView::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getHuntingBar(), nullptr);
    EXPECT_EQ(fresh->getHuntingImg(), nullptr);
    EXPECT_EQ(fresh->getHeadSprite(), nullptr);
    // Starts true and is expected to be false after the first reload, during which the automatic
    // pick makes no sound.
    EXPECT_TRUE(fresh->getSoundConfine());
    EXPECT_EQ(fresh->getSoundID(), 0u);
    ASSERT_EQ(fresh->getChildren().size(), 1u);
    auto* frame = dynamic_cast<engine::Sprite*>(fresh->getChildren()[0]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), engine::Size(480, 60));
    EXPECT_EQ(frame->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(frame->getPosition(), engine::Point(0, 0));
}

TEST_F(WKHuntingViewTest, TabsStandInARowAtTheirNaturalSize)
{
    ASSERT_NE(bar_, nullptr);
    reload("four-modes.xml");
    ASSERT_EQ(tabs().size(), 4u);
    // With tabs 110 to 113 wide, a step of 120 leaves gaps of 10 down to 8, and the last tab ends
    // at 360 + 113 = 473, inside the frame's 480.
    const float xs[] = {0, 120, 240, 360};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tab(i)->getPosition(), engine::Point(xs[i], 0));
        EXPECT_EQ(tab(i)->getAnchorPoint(), engine::Point(0, 0));
        EXPECT_EQ(tab(i)->getPreferredSize(), engine::Size(110 + static_cast<float>(i), 50));
        EXPECT_EQ(tab(i)->getMarkTag(), static_cast<int>(i));
        EXPECT_EQ(tab(i)->getTarget(), bar_);
        EXPECT_NE(tab(i)->getTitle(), nullptr);
        EXPECT_EQ(tab(i)->getBackgroundSpriteForState(engine::kControlStateDisabled)->getOriginalSize(),
                  engine::Size(110 + static_cast<float>(i), 48));
    }
}

struct ModesCase {
    const char* name;
    const char* reply;
    std::vector<bool> enabled;
};

// GoogleTest finds this by argument type when it prints a parameter; without it a failure would
// show the struct's raw bytes.
void PrintTo(const ModesCase& row, std::ostream* out) { *out << row.name; }

const ModesCase kModesCases[] = {
    {"NoModes", "no-modes.xml", {false, false, false, false}},
    {"LoneMode", "one-mode.xml", {true, false, false, false}},
    {"TwoModes", "two-modes.xml", {true, true, false, false}},
    {"FourModes", "four-modes.xml", {true, true, true, true}},
};

class WKHuntingViewModesTest : public WKHuntingViewTest, public testing::WithParamInterface<ModesCase> {};

TEST_P(WKHuntingViewModesTest, OpenModesEnableTheirTabsAndTheFirstIsPickedSilently)
{
    ASSERT_NE(bar_, nullptr);
    reload(GetParam().reply);
    EXPECT_EQ(enabled(), GetParam().enabled);
    // The first tab is picked for the reply without modes too, where that tab is disabled:
    // selection and enabling are independent here.
    EXPECT_THAT(selected(), ElementsAre(true, false, false, false));
    EXPECT_EQ(bar_->getHuntingBar(), tab(0));
    EXPECT_EQ(published(), "0");
    EXPECT_TRUE(clicks().empty());
    EXPECT_FALSE(bar_->getSoundConfine());
    // Starts at 1 because tab 0 is selected, which changes the picture it shows.
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shownHeight(i), GetParam().enabled[i] ? 50 : 48);
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, WKHuntingViewModesTest, testing::ValuesIn(kModesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKHuntingViewTest, LaterReloadWithMoreModesChangesNothing)
{
    ASSERT_NE(bar_, nullptr);
    reload("two-modes.xml");
    // Moves the pick off the default tab, so that a second reload picking tab 0 again would be
    // noticed.
    touchTab(1, 1);
    reload("four-modes.xml");
    EXPECT_EQ(tabs().size(), 4u);
    EXPECT_THAT(enabled(), ElementsAre(true, true, false, false));
    EXPECT_THAT(selected(), ElementsAre(false, true, false, false));
    EXPECT_EQ(published(), "1");
}

TEST_F(WKHuntingViewTest, TappingATabSelectsItWithOneClickAndPublishesItsIndex)
{
    ASSERT_NE(bar_, nullptr);
    reload("four-modes.xml");
    touchTab(2, 1);
    EXPECT_THAT(selected(), ElementsAre(false, false, true, false));
    EXPECT_EQ(shownHeight(2), 52) << "the selected tab shows its highlighted picture";
    EXPECT_EQ(shownHeight(0), 50);
    EXPECT_EQ(published(), "2");
    EXPECT_THAT(clicks(), ElementsAre(kClickSound));
    const unsigned firstClick = bar_->getSoundID();
    // The stored id has to be that of the effect just played, since the next click uses it to stop
    // this one.
    EXPECT_EQ(firstClick, engine::AudioEngine::sharedEngine()->getPlayedEffects().back().id);

    touchTab(2, 2);
    EXPECT_THAT(clicks(), ElementsAre(kClickSound)) << "an already selected tab plays nothing";
    EXPECT_EQ(published(), "2");

    touchTab(3, 3);
    EXPECT_THAT(clicks(), ElementsAre(kClickSound, kClickSound));
    EXPECT_THAT(engine::AudioEngine::sharedEngine()->getStoppedEffects(), ElementsAre(firstClick))
        << "the last click is stopped before the next";
    EXPECT_THAT(selected(), ElementsAre(false, false, false, true));
    EXPECT_EQ(published(), "3");
}

TEST_F(WKHuntingViewTest, DisabledTabTakesNoTouch)
{
    ASSERT_NE(bar_, nullptr);
    reload("two-modes.xml");
    touchTab(3, 1);
    EXPECT_THAT(selected(), ElementsAre(true, false, false, false));
    EXPECT_EQ(published(), "0");
    EXPECT_TRUE(clicks().empty());
    EXPECT_FALSE(tab(3)->isEnabled());
}

TEST_F(WKHuntingViewTest, TabOfAGoneBarDoesNothing)
{
    engine::Ref<WKHuntingTabbar> orphan = WKHuntingTabbar::create(1);
    ASSERT_NE(orphan.get(), nullptr);
    {
        // The inner scope drops the test's own hold on the bar. The tab must not keep its target
        // alive, or the target would still be set after the drain.
        engine::Ref<WKHuntingView> bar = WKHuntingView::create();
        orphan->setTarget(bar);
    }
    harness_.drain();  // the pool lets the bar go
    EXPECT_EQ(orphan->getTarget(), nullptr);
    orphan->btnClick();
    EXPECT_FALSE(orphan->isSelected());
    EXPECT_TRUE(clicks().empty());
}

}  // namespace
