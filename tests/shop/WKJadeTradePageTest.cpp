/*
 * Loads the jade page with queued replies and follows what the strip of four kinds makes of them.
 * A load is two requests in a row: the page data and, once that is delivered, the offers of the
 * selected kind. The offer found goes into that kind's dictionary and its id into the page's root
 * dictionary as itemid, the id that the buy button sends. Request numbers follow from this: 1 and
 * 2 belong to open, 3 and 4 to a reload.
 */
#include "shop/WKJadeTradePage.h"

#include "shopFixture.h"
#include "shop/WKJadeList.h"
#include "core/keyPaths.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WKJadeTradePageTest : public shoptest::ShopFixture {
protected:
    WKJadeTradePageTest() : ShopFixture({"yushi", "yushi_puyu"})
    {
        player()->setPlayername(engine::String::create("曹操"));
    }

    // The page shown, its data answered; the strip's first kind then asks for its offers,
    // answered with `offers`.
    WKJadeTradePage* open(const char* offers)
    {
        answer("getRawMaterialList", "jadePage.xml");
        answer("getAuctionInfo", offers);
        page_ = dynamic_cast<WKJadeTradePage*>(WKPanelPage::create("ui/yushi"));
        if (!page_) return nullptr;
        main_->getPanelLayer()->addChild(page_);
        page_->loadPageData();
        // The offers request does not exist until the page data has been handled, so these two
        // calls cannot be swapped or merged into one for request 1.
        deliver(1);
        deliver(2);
        return page_;
    }

    WKJadeList* strip() const { return dynamic_cast<WKJadeList*>(page_->controlByName("jades", -1)); }
    // Takes positions 0 to 3. The strip runs from mid 6 down to mid 3, so the mid is 6 minus the
    // position.
    engine::Dictionary* kind(unsigned position) const
    {
        return dynamic_cast<engine::Dictionary*>(strip()->getItems()->objectAtIndex(position));
    }
    // A dot in the path steps into a nested dictionary, as in playerrawmaterialdto.id.
    static std::string text(engine::Dictionary* data, const char* path)
    {
        engine::String* value = valueForKeyPath(data, path);
        return value ? value->getString() : "?";
    }
    std::string itemId() const
    {
        auto* id = page_->getRootDict() ? dynamic_cast<engine::String*>(page_->getRootDict()->objectForKey("itemid"))
                                        : nullptr;
        return id ? id->getString() : "none";
    }

    WKJadeTradePage* page_ = nullptr;
};

TEST_F(WKJadeTradePageTest, StripHoldsTheFourKindsInOrder)
{
    ASSERT_NE(open("jadeOneOffer.xml"), nullptr);
    ASSERT_EQ(strip()->getItems()->count(), 4u);
    std::vector<std::string> kinds;
    for (unsigned i = 0; i < 4; ++i) kinds.push_back(text(kind(i), "mid") + " " + text(kind(i), "name"));
    EXPECT_THAT(kinds, ElementsAre("6 和田璞玉", "5 缅甸璞玉", "4 祁连璞玉", "3 关东璞玉"));
    EXPECT_EQ(text(kind(1), "img"), "yushi_pic_puyu5.png");
    // The odd spaces belong to the expected text, so tidying the intro breaks these two checks.
    EXPECT_THAT(text(kind(1), "intro"), HasSubstr("又称翡翠玉 ，"));
    EXPECT_THAT(text(kind(1), "intro"), HasSubstr("有很高的 保值"));
}

TEST_F(WKJadeTradePageTest, ReloadAsksForTheSelectedKindsOffers)
{
    ASSERT_NE(open("jadeOneOffer.xml"), nullptr);
    // The first load names no kind, as none is chosen yet; later loads carry its mid.
    EXPECT_THAT(sent(), ElementsAre("gamblingStone!getRawMaterialList?#page data",
                                    "gamblingStone!getAuctionInfo?mid=6&count=10000&page=0&#getAuctionInfo"));
    EXPECT_EQ(text(kind(0), "rowscount"), "1");
    EXPECT_EQ(text(kind(0), "playerrawmaterialdto.id"), "51");
    EXPECT_EQ(itemId(), "51");
    EXPECT_EQ(page_->getChosenKind(), 6);
}

TEST_F(WKJadeTradePageTest, TappedKindAsksForItsOffersAndBecomesTheChosenKind)
{
    ASSERT_NE(open("jadeOneOffer.xml"), nullptr);
    ASSERT_GT(strip()->getCells()->count(), 1u);
    auto* second = dynamic_cast<engine::Node*>(strip()->getCells()->objectAtIndex(1));
    ASSERT_NE(second, nullptr);
    answer("getAuctionInfo", "jadeOneOffer.xml");
    tap(second->getChildByTag(101));
    const std::vector<std::string> requests = sent();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requests[2], HasSubstr("gamblingStone!getAuctionInfo?"));
    // The ampersand closes the number, so mid=50 would not pass for mid=5.
    EXPECT_THAT(requests[2], HasSubstr("mid=5&"));
    deliver(3);
    EXPECT_EQ(page_->getChosenKind(), 5);
}

TEST_F(WKJadeTradePageTest, OwnOffersAreSkippedAndCounted)
{
    ASSERT_NE(open("jadeOffers.xml"), nullptr);
    EXPECT_EQ(text(kind(0), "rowscount"), "2");
    EXPECT_EQ(text(kind(0), "playerrawmaterialdto.id"), "42");
    EXPECT_EQ(itemId(), "42");
}

struct NoOfferCase {
    const char* name;
    const char* reply;
};

const NoOfferCase kNoOffers[] = {{"NoOffers", "jadeNoOffers.xml"}, {"OnlyOwnOffers", "jadeOwnOffers.xml"}};

class WKJadeTradePageNoOfferTest : public WKJadeTradePageTest, public testing::WithParamInterface<NoOfferCase> {};

TEST_P(WKJadeTradePageNoOfferTest, KindWithoutAnotherSellerClearsItsOfferAndTheItemId)
{
    ASSERT_NE(open("jadeOneOffer.xml"), nullptr);
    // An old offer has to be there first: without 51 in place, the checks below would pass even if
    // nothing were cleared.
    ASSERT_EQ(itemId(), "51");
    // Replies are matched by request name, so the offers can be queued ahead of the page data
    // although they are asked for second.
    answer("getAuctionInfo", GetParam().reply);
    answer("getRawMaterialList", "jadePage.xml");
    page_->loadPageData();
    deliver(3);
    deliver(4);
    EXPECT_EQ(text(kind(0), "rowscount"), "0");
    EXPECT_EQ(kind(0)->objectForKey("playerrawmaterialdto"), nullptr);
    EXPECT_EQ(itemId(), "none");
}

INSTANTIATE_TEST_SUITE_P(Replies, WKJadeTradePageNoOfferTest, testing::ValuesIn(kNoOffers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKJadeTradePageTest, OfferIdThatIsNoPlainIntegerIsNeverPosted)
{
    ASSERT_NE(open("jadeOddId.xml"), nullptr);
    // Buy posts itemid, so an odd id kept out of the root dictionary is kept out of the command
    // too.
    EXPECT_EQ(itemId(), "none");
}

TEST_F(WKJadeTradePageTest, PageDataPricesTheNextBidsForShowOnly)
{
    ASSERT_NE(open("jadeOneOffer.xml"), nullptr);
    auto* price1 = dynamic_cast<engine::LabelTTF*>(page_->controlByName("price1", -1));
    ASSERT_NE(price1, nullptr);
    EXPECT_EQ(price1->getString(), "121");
    engine::Dictionary* data = reply("jadePage.xml");
    // The test keeps the dictionary, so it can read the page's values from it after the call. The
    // 121 above and the 130 below both fit 120 raised by the number in the key, 1 and 10.
    page_->__requestDidFinish(WKPanelPage::kPageDataTag, data, nullptr);
    EXPECT_EQ(text(data, "rawmaterialmainid"), "6");
    EXPECT_EQ(text(data, "price10"), "130");
    ASSERT_NE(page_->getJades(), nullptr);
    EXPECT_EQ(page_->getJades()->count(), 2u);
}

TEST_F(WKJadeTradePageTest, ChosenKindStaysInTheNextLoadsAfterAPurchase)
{
    ASSERT_NE(open("jadeOneOffer.xml"), nullptr);
    answer("getRawMaterialList", "jadePage.xml");
    answer("getAuctionInfo", "jadeOneOffer.xml");
    page_->loadPageData();
    EXPECT_THAT(sent().back(), HasSubstr("getRawMaterialList?count=20&mid=6&page=0&#page data"));
    deliver(3);
    deliver(4);
    answer("gamblingStone!buy", "jadeBought.xml");
    tap(page_->controlByName("buy", -1));
    const std::vector<std::string> requests = sent();
    // Two loads of two requests each, plus the purchase.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[4], "gamblingStone!buy?id=51&#buy");
    deliver(5);
    // The purchase resets the chosen kind and the offer id, but not the kind remembered for the
    // page data request, which is still mid 6 in the load below.
    EXPECT_EQ(page_->getChosenKind(), 0);
    EXPECT_EQ(itemId(), "none");
    page_->loadPageData();
    EXPECT_THAT(sent().back(), HasSubstr("getRawMaterialList?count=20&mid=6&page=0&#page data"));
}

TEST_F(WKJadeTradePageTest, OffersErrorChangesNothing)
{
    ASSERT_NE(open("jadeOneOffer.xml"), nullptr);
    // Calls the strip's handler directly with no data and an error text; the offer already loaded
    // must survive, and the text must not become an alert.
    strip()->requestDidFinish(WKJadeList::kOffersTag, nullptr, "服务器繁忙");
    EXPECT_EQ(text(kind(0), "playerrawmaterialdto.id"), "51");
    EXPECT_THAT(alertTexts(), testing::IsEmpty());
}

}  // namespace
