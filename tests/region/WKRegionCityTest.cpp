// The region city node: its display from a city entry, the panel dictionary its owner's reply
// becomes, token use with its confirmations and messages, and the ids it sends.
#include "region/WKRegionCity.h"

#include "regionTestSupport.h"
#include "support/failureForms.h"

#include "region/WKRegionCityPanel.h"
#include "region/regionRequests.h"
#include "framework/WKLabel.h"

#include "engine/actions/ActionManager.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every value is stored as engine::String, numbers included, so the cases can pass text that is no
// number at all, such as "7&x=1".
engine::Dictionary* entry(std::vector<std::pair<const char*, const char*>> values)
{
    engine::Dictionary* city = engine::Dictionary::create();
    for (const auto& value : values) city->setObject(engine::String::create(value.second), value.first);
    return city;
}

class WKRegionCityTest : public regiontest::RegionMapTest {
protected:
    // Fills a lone city node without opening the region map. The entry is set first and updateInfo
    // then draws from it, so a test that changes the entry later has to call updateInfo again
    // before it looks at the labels.
    WKRegionCity* show(std::vector<std::pair<const char*, const char*>> values)
    {
        city_ = WKRegionCity::create();
        city_->setInfoDict(entry(std::move(values)));
        city_->updateInfo();
        return city_.get();
    }

    // The tapped city of the opened region map, with its panel's reply answered.
    WKRegionCityPanel* openPanelOf(const char* slotKey)
    {
        // The function returns a value, so gtest's ASSERT macros cannot be used here. A missing
        // layout comes back as null, which the caller has to check.
        if (!installLayout("diqu_chengchixinxi")) return nullptr;
        openShown();
        // The reply is queued before the tap, because the tap is what sends getPlayerInfo.
        answer("getPlayerInfo", "getPlayerInfo.xml");
        tap(slot(slotKey));
        // Passes one more than answered_ without changing the member, so a further deliver in the
        // same test would have to count this reply as well.
        deliver(answered_ + 1);
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        // Null stands for three outcomes: no panel array, an empty one, or a last panel of another
        // type.
        return panels && panels->count() ? dynamic_cast<WKRegionCityPanel*>(panels->lastObject()) : nullptr;
    }

    // Counts the actions through the node's own action manager, so an animation can be checked on
    // a node that has no parent. Zero means the node is still.
    static unsigned running(engine::Node* node)
    {
        return node->getActionManager()->numberOfRunningActionsInTarget(node);
    }
    bool logged(const std::string& part) const
    {
        for (const std::string& line : harness_.logLines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Most of these tests never give the node a parent, so this reference is what keeps it alive
    // between show() and the checks.
    engine::Ref<WKRegionCity> city_;
};

// The name becomes the suffix of the generated test's name, so it must be unique in the table and
// hold only letters and digits.
struct ColourCase {
    const char* name;
    const char* hostility;
    engine::Color3B colour;
};

// The base fixture already brings in testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class WKRegionCityColourTest : public WKRegionCityTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(WKRegionCityColourTest, NameTakesTheHostilitysColour)
{
    show({{"playername", "张辽"}, {"hostility", GetParam().hostility}});
    // The channels are compared one by one, so a failure tells which of the three is off.
    const engine::Color3B shown = city_->getNameLabel()->getColor();
    EXPECT_EQ(shown.r, GetParam().colour.r);
    EXPECT_EQ(shown.g, GetParam().colour.g);
    EXPECT_EQ(shown.b, GetParam().colour.b);
    EXPECT_EQ(city_->getNameLabel1()->getString(), "张辽");
}

// Hostility 4 is white just as 0 is, so white alone does not tell a table entry from the fallback.
// The values -1 and 10 lie just outside the two ends, 0 and 9.
INSTANTIATE_TEST_SUITE_P(
    Hostility, WKRegionCityColourTest,
    testing::Values(ColourCase{"none", "0", {255, 255, 255}}, ColourCase{"cool", "2", {185, 185, 185}},
                    ColourCase{"neutral", "4", {255, 255, 255}}, ColourCase{"blue", "5", {67, 164, 218}},
                    ColourCase{"green", "6", {56, 200, 103}}, ColourCase{"yellow", "7", {222, 186, 34}},
                    ColourCase{"red", "8", {230, 40, 30}}, ColourCase{"purple", "9", {219, 88, 172}},
                    // Outside the table the name is drawn as hostility 0.
                    ColourCase{"aboveTheTable", "10", {255, 255, 255}}, ColourCase{"negative", "-1", {255, 255, 255}}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

TEST_F(WKRegionCityTest, DefenceShowsForAnyTextAndHidesForNone)
{
    // "0" is still text, so the labels stay visible. The test is on the text and not on its
    // numeric value.
    show({{"cityhp", "0"}});
    EXPECT_TRUE(city_->getCityHPLabel()->isVisible());
    EXPECT_TRUE(city_->getCityHPLabel1()->isVisible());
    EXPECT_EQ(city_->getCityHPLabel()->getString(), "城防值:0");
    // The same node is refreshed, so updateInfo has to undo the visibility that the first entry
    // gave it.
    city_->setInfoDict(entry({{"cityhp", ""}}));
    city_->updateInfo();
    EXPECT_FALSE(city_->getCityHPLabel()->isVisible());
    EXPECT_FALSE(city_->getCityHPLabel1()->isVisible());
}

// The badge goes by the sign of protectcd: 3600 shows it, 0 and -5 hide it. The entries in the
// loop leave out attackedbyyou, which must clear the marker that the first entry switched on.
TEST_F(WKRegionCityTest, BadgeAndMarkerFollowTheEntry)
{
    show({{"protectcd", "3600"}, {"attackedbyyou", "1"}});
    EXPECT_TRUE(city_->getprotectedPic()->isVisible());
    EXPECT_TRUE(city_->getAutoAttacktPic()->isVisible());
    for (const char* cooldown : {"0", "-5", ""}) {
        city_->setInfoDict(entry({{"protectcd", cooldown}}));
        city_->updateInfo();
        EXPECT_FALSE(city_->getprotectedPic()->isVisible()) << cooldown;
        EXPECT_FALSE(city_->getAutoAttacktPic()->isVisible());
    }
}

TEST_F(WKRegionCityTest, OwnCityWavesItsFlagAndArrow)
{
    // 500 has to be the id of the fixture's player: the flag and arrow react to it and not to 501.
    show({{"playerid", "500"}});
    EXPECT_TRUE(city_->getArrowImage()->isVisible());
    EXPECT_GT(running(city_->getFlagImage()), 0u);
    // Built but never part of the display.
    EXPECT_EQ(city_->getFlagImage()->getParent(), nullptr);
    EXPECT_EQ(city_->getArrowImage()->getParent(), nullptr);
    // When the city passes to another player the flag's action must be stopped as well, hence the
    // check for 0 running actions besides the arrow's visibility.
    city_->setInfoDict(entry({{"playerid", "501"}}));
    city_->updateInfo();
    EXPECT_FALSE(city_->getArrowImage()->isVisible());
    EXPECT_EQ(running(city_->getFlagImage()), 0u);
}

// The city is the entry on the map and the reply is what the owner query brought. Only the keys in
// expected are compared, so a case can leave out whatever it is not about.
struct PanelCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> city;
    std::vector<std::pair<const char*, const char*>> reply;
    int innewarea;
    std::vector<std::pair<const char*, const char*>> expected;
};

class WKRegionCityPanelDataTest : public WKRegionCityTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(WKRegionCityPanelDataTest, OwnersReplyIsCompletedForThePanel)
{
    // The two counts differ so that saotao_num shows which one was taken: innewarea 0 gives the
    // token count 4, innewarea 1 gives the atttoken count 9.
    player_->setToken(4);
    player_->setAtttoken(9);
    player_->setInnewarea(GetParam().innewarea);
    show(GetParam().city);
    engine::Dictionary* data = city_->panelDictionary(entry(GetParam().reply));
    for (const auto& expected : GetParam().expected) {
        EXPECT_EQ(region::textAt(data, expected.first), expected.second) << expected.first;
    }
    // Compares pointers: the panel gets the city's own entry under cityDict, not a copy with equal
    // contents.
    EXPECT_EQ(data->objectForKey("cityDict"), city_->getInfoDict());
}

// isweak is turned from a level into a number: 1 becomes 10, 2 becomes 20, 3 becomes 50, and 4
// passes through unchanged. The skin number goes into the file name, so cityskin 3 ends in v3, and
// an entry without cityskin ends in v0.
INSTANTIATE_TEST_SUITE_P(
    Completion, WKRegionCityPanelDataTest,
    testing::Values(
        PanelCase{"weakOne", {{"areaid", "7"}}, {{"isweak", "1"}}, 0,
                  {{"isweak", "10"}, {"saotao_num", "4"}, {"saotao_slider", "0"}, {"saotao_log", "0"}, {"areaid", "7"},
                   {"citySkin_pic", "ui/ccbResources/zhuchengpifu/zhucheng_v0.png"}}},
        PanelCase{"weakTwoInTheNewWorld", {{"cityskin", "3"}}, {{"isweak", "2"}, {"hostility", "4"}}, 1,
                  {{"isweak", "20"}, {"saotao_num", "9"}, {"saotao_slider", "1"},
                   {"citySkin_pic", "ui/ccbResources/zhuchengpifu/zhucheng_v3.png"}}},
        PanelCase{"weakThree", {}, {{"isweak", "3"}}, 0, {{"isweak", "50"}}},
        PanelCase{"otherWeakStays", {}, {{"isweak", "4"}}, 0, {{"isweak", "4"}}},
        PanelCase{"underAutomaticAttack", {{"attackedbyyou", "1"}}, {{"hostility", "8"}}, 0,
                  {{"saotao_log", "1"}, {"saotao_slider", "0"}}},
        PanelCase{"unknownSkin", {{"cityskin", "12"}}, {}, 0, {{"citySkin_pic", ""}}}),
    [](const testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST_F(WKRegionCityTest, TapAsksForTheOwnerAndOpensThePanel)
{
    WKRegionCityPanel* panel = openPanelOf("5");
    const std::vector<std::string> asked = sent();
    // Opening the map sends two requests of its own, so the owner query is the third, at index 2.
    // The size is asserted first because the index would otherwise run past the end.
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[2], "area!getPlayerInfo?areaId=7&cityId=5&scopeId=2&#getPlayerInfo");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(region::textAt(panel->getInfo(), "saotao_log"), "1");
}

TEST_F(WKRegionCityTest, TheOwnerPanelAnswersForTheCityTappedWhenTheSlotMovedOn)
{
    ASSERT_TRUE(installLayout("diqu_chengchixinxi"));
    openShown();
    WKRegionCity* tapped = slot("5");
    ASSERT_NE(tapped, nullptr);
    // The slot is about to be given another entry, so the test holds its own reference. Without it
    // the pointer compared at the end might belong to a freed dictionary.
    engine::Ref<engine::Dictionary> asked = tapped->getInfoDict();
    ASSERT_NE(asked, nullptr);
    answer("getPlayerInfo", "getPlayerInfo.xml");
    tap(tapped);
    // A page turned before the reply: the slot now stands for another city.
    tapped->setInfoDict(entry({{"areaid", "7"}, {"cityid", "9"}, {"scopeid", "3"}, {"playername", "吕布"}}));
    // The reply is delivered only after the swap. The panel must therefore use the entry
    // remembered at the tap, since reading the slot now would give city 9.
    deliver(answered_ + 1);
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    auto* panel = panels && panels->count() ? dynamic_cast<WKRegionCityPanel*>(panels->lastObject()) : nullptr;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getInfo()->objectForKey("cityDict"), asked.get());
}

// The kind goes into openShown together with token id 44, which has to come back as newTokenId.
// The command is compared letter for letter with what is sent, so its spelling must stay as it
// stands in the table.
struct TokenCase {
    const char* name;
    int kind;
    const char* question;
    const char* command;
};

class WKRegionCityTokenTest : public WKRegionCityTest, public testing::WithParamInterface<TokenCase> {};

TEST_P(WKRegionCityTokenTest, ConfirmationNamesTheTokenAndSendsItsCommand)
{
    openShown(1, GetParam().kind, 44);
    tap(slot("5"));
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().question));
    answerAlert("1");
    // Two requests from opening and one from the confirmation make three, with the token command
    // last. The text after the final "&" is left open.
    const std::vector<std::string> asked = queriesAfter(3);
    EXPECT_THAT(asked[2], testing::StartsWith(std::string("world!") + GetParam().command +
                                              ".action?areaId=7&cityId=5&scopeId=2&newTokenId=44&"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WKRegionCityTokenTest,
    testing::Values(TokenCase{"destroy", 2, "您确定要使用破坏令吗？", "userDestoryTokenToOtherAreaCity"},
                    TokenCase{"slander", 5, "您确定要使用诽谤令吗？", "useSlanderToken"},
                    TokenCase{"slow", 6, "您确定要使用迟缓令吗？", "useSlowToken"},
                    TokenCase{"steal", 7, "您确定要使用窃取令吗？", "useStealToken"}),
    [](const testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

TEST_F(WKRegionCityTest, OwnSideTokenOnlyClicks)
{
    openShown(1, 3, 44);
    // The two opening requests must have arrived before the count is checked, or a late one could
    // be confused with a request caused by the tap.
    harness_.http().waitForRequests(startRequests_ + 2);
    tap(slot("5"));
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_TRUE(noRequestBeyond(2));
}

TEST_F(WKRegionCityTest, DecliningTheTokenSendsNothing)
{
    openShown(1, 6, 44);
    harness_.http().waitForRequests(startRequests_ + 2);
    tap(slot("5"));
    // "0" declines and "1" confirms. The count stays at the two opening requests.
    answerAlert("0");
    EXPECT_TRUE(noRequestBeyond(2));
}

TEST_F(WKRegionCityTest, SpentTokenAnnouncesItsEffectAndLeavesTokenMode)
{
    answer("useSlowToken", "useSlowToken.xml");
    openShown(1, 6, 44);
    // The new world map takes the place of the scene under the region map: hold on to both.
    engine::Ref<WKRegionScene> region(region_);
    engine::Ref<WKRegionCity> used(slot("5"));
    // A second slot is held to show that the token is cleared on slots that were not tapped too.
    engine::Ref<WKRegionCity> other(slot("1"));
    tap(used);
    answerAlert("1");
    deliver(answered_ + 1);
    EXPECT_THAT(floatingTexts(), ElementsAre("您使用了3级迟缓令，曹仁移动CD增加90分钟"));
    EXPECT_STREQ(main_->getCurrentScene()->getClassName(), "WKNewWorldScene");
    // No slot offers the spent token again.
    EXPECT_EQ(used->getTokeType(), 0);
    EXPECT_EQ(other->getTokeType(), 0);
    EXPECT_EQ(region->getTokenType(), 0);
}

TEST_F(WKRegionCityTest, IdsThatAreNotPlainIntegersAreNotSent)
{
    // Only areaid is malformed, so it alone must stop the request. It starts with a digit, and a
    // parser that stops at the first other character would take it for 7.
    show({{"areaid", "7&x=1"}, {"cityid", "5"}, {"scopeid", "2"}});
    main_->getCurrentScene()->addChild(city_);
    // The map was never opened, so the handler is called directly and the expected number of
    // requests is 0, not 2.
    city_->touchAction(nullptr);
    EXPECT_TRUE(noRequestBeyond(0));
    EXPECT_TRUE(logged("not plain integers"));
}

// Recoveries run once for each form in which the request can fail.
using WKRegionCityTestFailureForms = support::EachFailureForm<WKRegionCityTest>;

TEST_P(WKRegionCityTestFailureForms, RefusedOwnerQueryShowsTheTextAndOpensNothing)
{
    ASSERT_TRUE(installLayout("diqu_chengchixinxi"));
    openShown();
    // Queued under the name of the query the tap will send. The form decides how the request
    // fails, and failureText gives the alert text that belongs to that form.
    support::queueFailure(harness_.http(), "getPlayerInfo", form(), "玩家不存在");
    tap(slot("5"));
    deliver(answered_ + 1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("玩家不存在")));
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    EXPECT_TRUE(!panels || panels->count() == 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKRegionCityTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
