/*
 * Checks how much food may be bought, bought at the black market and sold, first through the
 * page's own methods and then on the opened page. The table tests put a player with given stores
 * into the shared data manager and set price and quota by hand. The later tests load a market
 * reply instead and read the limits back from the page's root dictionary, where they are strings.
 */
#include "shop/WKFoodTradePage.h"

#include "shopFixture.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LimitCase {
    const char* name;
    // The stores may reach the ends of the int range: the last row has a food room of 2147483647 +
    // 2147483648, too much for an int, and expects 2147483600, the largest int rounded down to a
    // hundred.
    int food, maxFood, copper, maxCopper;
    float price;
    // Buying and selling share this quota, while the black market ignores it. With 3000 and 1250,
    // 1750 are left, which rounds down to the 1700 of the first row.
    int quota, traded;
    // Expected maximum in whole hundreds, or a code: -1 for no room in the store, -2 for too
    // little silver or silver room, -3 for a quota used up; 0 offers nothing. Exactly a hundred is
    // not enough: 250 silver at 2.5 gives -2 and 100 free places give -1, while 101 free places
    // allow 100.
    int buy, blackMarket, sell;
};

// Worked out by hand: room = maxFood - food, affordable = copper / price (twice the price at
// the black market), silver room = maxCopper - copper, quota left = quota - traded.
const LimitCase kLimitCases[] = {
    {"WorkedExample", 0, 5000, 10000, 100000, 2.5f, 3000, 1250, 1700, 2000, 0},
    {"QuotaUsedExactlyLeavesTheBlackMarket", 1000, 6000, 10000, 100000, 2.5f, 3000, 3000, -3, 2000, -3},
    {"QuotaOverdrawnCountsAsUsedUp", 1000, 6000, 10000, 100000, 2.5f, 3000, 3500, -3, 2000, -3},
    {"HundredFreeIsNoRoom", 4900, 5000, 10000, 100000, 2.5f, 3000, 1250, -1, -1, 1700},
    {"HundredAndOneFreeBuysHundred", 4899, 5000, 10000, 100000, 2.5f, 3000, 1250, 100, 100, 1700},
    {"SellsWhatIsHeldRoundedDown", 250, 100000, 10000, 100000, 2.5f, 3000, 0, 3000, 2000, 200},
    {"FullStoreComesBeforeTheQuota", 5000, 5000, 10000, 100000, 2.5f, 3000, 3000, -1, -1, -3},
    {"SilverForAHundredIsTooLittle", 0, 5000, 250, 100000, 2.5f, 3000, 1250, -2, -2, 0},
    {"FullSilverStoreSellsNothing", 1000, 6000, 10000, 10000, 2.5f, 3000, 1250, 1700, 2000, -1},
    {"SilverRoomForAHundredIsTooLittle", 1000, 6000, 10000, 10250, 2.5f, 3000, 1250, 1700, 2000, -2},
    {"NoPriceOffersNothing", 0, 5000, 10000, 100000, 0.0f, 3000, 1250, 0, 0, 0},
    {"NegativePriceOffersNothing", 0, 5000, 10000, 100000, -1.0f, 3000, 1250, 0, 0, 0},
    {"ExtremeNumbersStayInRange", -2147483647 - 1, 2147483647, 2147483647, 2147483647, 0.001f, 2147483647,
     -2147483647 - 1, 2147483600, 2147483600, -1},
};

class WKFoodTradePageLimitTest : public testing::TestWithParam<LimitCase> {
protected:
    WKFoodTradePageLimitTest()
    {
        // The page has setters for price and quota but takes the stores from the shared manager,
        // so the player must be there before a limit is asked for.
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setFood(GetParam().food);
        player->setMaxFood(GetParam().maxFood);
        player->setCopper(GetParam().copper);
        player->setMaxCopper(GetParam().maxCopper);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        page_ = WKFoodTradePage::create();
        page_->setUnitPrice(GetParam().price);
        page_->setQuota(GetParam().quota);
        page_->setTraded(GetParam().traded);
    }

    // Declared before page_, so it is built first and still exists when the page is released.
    support::Harness harness_;
    engine::Ref<WKFoodTradePage> page_;
};

TEST_P(WKFoodTradePageLimitTest, LimitsFollowStoresPriceAndQuota)
{
    ASSERT_NE(page_.get(), nullptr);
    EXPECT_EQ(page_->maxiumQuantityOfFoodAllowedToBuy(), GetParam().buy);
    EXPECT_EQ(page_->maxiumQuantityOfFoodAllowedToBuyFromBlackMarket(), GetParam().blackMarket);
    EXPECT_EQ(page_->maxiumQuantityOfFoodAllowedToSell(), GetParam().sell);
    // A minimum of 100 stands beside every maximum but 0, the codes included.
    EXPECT_EQ(page_->miniumQuantityOfFoodAllowedToBuy(), GetParam().buy != 0 ? 100 : 0);
    EXPECT_EQ(page_->miniumQuantityOfFoodAllowedToBuyFromBlackMarket(), GetParam().blackMarket != 0 ? 100 : 0);
    EXPECT_EQ(page_->miniumQuantityOfFoodAllowedToSell(), GetParam().sell != 0 ? 100 : 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, WKFoodTradePageLimitTest, testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKFoodTradePageTest : public shoptest::ShopFixture {
protected:
    WKFoodTradePageTest() : ShopFixture({"liangcao"})
    {
        // The stores of the WorkedExample row; with foodMarket.xml the page arrives at the same
        // 1700, 2000 and 0.
        player()->setFood(0);
        player()->setMaxFood(5000);
        player()->setCopper(10000);
        player()->setMaxCopper(100000);
        player()->setInnewarea(1);
    }

    static std::string keyOf(WKPanelPage* page, const char* key)
    {
        // A missing page, key or String reads as ?, which cannot be mistaken for the 0 of a limit
        // that offers nothing.
        engine::String* value =
            page && page->getRootDict() ? dynamic_cast<engine::String*>(page->getRootDict()->objectForKey(key)) : nullptr;
        return value ? value->getString() : "?";
    }
};

TEST_F(WKFoodTradePageTest, FoodButtonsTabShowsTheDaysLimits)
{
    WKPanelPage* page = openPage("hr.liangcao", "getFoodMarket", "foodMarket.xml");
    ASSERT_NE(dynamic_cast<WKFoodTradePage*>(page), nullptr);
    EXPECT_EQ(keyOf(page, "black price"), "5.00");
    EXPECT_EQ(keyOf(page, "max to buy"), "1700");
    EXPECT_EQ(keyOf(page, "min to buy"), "100");
    EXPECT_EQ(keyOf(page, "max to buy from bm"), "2000");
    EXPECT_EQ(keyOf(page, "max to sell"), "0");
    EXPECT_EQ(keyOf(page, "min to sell"), "0");
    EXPECT_EQ(keyOf(page, "innewarea"), "1");
    auto* shown = dynamic_cast<engine::LabelTTF*>(page->controlByName("maxbuy", -1));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), "1700");
}

TEST_F(WKFoodTradePageTest, EachTradeButtonTradesAHundredFood)
{
    WKPanelPage* page = openPage("hr.liangcao", "getFoodMarket", "foodMarket.xml");
    ASSERT_NE(page, nullptr);
    const struct {
        const char* button;
        const char* command;
    } rows[] = {{"buy100", "food!buyFood?num=100&"},
                {"blackMarket100", "food!buyBlackMarketFood?num=100&"},
                {"sell100", "food!sellFood?num=100&"}};
    // The buttons send a fixed hundred whatever the limits: the store is empty here, and sell100
    // still posts its command.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // The list of sent requests grows from row to row, so each row counts from its own start.
        const size_t before = sent().size();
        tap(page->controlByName(row.button, -1));
        const std::vector<std::string> requests = sent();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_THAT(requests.back(), testing::StartsWith(row.command));
    }
}

TEST_F(WKFoodTradePageTest, DayWithoutAPriceOffersNothing)
{
    WKPanelPage* page = openPage("hr.liangcao", "getFoodMarket", "foodMarketNoPrice.xml");
    ASSERT_NE(page, nullptr);
    // A missing price counts as zero, and the limits below then become 0 instead of one of the
    // negative codes.
    EXPECT_EQ(keyOf(page, "black price"), "0.00");
    for (const char* key : {"max to buy", "min to buy", "max to buy from bm", "max to sell", "min to sell"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(keyOf(page, key), "0");
    }
}

}  // namespace
