// The two area information strips: their texts from an area entry, the new strip's kind
// ladder, and the enter button that opens the region map in their world.
#include "worldmap/WKWorldCityInfoView.h"

#include "framework/WKButton.h"
#include "region/WKRegionScene.h"
#include "framework/WKLabel.h"
#include "worldmap/WKNewWorldCityInfoView.h"
#include "worldmap/worldMapTestSupport.h"

#include <gmock/gmock.h>

namespace {

// Builds area entries from pairs of key and text and feeds them to the old and the new information
// strip, then compares the labels letter by letter. The label tests create a strip by itself,
// since updateInfo() needs no scene. The enter tests first show a plain scene, because the button
// puts the region map on the current scene, where it is found by its tag 98. Keys that a test
// leaves out are simply absent from the entry.
engine::Dictionary* area(std::vector<std::pair<const char*, const char*>> keys)
{
    engine::Dictionary* entry = engine::Dictionary::create();
    for (const auto& [key, value] : keys) entry->setObject(engine::String::create(value), key);
    return entry;
}

class WKWorldCityInfoViewTest : public worldtest::WorldMapTest {};

TEST_F(WKWorldCityInfoViewTest, TheOldStripShowsTheAreasFigures)
{
    engine::Ref<WKWorldCityInfoView> strip(WKWorldCityInfoView::create());
    ASSERT_NE(strip, nullptr);
    // The prosperity is shown as the text it is, comma included, while the possession is a
    // fraction turned into whole percent and cut, not rounded: 0.456 gives 45. The price already
    // is a percentage.
    strip->updateInfo(area({{"prosperity", "1,200"}, {"possession", "0.456"}, {"areatype", "7"}, {"areaprice", "15"}}));
    EXPECT_EQ(strip->getFanrongLabel()->getString(), "繁荣:1,200");
    EXPECT_EQ(strip->getZhanyouLabel()->getString(), "占有:45%");
    EXPECT_EQ(strip->getTeselabel()->getString(), "特色:普通");
    EXPECT_EQ(strip->getWujiaLabel()->getString(), "物价:15%");
    // The strip has a single button, so index 1 gives null rather than a repeat of the first.
    EXPECT_EQ(strip->getButtonByIndex(0), strip->getJinruButton());
    EXPECT_EQ(strip->getButtonByIndex(1), nullptr);
}

// A share far past either end shows as a whole share or none, never wrapped to the other end.
struct PossessionCase {
    const char* name;
    const char* possession;
    const char* shown;
};

// The limit has to be applied before the conversion to int: 2147483647 fits an int by itself, but
// not once it is multiplied by 100. "nan" reads as a number that compares false with both limits,
// so clamping alone does not settle it; it must show as 0%.
const PossessionCase kPossessions[] = {
    {"Exponent", "1e10", "占有:100%"},
    {"PastTheIntRange", "9999999999", "占有:100%"},
    {"LargestInt", "2147483647", "占有:100%"},
    {"NegativeExponent", "-1e10", "占有:0%"},
    {"MinusOne", "-1", "占有:0%"},
    {"NotANumber", "nan", "占有:0%"},
};

class WKWorldCityInfoViewPossessionTest : public worldtest::WorldMapTest,
                                          public testing::WithParamInterface<PossessionCase> {};

TEST_P(WKWorldCityInfoViewPossessionTest, TheShareStaysInTheIntRange)
{
    engine::Ref<WKWorldCityInfoView> strip(WKWorldCityInfoView::create());
    ASSERT_NE(strip, nullptr);
    strip->updateInfo(area({{"possession", GetParam().possession}}));
    EXPECT_EQ(strip->getZhanyouLabel()->getString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Limits, WKWorldCityInfoViewPossessionTest, testing::ValuesIn(kPossessions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWorldCityInfoViewTest, TheShareIsNotCutBelowItsPercentByBinaryError)
{
    engine::Ref<WKWorldCityInfoView> strip(WKWorldCityInfoView::create());
    ASSERT_NE(strip, nullptr);
    // In binary, 0.29 times 100 comes out just under 29, and a plain cut would show 28. The
    // correction must stay tiny, since 0.456 still has to give 45.
    strip->updateInfo(area({{"possession", "0.29"}}));
    EXPECT_EQ(strip->getZhanyouLabel()->getString(), "占有:29%");
}

struct KindCase {
    const char* name;
    const char* areaType;
    const char* development;
    const char* goods;
    const char* kind;
    const char* speciality;
};

// The order of the rules matters where several hold: the first row is also marked for development
// but is named a capital, and the second has a special good but is named a development area. The
// speciality is a separate text, so a capital can still read as ordinary.
const KindCase kKindCases[] = {
    {"CapitalBeforeDevelopment", "10", "1", "", "类型:都城区", "特色:普通"},
    {"Development", "4", "1", "丝绸", "类型:开发区", "特色:军事中心"},
    {"Trade", "3", "0", "丝绸", "类型:贸易区", "特色:贸易中心"},
    {"Normal", "0", "0", "", "类型:普通区", "特色:普通"},
};

class WKNewWorldCityInfoViewKindTest : public WKWorldCityInfoViewTest, public testing::WithParamInterface<KindCase> {};

TEST_P(WKNewWorldCityInfoViewKindTest, TheNewStripNamesTheAreasKindByTheFirstRuleThatHolds)
{
    engine::Ref<WKNewWorldCityInfoView> strip(WKNewWorldCityInfoView::create());
    ASSERT_NE(strip, nullptr);
    // All three keys are given in each case; an empty goods name stands for an area without a
    // special good.
    strip->updateInfo(area({{"areatype", GetParam().areaType},
                            {"kfzone", GetParam().development},
                            {"specialgoodname", GetParam().goods}}));
    EXPECT_EQ(strip->getLeixingLabel()->getString(), GetParam().kind);
    EXPECT_EQ(strip->getTeselabel()->getString(), GetParam().speciality);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WKNewWorldCityInfoViewKindTest, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EnterCase {
    const char* name;
    bool newStrip;
    // The value the region scene must report: 0 from the old strip, 1 from the new one.
    int worldType;
};

const EnterCase kEnterCases[] = {{"OldWorld", false, 0}, {"NewWorld", true, 1}};

class WKWorldCityInfoViewEnterTest : public WKWorldCityInfoViewTest, public testing::WithParamInterface<EnterCase> {};

TEST_P(WKWorldCityInfoViewEnterTest, EnterOpensTheRegionMapOfTheAreaInTheStripsWorld)
{
    main_->showScene(WKBaseScene::create());
    // Held through the common base, so one variable serves both strips; their create functions and
    // button getters are their own, hence the two branches.
    engine::Ref<WKView> strip;
    engine::Dictionary* entry = area({{"areaid", "14"}});
    if (GetParam().newStrip) {
        auto* made = WKNewWorldCityInfoView::create();
        made->updateInfo(entry);
        made->getJinruButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        strip = made;
    } else {
        auto* made = WKWorldCityInfoView::create();
        made->updateInfo(entry);
        made->getJinruButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        strip = made;
    }
    // The cast also fails if the child under this tag is something other than a region scene.
    auto* region = dynamic_cast<WKRegionScene*>(main_->getCurrentScene()->getChildByTag(98));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getWorldType(), GetParam().worldType);
    // Both strips send the same command, with the id from the entry's areaid; the world is told
    // apart only by the scene's world type.
    EXPECT_EQ(commands(1).back(), "world!lookAreaCity.action?areaId=14&#lookAreaCity");
}

INSTANTIATE_TEST_SUITE_P(Strips, WKWorldCityInfoViewEnterTest, testing::ValuesIn(kEnterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWorldCityInfoViewTest, WithoutAnAreaTheLabelsStayAndEnterDoesNothing)
{
    main_->showScene(WKBaseScene::create());
    engine::Ref<WKWorldCityInfoView> strip(WKWorldCityInfoView::create());
    strip->updateInfo(area({{"prosperity", "9"}}));
    // A null entry must not blank the strip: the texts of the last area stay.
    strip->updateInfo(nullptr);
    EXPECT_EQ(strip->getFanrongLabel()->getString(), "繁荣:9");
    // No area id was given at any point, so the button must neither open a map nor fail on the
    // missing entry.
    strip->getJinruButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(main_->getCurrentScene()->getChildByTag(98), nullptr);
}

}  // namespace
