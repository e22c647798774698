#include "events/WKWorldGoodsActivityPanel.h"

#include "support/mainSceneTestSupport.h"

#include "events/WKWorldGoodsActivityCell.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTimeLabelTag = 20;
constexpr int kSellTag = 21;
constexpr int kExchangeTag = 22;

class WKWorldGoodsActivityPanelTest : public coretest::MainScenePageTest {
protected:
    WKWorldGoodsActivityPanelTest() : MainScenePageTest("events/suipianshouji/")
    {
        showMainScene();
        EXPECT_TRUE(installLayout("suipianshouji"));
        EXPECT_TRUE(installLayout("suipianshouji_elf"));
    }

    WKWorldGoodsActivityPanel* open(const char* replyName, const char* layout = "ui/suipianshouji")
    {
        WKWorldGoodsActivityPanel* panel = WKWorldGoodsActivityPanel::create(layout, reply(replyName));
        if (!panel) return nullptr;
        panel->show();
        harness_.stepFrame(0.3f);  // grown to its size
        return panel;
    }

    static WKWorldGoodsActivityCell* card(WKWorldGoodsActivityPanel* panel, int tag)
    {
        return dynamic_cast<WKWorldGoodsActivityCell*>(panel->getChildByTag(tag));
    }

    static std::vector<int> cardIds(WKWorldGoodsActivityPanel* panel)
    {
        std::vector<int> ids;
        for (int tag = 0; tag < WKWorldGoodsActivityPanel::kMaxCards; ++tag) {
            if (WKWorldGoodsActivityCell* c = card(panel, tag)) ids.push_back(c->getId());
        }
        return ids;
    }

    static std::vector<int> chosenIds(WKWorldGoodsActivityPanel* panel)
    {
        std::vector<int> ids;
        if (engine::Array* cells = panel->getCellsArray()) {
            for (engine::Object* cell : *cells) ids.push_back(static_cast<WKWorldGoodsActivityCell*>(cell)->getId());
        }
        return ids;
    }

    static std::string flag(WKWorldGoodsActivityPanel* panel, const char* key)
    {
        return panel->getInfo() ? panel->getInfo()->valueForKey(key)->getString() : "";
    }

    static WKButton* button(WKWorldGoodsActivityPanel* panel, int tag)
    {
        return dynamic_cast<WKButton*>(panel->getContentView()->getChildByTag(tag));
    }

    static std::string timeText(WKWorldGoodsActivityPanel* panel)
    {
        auto* label = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->getChildByTag(kTimeLabelTag));
        return label ? label->getString() : "?";
    }

    void tapCards(WKWorldGoodsActivityPanel* panel, std::initializer_list<int> tags)
    {
        for (int tag : tags) tap(card(panel, tag));
    }

    // Taps the button and accepts the question it asks.
    void tapAndAccept(WKButton* button)
    {
        tap(button);
        WKAlertPanel* confirm = lastAlert();
        ASSERT_NE(confirm, nullptr);
        harness_.stepFrame(0.3f);
        tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    }
};

TEST_F(WKWorldGoodsActivityPanelTest, OpeningLaysTheCardsOnTheirPlacesWithTheirPictures)
{
    WKWorldGoodsActivityPanel* panel = open("opening.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(cardIds(panel), ElementsAre(101, 102, 103, 104, 105, 106, 107, 108, 109, 110));
    WKWorldGoodsActivityCell* second = card(panel, 1);
    EXPECT_EQ(second->getPosition(), panel->getChildByName("kuang2", -1)->getPosition());
    EXPECT_EQ(second->getTypeId(), 2);
    EXPECT_EQ(second->getColorId(), 1);
    // Type 2 in colour 1 is picture 8; type 0 in colour 0 is picture 2.
    const std::string folder = "ui/ccbResources/dangqianhuodong/suipianshouji/";
    EXPECT_TRUE(shows(second->getTypeImg(), folder + "WorldGoods-8.png"));
    EXPECT_TRUE(shows(card(panel, 7)->getTypeImg(), folder + "WorldGoods-2.png"));
    EXPECT_FLOAT_EQ(second->getTypeImg()->getScale(), 1.7f);
    EXPECT_THAT(alertTexts(), IsEmpty());  // no copper
    EXPECT_FALSE(panel->getIsMutex());
    EXPECT_FALSE(button(panel, kSellTag)->isEnabled());
    EXPECT_FALSE(button(panel, kExchangeTag)->isEnabled());
}

struct PiecesCase {
    const char* name;
    const char* reply;
    const char* layout;
    std::vector<int> ids;
};

const PiecesCase kPiecesCases[] = {
    {"ThirteenShowTwelve", "thirteen.xml", "ui/suipianshouji",
     {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211}},
    {"CountNotMatchingShowsNone", "mismatch.xml", "ui/suipianshouji", {}},
    {"LonePieceIsAListOfOne", "lone.xml", "ui/suipianshouji", {401}},
    // "5x2" and "-7" are no plain integers: those pieces get no card.
    {"IdsThatAreNoPlainIntegersAreLeftOut", "badId.xml", "ui/suipianshouji", {501, 504}},
    // The layout lacks "kuang3": only that piece goes without a card.
    {"MissingPlaceSkipsItsCard", "opening.xml", "ui/suipianshouji_elf",
     {101, 102, 104, 105, 106, 107, 108, 109, 110}},
};

class WKWorldGoodsActivityPanelPiecesTest : public WKWorldGoodsActivityPanelTest,
                                            public testing::WithParamInterface<PiecesCase> {};

TEST_P(WKWorldGoodsActivityPanelPiecesTest, CardsFollowThePieces)
{
    WKWorldGoodsActivityPanel* panel = open(GetParam().reply, GetParam().layout);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(cardIds(panel), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKWorldGoodsActivityPanelPiecesTest, testing::ValuesIn(kPiecesCases),
                         [](const testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

struct PictureCase {
    const char* name;
    int typeId;
    int colorId;
    const char* file;
};

std::ostream& operator<<(std::ostream& out, const PictureCase& row)
{
    return out << row.name;
}

// Colour x 4 + type + 2, worked out by hand; the last four lie past the int range.
const PictureCase kPictureCases[] = {
    {"TypeTwoColourOne", 2, 1, "WorldGoods-8.png"},
    {"TypeZeroColourZero", 0, 0, "WorldGoods-2.png"},
    {"TypeAtIntMax", 2147483647, 0, "WorldGoods-2147483649.png"},
    {"ColourTimesFourPastIntMax", 0, 536870912, "WorldGoods-2147483650.png"},
    {"BothAtIntMin", -2147483647 - 1, -2147483647 - 1, "WorldGoods--10737418238.png"},
    {"BothAtIntMax", 2147483647, 2147483647, "WorldGoods-10737418237.png"},
};

class WKWorldGoodsActivityCellPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(WKWorldGoodsActivityCellPictureTest, PictureNumberIsTakenWithoutWrapping)
{
    EXPECT_EQ(WKWorldGoodsActivityCell::pictureFile(GetParam().typeId, GetParam().colorId),
              std::string("ui/ccbResources/dangqianhuodong/suipianshouji/") + GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Pieces, WKWorldGoodsActivityCellPictureTest, testing::ValuesIn(kPictureCases),
                         [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST_F(WKWorldGoodsActivityPanelTest, PiecesAtTheIntLimitsGetCardsThatCanBeChosen)
{
    WKWorldGoodsActivityPanel* panel = open("intLimits.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(cardIds(panel), ElementsAre(601, 602, 603, 604));
    EXPECT_EQ(card(panel, 2)->getTypeId(), -2147483647 - 1);
    EXPECT_EQ(card(panel, 2)->getColorId(), -2147483647 - 1);
    tap(card(panel, 1));
    EXPECT_THAT(chosenIds(panel), ElementsAre(602));
}

TEST_F(WKWorldGoodsActivityPanelTest, DeselectingMovesTheLastChosenIntoItsPlace)
{
    WKWorldGoodsActivityPanel* panel = open("opening.xml");
    ASSERT_NE(panel, nullptr);
    tap(card(panel, 0));
    EXPECT_EQ(flag(panel, "enchanting"), "0");
    EXPECT_EQ(flag(panel, "bindstatus"), "0");
    EXPECT_EQ(panel->getCell1(), card(panel, 0));
    EXPECT_TRUE(button(panel, kSellTag)->isEnabled());
    EXPECT_TRUE(card(panel, 0)->isSelected());

    tapCards(panel, {1, 2});
    EXPECT_EQ(flag(panel, "enchanting"), "1");
    EXPECT_FALSE(button(panel, kSellTag)->isEnabled());
    tap(card(panel, 0));  // no longer chosen
    EXPECT_FALSE(card(panel, 0)->isSelected());
    EXPECT_THAT(chosenIds(panel), ElementsAre(103, 102));
    EXPECT_EQ(flag(panel, "exchange"), "0");
}

struct ComboCase {
    const char* name;
    std::vector<int> tags;
    const char* exchange;
    int comboId;
};

const ComboCase kComboCases[] = {
    {"OneTypeInFourColours", {0, 1, 2, 3}, "1", 1},
    {"OneColourInFourTypes", {1, 4, 5, 6}, "1", 2},
    {"Neither", {0, 4, 7, 8}, "0", 0},
};

class WKWorldGoodsActivityPanelComboTest : public WKWorldGoodsActivityPanelTest,
                                           public testing::WithParamInterface<ComboCase> {};

TEST_P(WKWorldGoodsActivityPanelComboTest, FourCardsFormACombo)
{
    WKWorldGoodsActivityPanel* panel = open("opening.xml");
    ASSERT_NE(panel, nullptr);
    for (int tag : GetParam().tags) tap(card(panel, tag));
    EXPECT_EQ(flag(panel, "exchange"), GetParam().exchange);
    EXPECT_EQ(panel->getComboId(), GetParam().comboId);
    EXPECT_EQ(button(panel, kExchangeTag)->isEnabled(), GetParam().comboId != 0);
    EXPECT_EQ(panel->getCell4(), card(panel, GetParam().tags.back()));
}

INSTANTIATE_TEST_SUITE_P(Selections, WKWorldGoodsActivityPanelComboTest, testing::ValuesIn(kComboCases),
                         [](const testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

TEST_F(WKWorldGoodsActivityPanelTest, SellingSendsThePieceAndRebuildsTheCards)
{
    WKWorldGoodsActivityPanel* panel = open("opening.xml");
    ASSERT_NE(panel, nullptr);
    answer("moveWorldGoodsTemporary", "done.xml");
    answer("sellWorldGoods", "afterSale.xml");
    answer("root/worldGoods.action", "afterSale.xml");
    tap(card(panel, 0));
    tapAndAccept(button(panel, kSellTag));
    EXPECT_EQ(flag(panel, "enchanting"), "0");
    EXPECT_THAT(chosenIds(panel), IsEmpty());
    const std::vector<std::string> requests = sent();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requests[0], testing::StartsWith("worldGoods!moveWorldGoodsTemporary?wordGoodsId=101"));
    EXPECT_THAT(requests[0], testing::EndsWith("#move"));
    EXPECT_THAT(requests[1], testing::StartsWith("worldGoods!sellWorldGoods?wordGoodsId=101"));
    EXPECT_THAT(requests[1], testing::EndsWith("#sell"));
    EXPECT_THAT(requests[2], testing::StartsWith("worldGoods?"));
    EXPECT_THAT(requests[2], testing::EndsWith("#ComboAndGetInfo"));

    deliver(3);
    EXPECT_THAT(cardIds(panel), ElementsAre(102, 103, 104, 105, 106, 107, 108, 109, 110));
    EXPECT_EQ(panel->getCell1(), nullptr);  // the sold card is gone with the old cards
    EXPECT_THAT(alertTexts(), testing::Contains("恭喜您成功获得300银币！"));
}

TEST_F(WKWorldGoodsActivityPanelTest, ExchangingSendsTheFourPiecesAndTheCombo)
{
    WKWorldGoodsActivityPanel* panel = open("opening.xml");
    ASSERT_NE(panel, nullptr);
    answer("getCombo", "comboReward.xml");
    answer("root/worldGoods.action", "afterExchange.xml");
    tapCards(panel, {0, 1, 2, 3});
    tapAndAccept(button(panel, kExchangeTag));
    EXPECT_EQ(panel->getComboId(), 0);
    EXPECT_EQ(flag(panel, "exchange"), "0");
    EXPECT_FALSE(card(panel, 2)->isSelected());
    const std::vector<std::string> requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[0], testing::StartsWith("worldGoods!getCombo?wordGoodsId=101&wordGoodsId1=102"
                                                 "&wordGoodsId2=103&wordGoodsId3=104&comboId=1"));
    EXPECT_THAT(requests[1], testing::EndsWith("#ComboAndGetInfo"));

    deliver(2);
    EXPECT_THAT(cardIds(panel), ElementsAre(105, 106, 107, 108, 109, 110));
    EXPECT_EQ(panel->getCell4(), nullptr);
    EXPECT_THAT(alertTexts(), testing::Contains("恭喜您成功获得2000银币！"));
}

class WKWorldGoodsActivityPanelFailureTest : public support::EachFailureForm<WKWorldGoodsActivityPanelTest> {};

TEST_P(WKWorldGoodsActivityPanelFailureTest, AFailedSaleIsShownAndTheCardsStay)
{
    WKWorldGoodsActivityPanel* panel = open("opening.xml");
    ASSERT_NE(panel, nullptr);
    answer("moveWorldGoodsTemporary", "done.xml");
    failWith("sellWorldGoods", form(), "物品不存在");
    failWith("root/worldGoods.action", form(), "物品不存在");
    tap(card(panel, 0));
    tapAndAccept(button(panel, kSellTag));
    deliver(3);
    EXPECT_THAT(alertTexts(), testing::Contains(failureText("物品不存在")));
    EXPECT_THAT(cardIds(panel), ElementsAre(101, 102, 103, 104, 105, 106, 107, 108, 109, 110));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKWorldGoodsActivityPanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKWorldGoodsActivityPanelTest, CountdownTicksEachSecondAndRestsAtZero)
{
    WKWorldGoodsActivityPanel* panel = open("opening.xml");
    ASSERT_NE(panel, nullptr);
    // 90,061,000 ms: one day, one hour, one minute, one second.
    EXPECT_EQ(panel->getRemainDays(), 1);
    EXPECT_EQ(panel->getRemainHours(), 1);
    EXPECT_EQ(panel->getRemainMinutes(), 1);
    EXPECT_EQ(panel->getRemainSeconds(), 1);
    harness_.stepFrames(21);  // to one second after opening
    EXPECT_EQ(timeText(panel), "1天01:01:00");
    harness_.stepFrames(30);
    EXPECT_EQ(timeText(panel), "1天01:00:59");

    WKWorldGoodsActivityPanel* over = open("lone.xml");
    ASSERT_NE(over, nullptr);
    harness_.stepFrames(30 * 3);
    EXPECT_EQ(timeText(over), "0天00:00:00");
    EXPECT_EQ(over->getRemainDays(), 0);
}

}  // namespace
