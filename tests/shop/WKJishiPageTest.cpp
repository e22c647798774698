/*
 * Opens the page on a prepared reply and reads back the label named goods, which must say 1 when
 * the reply lists goods and 0 when it lists none. A failed page-data call must raise an alert and
 * leave that label as it was.
 */
#include "shop/WKJishiPage.h"

#include "shopFixture.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;

class WKJishiPageTest : public shoptest::ShopFixture {
protected:
    WKJishiPageTest() : ShopFixture({"jishi"}) {}

    WKJishiPage* open(const char* reply)
    {
        // The reply has to be in place before loadPageData sends the request; deliver(1) then
        // hands it over, so the label is already filled when open returns.
        answer("getSupperMarket", reply);
        page_ = dynamic_cast<WKJishiPage*>(WKPanelPage::create("ui/jishi"));
        if (!page_) return nullptr;
        main_->getPanelLayer()->addChild(page_);
        page_->loadPageData();
        deliver(1);
        return page_;
    }

    std::string goods() const
    {
        auto* label = page_ ? dynamic_cast<engine::LabelTTF*>(page_->controlByName("goods", -1)) : nullptr;
        // A missing page or label reads as "?", which matches neither 1 nor 0, so the comparison
        // fails instead of dereferencing null.
        return label ? label->getString() : "?";
    }

    WKJishiPage* page_ = nullptr;
};

struct GoodsCase {
    const char* name;
    const char* reply;
    const char* haveGoods;
};

const GoodsCase kGoodsCases[] = {
    {"SeveralGoods", "marketGoods.xml", "1"},
    {"OneGood", "marketOneGood.xml", "1"},
    {"NoGoods", "marketEmpty.xml", "0"},
};

class WKJishiPageGoodsTest : public WKJishiPageTest, public testing::WithParamInterface<GoodsCase> {};

TEST_P(WKJishiPageGoodsTest, PageDataSaysWhetherThereAreGoods)
{
    ASSERT_NE(open(GetParam().reply), nullptr);
    EXPECT_EQ(goods(), GetParam().haveGoods);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKJishiPageGoodsTest, testing::ValuesIn(kGoodsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKJishiPageTest, PageDataErrorIsAlertedAndTheControlsStay)
{
    ASSERT_NE(open("marketGoods.xml"), nullptr);
    // The good load comes first, so that a label wiped by the error would show.
    page_->__requestDidFinish(WKPanelPage::kPageDataTag, nullptr, "集市已关闭");
    EXPECT_THAT(alertTexts(), ElementsAre("集市已关闭"));
    EXPECT_EQ(goods(), "1");
}

}  // namespace
