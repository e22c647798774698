/*
 * Runs the workshop page against prepared server replies and checks what it asks, shows and
 * stores. Page data is request 1; replies 2 to 5 bring the merchant, the assistants, the cloths
 * and the assistants once more, and ids found in one reply go into later requests. The weave
 * parameters gather in the dictionary of child 9999, which also feeds the enhanced-weave and
 * weaver panels. Replies are delivered and requests checked by position, so a request added to or
 * moved within the page load shifts the numbers used here.
 */
#include "shop/WKMakeEffectControl.h"

#include "tradeFixture.h"
#include "framework/WKButton.h"
#include "framework/WKObjectPickButton.h"
#include "framework/WKPanelPage.h"
#include "framework/WKDetailPanel.h"
#include "shop/WKMakeEffectItem.h"
#include "shop/WKMakerInfoPanel.h"
#include "widgets/WKValueLabel.h"
#include "widgets/layoutNodes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

class WKMakeEffectControlTest : public tradetest::TradeFixture {
protected:
    WKMakeEffectControlTest()
        : TradeFixture({"fangzhi", "fangzhi_buliao", "fangzhi_jiaqiang", "fangzhi_fangzhiniang", "fangzhi_danhang",
                        "fangzhi_danhang_end"})
    {
    }

    // The workshop page shown and its page data answered; the first requests wait for answers.
    WKPanelPage* open(const char* pageData = "makePage.xml")
    {
        page_ = dynamic_cast<WKPanelPage*>(nodeFromCcb("fangzhi"));
        if (!page_) return nullptr;
        main_->getPanelLayer()->addChild(page_);
        workshop_ = dynamic_cast<WKMakeEffectControl*>(page_->getChildByTag(20));
        answer("getMakeInfo", pageData);
        page_->loadPageData();
        deliver(1);
        return page_;
    }

    // The whole page load, the assistants answered with `assistants`.
    WKPanelPage* load(const char* assistants = "makeAssistants.xml", const char* cloths = "makeCloths.xml")
    {
        answer("playerTextileMerchant!get", "makeMerchant.xml");
        answer("make!getWeaverAssInfo", assistants);
        answer("/make.action", cloths);
        // Registered a second time because the load asks for the assistants twice, as requests 3
        // and 5.
        answer("make!getWeaverAssInfo", assistants);
        if (!open()) return nullptr;
        // The order matters: request 4 carries the assistant ids read from reply 3, so it cannot
        // be sent before that reply arrives. deliver counts from 1, while sent().at counts from 0.
        for (size_t reply = 2; reply <= 5; ++reply) deliver(reply);
        return page_;
    }

    // Reads the parameters held by the weave button, child 9999, so a test can see what a weave
    // would send without sending it.
    std::string weave(const char* key) const
    {
        return textAt(configOf(page_->getChildByTag(9999))->getDictValue(), key);
    }

    std::string label(int tag) const
    {
        auto* shown = dynamic_cast<WKValueLabel*>(page_->getChildByTag(tag));
        return shown ? shown->getString() : "?";
    }

    // Items are tagged 100 + id and the button inside an item is tagged with the bare id: merchant
    // 5 is item 105 holding button 5. An id without an item gives null, which chosen and
    // highlighted do not check.
    WKMakeEffectItem* item(int id) const
    {
        return dynamic_cast<WKMakeEffectItem*>(workshop_->getChildByTag(100 + id));
    }

    bool chosen(int id) const
    {
        auto* button = dynamic_cast<WKButton*>(item(id)->getChildByTag(id));
        return button && button->isSelected();
    }

    bool highlighted(int id) const { return item(id)->getChildByTag(WKMakeEffectItem::kHighlightTag)->isVisible(); }

    WKPanelPage* page_ = nullptr;
    WKMakeEffectControl* workshop_ = nullptr;
};

TEST_F(WKMakeEffectControlTest, PageLoadAsksForMerchantsAssistantsAndCloths)
{
    ASSERT_NE(load(), nullptr);
    // An entry reads as action, parameters and, after the hash, the request's tag. The two
    // assistant requests share an action; the second differs by the ids already chosen and by its
    // own tag, getWeaverAssInfo2.
    EXPECT_THAT(sent(), ElementsAre("make!getMakeInfo?#page data", "playerTextileMerchant!get?#get",
                                    "make!getWeaverAssInfo?#getWeaverAssInfo",
                                    "make?firstAssPId=501&secondAssPId=502&#make",
                                    "make!getWeaverAssInfo?firstAssPId=501&secondAssPId=502&#getWeaverAssInfo2"));
    EXPECT_EQ(label(1001), "闽南商人");
    EXPECT_EQ(label(2001), "张三");
    EXPECT_EQ(label(3001), "李四");
    EXPECT_EQ(label(4001), "蜀锦");
    EXPECT_EQ(weave("firstAssPId"), "501");
    EXPECT_EQ(weave("secondAssPId"), "502");
    EXPECT_EQ(weave("makeId"), "37");
    // The pick button must report to the workshop, since that is where fuzhuTapped handles a new
    // choice.
    EXPECT_EQ(static_cast<WKObjectPickButton*>(page_->getChildByTag(2005))->getTarget(), workshop_);
}

TEST_F(WKMakeEffectControlTest, WeaversTotalsCountOnlyExperienceBelowOne)
{
    ASSERT_NE(open(), nullptr);
    // Labels and weave parameters must hold the same strings, because the weaver panel is opened
    // with the parameters and not with the labels. nextlv is one above maker_lv: 7 gives 8.
    EXPECT_EQ(label(5001), "7");
    EXPECT_EQ(label(5002), "25.00");
    EXPECT_EQ(weave("maker_lv"), "7");
    EXPECT_EQ(weave("maker_exp"), "25.00");
    EXPECT_EQ(weave("nextlv"), "8");
}

TEST_F(WKMakeEffectControlTest, ListedMerchantsAreHighlightedAndTheFirstChosenSilently)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(highlighted(5));
    EXPECT_TRUE(highlighted(9));
    EXPECT_FALSE(highlighted(1));
    // Merchants 5 and 9 are both highlighted, but only the first listed is chosen. Code makes that
    // choice, not a tap, so no button sound may play.
    EXPECT_TRUE(chosen(5));
    EXPECT_FALSE(chosen(9));
    EXPECT_EQ(textAt(workshop_->getDictValue(), "name"), "闽南商人");
    EXPECT_EQ(support::buttonSounds(), 0);
}

TEST_F(WKMakeEffectControlTest, ListedIdsWithoutAnItemAreSkipped)
{
    ASSERT_NE(open("makePageOffIds.xml"), nullptr);
    // 1 and 12 are the ends of the item range. They must stay dark, which shows that an id outside
    // the range is dropped and not clamped to the nearest item. The choice then falls to 9, the
    // first listed id that has an item.
    for (int id : {1, 12}) EXPECT_FALSE(highlighted(id)) << id;
    EXPECT_TRUE(highlighted(9));
    EXPECT_TRUE(chosen(9));
    EXPECT_FALSE(chosen(1));
}

TEST_F(WKMakeEffectControlTest, MerchantNoLongerListedLosesItsHighlightAndRecord)
{
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(highlighted(5));
    ASSERT_NE(item(5)->getDictValue(), nullptr);
    // The next page data lists merchant 9 alone.
    page_->__requestDidFinish(WKPanelPage::kPageDataTag, reply("makePageOffIds.xml"), nullptr);
    EXPECT_FALSE(highlighted(5));
    EXPECT_EQ(item(5)->getDictValue(), nullptr);
    EXPECT_FALSE(chosen(5));
    EXPECT_TRUE(highlighted(9));
    EXPECT_TRUE(chosen(9));
    EXPECT_NE(item(9)->getDictValue(), nullptr);
}

TEST_F(WKMakeEffectControlTest, WithoutListedMerchantsTheFirstItemIsChosen)
{
    ASSERT_NE(open("makePageBare.xml"), nullptr);
    // An empty list still leaves a choice: it falls back to item 1, and the workshop takes on that
    // merchant's record.
    EXPECT_TRUE(chosen(1));
    EXPECT_EQ(textAt(workshop_->getDictValue(), "name"), "楼兰商人");
}

TEST_F(WKMakeEffectControlTest, WithoutADataKeyNoItemIsChosen)
{
    WKMakeEffectControl* bare = WKMakeEffectControl::create();
    ASSERT_NE(bare, nullptr);
    // The twelve items exist as soon as create returns, before any data. The same reply that
    // chooses merchant 5 on the real page must choose nobody here and leave the workshop's own
    // record null.
    bare->reloadData(reply("makePage.xml"));
    for (int id = 1; id <= 12; ++id) {
        auto* button = dynamic_cast<WKButton*>(bare->getChildByTag(100 + id)->getChildByTag(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->isSelected()) << id;
    }
    EXPECT_EQ(bare->getDictValue(), nullptr);
}

TEST_F(WKMakeEffectControlTest, ItemsHoldTheirWorkshopWeakly)
{
    WKMakeEffectControl* bare = WKMakeEffectControl::create();
    ASSERT_NE(bare, nullptr);
    // The Ref keeps item 103 alive after its workshop is gone, so getOwner can show that the back
    // pointer was cleared and not left dangling. A strong pointer back would form a cycle,
    // workshop to item and item to workshop, and neither would be freed.
    engine::Ref<WKMakeEffectItem> kept(dynamic_cast<WKMakeEffectItem*>(bare->getChildByTag(103)));
    ASSERT_EQ(kept->getOwner(), bare);
    harness_.stepFrame();  // the workshop, never added anywhere, is let go
    EXPECT_EQ(kept->getOwner(), nullptr);
    kept->buttonTapped(kept->getChildByTag(3), engine::kControlEventTouchUpInside);  // no workshop to hear of it
}

TEST_F(WKMakeEffectControlTest, TappedItemChoosesItsMerchant)
{
    ASSERT_NE(open(), nullptr);
    listen(workshop_, engine::kControlEventValueChanged);
    tap(item(12)->getChildByTag(12));
    EXPECT_TRUE(chosen(12));
    EXPECT_FALSE(chosen(5));
    // Two buttons change state, 12 on and 5 off, yet listeners must hear of one change only.
    EXPECT_EQ(events_.count, 1);
    EXPECT_EQ(textAt(workshop_->getDictValue(), "name"), "岭南商人");
    // getChildByIndex takes the merchant id and returns the button inside the item, not the item
    // itself.
    EXPECT_EQ(workshop_->getChildByIndex(12), item(12)->getChildByTag(12));
}

struct AssistantCase {
    const char* name;
    const char* reply;
    const char* make;
};

// A lone assistant leaves secondAssPId out of the request altogether; it is not sent empty. An id
// that is not a number is dropped, so that reply gives the same request as an empty list.
const AssistantCase kAssistantCases[] = {
    {"One", "makeAssistantOne.xml", "make?firstAssPId=501&#make"},
    {"None", "makeNoAssistants.xml", "make?#make"},
    {"IdThatIsNoNumber", "makeAssistantOdd.xml", "make?#make"},
};

class WKMakeEffectControlAssistantTest : public WKMakeEffectControlTest,
                                         public testing::WithParamInterface<AssistantCase> {};

TEST_P(WKMakeEffectControlAssistantTest, ClothRequestNamesTheAssistantsFound)
{
    answer("make!getWeaverAssInfo", GetParam().reply);
    ASSERT_NE(open(), nullptr);
    deliver(2);
    deliver(3);
    // Index 3 is the fourth request, sent once reply 3 has named the assistants.
    EXPECT_EQ(sent().at(3), GetParam().make);
}

INSTANTIATE_TEST_SUITE_P(Lists, WKMakeEffectControlAssistantTest, testing::ValuesIn(kAssistantCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMakeEffectControlTest, ClothReplyWithoutClothsStillAsksForThePickers)
{
    ASSERT_NE(load("makeAssistants.xml", "makeNoAssistants.xml"), nullptr);
    // An empty cloth list must not break the chain: the fifth request still goes out, and makeId
    // simply stays empty.
    EXPECT_EQ(sent().at(4), "make!getWeaverAssInfo?firstAssPId=501&secondAssPId=502&#getWeaverAssInfo2");
    EXPECT_EQ(weave("makeId"), "");
}

TEST_F(WKMakeEffectControlTest, PickingTheSecondAssistantReplacesOnlyItsId)
{
    ASSERT_NE(load(), nullptr);
    auto* second = static_cast<WKObjectPickButton*>(page_->getChildByTag(3005));
    second->setStringValue(engine::String::create("503"));
    // Setting the value and calling the handler stands in for a pick in the list. The sender
    // decides which id changes: button 3005 belongs to the second assistant, so the first keeps
    // 501.
    workshop_->fuzhuTapped(second, engine::kControlEventValueChanged);
    EXPECT_EQ(weave("firstAssPId"), "501");
    EXPECT_EQ(weave("secondAssPId"), "503");
    // The ids live in two places, the weave parameters and the workshop's post value, and a pick
    // has to update both. The cloths are then asked for again, as that request names the
    // assistants.
    EXPECT_EQ(textAt(workshop_->getPostValue(), "firstAssPId"), "501");
    EXPECT_EQ(textAt(workshop_->getPostValue(), "secondAssPId"), "503");
    EXPECT_EQ(label(3001), "王五");
    EXPECT_EQ(sent().back(), "make?firstAssPId=501&secondAssPId=503&#make");
}

TEST_F(WKMakeEffectControlTest, WeaveSendsTheParametersAndShowsTheResult)
{
    ASSERT_NE(load(), nullptr);
    answer("make!make", "makeWoven.xml");
    tap(page_->getChildByTag(9999));
    deliver(6);
    EXPECT_EQ(sent().at(5), "make!make?firstAssPId=501&secondAssPId=502&makeId=37&#fangzhi");
    // The result of a weave leads to a fresh load of the page data, so the seventh request repeats
    // the first.
    EXPECT_EQ(sent().at(6), "make!getMakeInfo?#page data");
}

TEST_F(WKMakeEffectControlTest, WeaveWithoutAClothSendsAnEmptyId)
{
    ASSERT_NE(open("makePageBare.xml"), nullptr);
    // Only the page data has been answered, so no assistant is known yet. The assistant ids are
    // left out of the request, while makeId is sent even when empty.
    tap(page_->getChildByTag(9999));
    EXPECT_THAT(sent(), testing::Contains("make!make?makeId=&#fangzhi"));
}

TEST_F(WKMakeEffectControlTest, EnhancedWeaveIsHiddenBelowVipThree)
{
    player()->setVip(2);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(page_->getChildByTag(10000)->isVisible());
}

TEST_F(WKMakeEffectControlTest, EnhancedWeaveUpToVipFiveAsksForFourGoldAndCancelSpendsNothing)
{
    player()->setVip(4);
    ASSERT_NE(load(), nullptr);
    ASSERT_TRUE(page_->getChildByTag(10000)->isVisible());
    tap(page_->getChildByTag(10000));
    ASSERT_THAT(alertTexts(), ElementsAre("您确定要花费4金币进行加强纺织吗？"));
    // The alert's buttons are named "0" for cancel and "1" for confirm. After a cancel the count
    // must stay at the five requests of the page load.
    tap(lastAlert()->getChildByName("0", -1));
    EXPECT_TRUE(noRequestBeyond(5));

    // Asking again after a cancel must raise a new question; confirming it sends the request with
    // the same parameters as the plain weave.
    tap(page_->getChildByTag(10000));
    tap(lastAlert()->getChildByName("1", -1));
    EXPECT_EQ(sent().at(5), "make!make?firstAssPId=501&secondAssPId=502&makeId=37&#fangzhi");
}

// The bounds of the enhanced weave: offered from VIP 3, the 4-gold question up to VIP 5.
class WKMakeEffectControlQuestionVipTest : public WKMakeEffectControlTest, public testing::WithParamInterface<int> {};

TEST_P(WKMakeEffectControlQuestionVipTest, EnhancedWeaveIsOfferedAndAsksForFourGold)
{
    player()->setVip(GetParam());
    ASSERT_NE(load(), nullptr);
    ASSERT_TRUE(page_->getChildByTag(10000)->isVisible());
    tap(page_->getChildByTag(10000));
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费4金币进行加强纺织吗？"));
    // The layer also holds the page itself, so its children are told apart by type, not by count.
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        EXPECT_EQ(dynamic_cast<WKDetailPanel*>(child), nullptr) << "no enhanced-weave panel";
    }
    EXPECT_TRUE(noRequestBeyond(5));
}

INSTANTIATE_TEST_SUITE_P(Bounds, WKMakeEffectControlQuestionVipTest, testing::Values(3, 5),
                         [](const auto& info) { return "Vip" + std::to_string(info.param); });

TEST_F(WKMakeEffectControlTest, EnhancedWeaveFromVipSixOpensItsPanel)
{
    player()->setVip(6);
    ASSERT_NE(load(), nullptr);
    tap(page_->getChildByTag(10000));
    WKDetailPanel* panel = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (auto* detail = dynamic_cast<WKDetailPanel*>(child)) panel = detail;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->closeAfterAction);
    // With the workshop as target the panel can report back to it. Its info carries makeId 37 from
    // the page load, and at this level no gold question comes first.
    EXPECT_EQ(panel->getTarget(), workshop_);
    EXPECT_EQ(textAt(panel->getInfo(), "makeId"), "37");
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(WKMakeEffectControlTest, WeaverButtonOpensTheWeaverInformation)
{
    ASSERT_NE(load(), nullptr);
    // The panel requests its own data as it opens, so the answer must be registered before the
    // tap.
    answer("/make.action", "makerPage.xml");
    tap(page_->getChildByTag(8888));
    WKMakerInfoPanel* panel = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (auto* info = dynamic_cast<WKMakerInfoPanel*>(child)) panel = info;
    }
    ASSERT_NE(panel, nullptr);
    // Level 7 comes from the weave parameters handed to the panel, not from the reply, which has
    // its own request at the end of the list.
    EXPECT_EQ(textAt(panel->getInfo(), "maker_lv"), "7");
    EXPECT_EQ(sent().back(), "make?#page data");
}

class WKMakeEffectControlFailureTest : public support::EachFailureForm<WKMakeEffectControlTest> {};

TEST_P(WKMakeEffectControlFailureTest, FailedReplyIsShownAndChangesNothing)
{
    failWith("playerTextileMerchant!get", form(), "纺织坊未开放");
    answer("make!getWeaverAssInfo", "makeNoAssistants.xml");
    answer("/make.action", "makeCloths.xml");
    answer("make!getWeaverAssInfo", "makeNoAssistants.xml");
    ASSERT_NE(open(), nullptr);
    // The later replies are delivered as usual, so the single alert expected below must come from
    // the merchant failure alone. The merchant label may not take the name a good reply would
    // give.
    for (size_t reply = 2; reply <= 5; ++reply) deliver(reply);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("纺织坊未开放")));
    EXPECT_NE(label(1001), "闽南商人");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMakeEffectControlFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
