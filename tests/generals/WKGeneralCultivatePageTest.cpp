/*
 * Binds converted fixture replies to the cultivation page and checks the keys the page adds to
 * them: the chosen general, the numbered modes and the flags for free ones. The fixture's
 * constructor registers the loaders, writes the layout and creates the page from it, in that
 * order, since the creation needs the other two. Results are read from the bound dictionary and,
 * for some of them, from the labels, which shows that the layout can reach the added keys.
 */
#include "generals/WKGeneralCultivatePage.h"

#include "app/loaderRegistration.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

const std::string kFixtures = "generals/cultivate/";

// The page of tests/fixtures/generals/cultivate/peiyang.json: labels for the chosen general's
// name, the third mode's cost and its free flag.
class WKGeneralCultivatePageTest : public testing::Test {
protected:
    WKGeneralCultivatePageTest() : layouts_(harness_)
    {
        registerLayoutLoaders();
        EXPECT_TRUE(layouts_.write("ui/wujiangpeiyang",
                                   support::readFile(support::Harness::fixtureRoot() + kFixtures + "peiyang.json")));
        // The cast gives null when the layout could not be read or made another class of page,
        // which is why the tests assert page_ before using it.
        page_ = dynamic_cast<WKGeneralCultivatePage*>(WKPanelPage::create("ui/wujiangpeiyang"));
        if (page_) harness_.scene()->addChild(page_);
    }

    // Needs a non-null page_. The returned dictionary is the one bound, so the keys added by the
    // page can be read from it.
    engine::Dictionary* reload(const std::string& reply)
    {
        engine::Dictionary* data = support::convertedFixture(kFixtures + reply);
        page_->reloadControls(data);
        return data;
    }

    std::string text(const char* control) const
    {
        auto* label = dynamic_cast<engine::LabelTTF*>(page_->getControls()->objectForKey(control));
        return label ? label->getString() : "(none)";
    }

    // Gives "(none)" for an absent key and also for a value that is not a string, so an expected
    // "(none)" means that no text was stored.
    std::string value(const char* key) const
    {
        engine::Dictionary* root = page_->getRootDict();
        engine::String* found = root ? dynamic_cast<engine::String*>(root->objectForKey(key)) : nullptr;
        return found ? found->getString() : "(none)";
    }

    // Declared before layouts_ because layouts_ is constructed from it; members are destroyed in
    // reverse order, so it also outlives layouts_.
    support::Harness harness_;
    support::LayoutFixture layouts_;
    WKGeneralCultivatePage* page_ = nullptr;
};

TEST_F(WKGeneralCultivatePageTest, LayoutMakesThePage)
{
    // A failure prints the harness log, where the reason for a page that was not made may be
    // found.
    ASSERT_NE(page_, nullptr) << testing::PrintToString(harness_.logLines());
    EXPECT_STREQ(page_->getClassName(), "WKGeneralCultivatePage");
}

struct ChoiceCase {
    const char* name;
    const char* reply;
    const char* shown;  // the chosen general's name, as the layout's label shows it
};

void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.name; }

// The replies differ in what the choice depends on: a list whose last row has an id, a list whose
// last row has none, and a single general that is no list at all.
const ChoiceCase kChoiceCases[] = {
    {"LastWithIdShowsFirstWithId", "first-with-id.xml", "关羽"},
    {"LastWithoutIdIsShown", "last-empty.xml", "空位"},
    {"LoneRowIsShown", "lone.xml", "赵云"},
};

class WKGeneralCultivatePageChoiceTest : public WKGeneralCultivatePageTest,
                                         public testing::WithParamInterface<ChoiceCase> {};

TEST_P(WKGeneralCultivatePageChoiceTest, ChosenGeneralIsStoredAsCultivation)
{
    ASSERT_NE(page_, nullptr);
    engine::Dictionary* data = reload(GetParam().reply);
    ASSERT_NE(data, nullptr);
    // Compares pointers: the page keeps the reply itself as its root and not a copy.
    EXPECT_EQ(page_->getRootDict(), data);
    auto* chosen = dynamic_cast<engine::Dictionary*>(data->objectForKey("cultivation"));
    ASSERT_NE(chosen, nullptr) << "a row, not a list";
    EXPECT_EQ(text("generalName"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Generals, WKGeneralCultivatePageChoiceTest, testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Even a reply with neither generals nor modes gets the flags of the third and fourth mode, so
// labels bound to those keys have a value to show.
TEST_F(WKGeneralCultivatePageTest, ReplyWithoutGeneralsGetsNoCultivationButTheDefaultFlags)
{
    ASSERT_NE(page_, nullptr);
    engine::Dictionary* data = reload("bare.xml");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->objectForKey("cultivation"), nullptr);
    EXPECT_EQ(data->objectForKey("refreshmodel0"), nullptr);
    EXPECT_EQ(value("freeCost3"), "2");
    EXPECT_EQ(value("freeCost4"), "2");
}

// The flags and the number of modes expected for a reply; "(none)" stands for a flag that is not
// written.
struct ModesCase {
    const char* name;
    const char* reply;
    const char* freeCost3;
    const char* freeCost4;
    const char* freeCost5;
    unsigned modes;
};

void PrintTo(const ModesCase& row, std::ostream* out) { *out << row.name; }

// A flag is 2 while the reply has no such mode, 1 when the mode is free and 0 when it costs
// something. The third mode costs 0 in last-empty.xml, giving 1, and 30 in lone.xml, giving 0. The
// fifth flag has no default, so it appears only with a fifth mode.
const ModesCase kModesCases[] = {
    {"TwoModesKeepTheDefaults", "first-with-id.xml", "2", "2", "(none)", 2},
    {"FourModesFlagTheFreeThird", "last-empty.xml", "1", "0", "(none)", 4},
    {"FiveModesFlagEveryLaterMode", "lone.xml", "0", "1", "1", 5},
};

class WKGeneralCultivatePageModesTest : public WKGeneralCultivatePageTest,
                                        public testing::WithParamInterface<ModesCase> {};

TEST_P(WKGeneralCultivatePageModesTest, ModesAreNumberedAndLaterOnesFlaggedWhenFree)
{
    ASSERT_NE(page_, nullptr);
    engine::Dictionary* data = reload(GetParam().reply);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(value("freeCost1"), "(none)");
    EXPECT_EQ(value("freeCost2"), "(none)");
    EXPECT_EQ(value("freeCost3"), GetParam().freeCost3);
    EXPECT_EQ(value("freeCost4"), GetParam().freeCost4);
    EXPECT_EQ(value("freeCost5"), GetParam().freeCost5);
    // Modes are numbered from 0 but flags from 1, so the third mode is refreshmodel2 and its flag
    // freeCost3. Going up to 5 checks one number past the largest case, where no key may appear.
    for (unsigned j = 0; j < 6; ++j) {
        SCOPED_TRACE(j);
        const bool expected = j < GetParam().modes;
        EXPECT_EQ(data->objectForKey("refreshmodel" + std::to_string(j)) != nullptr, expected);
    }
    EXPECT_EQ(text("thirdFree"), GetParam().freeCost3);
}

INSTANTIATE_TEST_SUITE_P(Modes, WKGeneralCultivatePageModesTest, testing::ValuesIn(kModesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The label reaches the cost through the numbered key, and the second reload must replace the 0
// left by the first.
TEST_F(WKGeneralCultivatePageTest, NumberedModeIsTheModeItself)
{
    ASSERT_NE(page_, nullptr);
    reload("last-empty.xml");
    EXPECT_EQ(text("thirdCost"), "0");
    reload("lone.xml");
    EXPECT_EQ(text("thirdCost"), "30");
}

}  // namespace
