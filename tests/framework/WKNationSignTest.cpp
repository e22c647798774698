/*
 * Checks that a nation sign picks its portrait from the player's nation and keeps it as its own
 * child node. The parameterized suite sets the nation in the shared player data, creates a sign in
 * code and tells the portraits apart by their pixel sizes. The second fixture builds the sign
 * through a layout instead, so its loader and its behaviour as a bound control are covered too. In
 * both, the nation has to be set before the sign exists.
 */
#include "framework/WKNationSign.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKNationSignLoader.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace {

struct NationCase {
    const char* name;
    int nation;
    engine::Size portrait;  // the fixture pictures differ in size
};

// Nations 0 and 9 expect 12 by 13, the size of nation 2's picture, so a missing or unknown nation
// falls back to the second portrait.
const NationCase kNationCases[] = {
    {"First", 1, {10, 11}},  {"Second", 2, {12, 13}},     {"Third", 3, {14, 15}},
    {"NoNation", 0, {12, 13}}, {"UnknownNation", 9, {12, 13}},
};

class WKNationSignPortraitTest : public testing::TestWithParam<NationCase> {
protected:
    WKNationSignPortraitTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("framework"); }
    support::Harness harness_;
};

TEST_P(WKNationSignPortraitTest, PortraitOfThePlayersNation)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setNation(GetParam().nation);
    WKNationSign* sign = WKNationSign::create();
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(sign->getSign(), nullptr);
    EXPECT_EQ(sign->getSign()->getContentSize(), GetParam().portrait);
    EXPECT_EQ(sign->getSign()->getParent(), sign);
}

INSTANTIATE_TEST_SUITE_P(Nations, WKNationSignPortraitTest, testing::ValuesIn(kNationCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKNationSignTest : public testing::Test {
protected:
    WKNationSignTest() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");
        // The reader in read() gets this same shared library, so the loader has to be registered
        // before a layout is read.
        engine::NodeLoaderLibrary::sharedNodeLoaderLibrary()->registerNodeLoader("WKNationSign",
                                                                                 WKNationSignLoader::loader());
        EXPECT_TRUE(
            layouts_.write("advisor", support::readFile(support::Harness::fixtureRoot() + "framework/nation-sign.json")));
    }
    // Returns the first child of the layout's root, or null when reading fails, the root is
    // childless or the child has another type.
    WKNationSign* read()
    {
        engine::LayoutReader reader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        engine::Node* root = reader.readNodeGraphFromFile("advisor");
        return root && root->getChildrenCount() ? dynamic_cast<WKNationSign*>(root->getChildren()[0]) : nullptr;
    }
    support::Harness harness_;
    support::LayoutFixture layouts_;
};

TEST_F(WKNationSignTest, PortraitSitsAtTheOriginWhateverTheSize)
{
    WKNationSign* sign = read();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->getContentSize(), engine::Size(80, 120));
    ASSERT_NE(sign->getSign(), nullptr);
    EXPECT_EQ(sign->getSign()->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(sign->getSign()->getPosition(), engine::Point(0, 0));
}

TEST_F(WKNationSignTest, ChosenOnceWhenRead)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setNation(1);
    WKNationSign* sign = read();
    ASSERT_NE(sign, nullptr);
    // A sign that followed later changes would now measure 14 by 15 instead of 10 by 11.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setNation(3);
    EXPECT_EQ(sign->getSign()->getContentSize(), engine::Size(10, 11));
}

TEST_F(WKNationSignTest, DisplayConditionsApplyAsForAnyBoundControl)
{
    WKNationSign* sign = read();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(static_cast<WKControlConfig*>(sign)->getName(), "advisor");
    // An empty dictionary leaves the sign's display condition unmet, which hides it.
    sign->reloadData(engine::Dictionary::create());
    EXPECT_FALSE(sign->isVisible());
}

TEST_F(WKNationSignTest, MissingPictureLeavesNoPortrait)
{
    // With no search paths the picture cannot be found, yet create() must still return a usable
    // sign.
    engine::FileUtils::sharedFileUtils()->setSearchPaths({});
    WKNationSign* sign = WKNationSign::create();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->getSign(), nullptr);
    EXPECT_EQ(sign->getChildrenCount(), 0u);
}

}  // namespace
