/*
 * Exercises the warehouse, the bind button, the cutting and refining pages and the jade payment
 * options inside a main scene with canned replies. A test opens a page by its layout name, queues
 * a reply, loads the page and then reads labels, dictionaries, alerts and sent requests. Reply
 * totals passed to load and deliver count from the start of the test. Actions that cost or lose
 * something must raise a question first and send their request only after it is accepted. The last
 * suite feeds numbers at the edge of int and expects exact sums on the screens.
 */
#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "items/WKCangkuPage.h"
#include "items/WKJadePages.h"
#include "widgets/WKCheckBox.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Shared base for the pages in this file. It holds the page a test has opened, or null if the
// layout could not be installed, so tests check page_ before using it.
class JadeFixture : public coretest::MainScenePageTest {
protected:
    JadeFixture() : MainScenePageTest("items/jade/")
    {
        enterMainScene();
        player_ = WKPlayerInfo::create();
        player_->setPlayerlevel(60);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
        // The pages pull these layouts in by themselves for their panes and panels, so they have
        // to be installed before a page that uses them is opened.
        for (const char* layout : {"cangkuyoukong", "cangkuyou1", "cangkuyou2", "cangkuyou3", "jinglian_miji"}) {
            installLayout(layout);
        }
    }
    // A treasure's button sets the polishing flag on the shared data manager; it is reset here so
    // that the next test starts without it.
    ~JadeFixture() override
    {
        if (page_) page_->removeFromParent();
        WKPlayerDataManager::sharedInstance()->setGotoLianhua(false);
    }

    // Returns null both when the layout cannot be installed and when the page built from it is of
    // another class. In the second case page_ is still set and in the scene, so the destructor
    // removes it.
    template <typename Page>
    Page* open(const char* layout)
    {
        if (!installLayout(layout)) return nullptr;
        page_ = WKPanelPage::create(std::string("ui/") + layout);
        if (page_) main_->addChild(page_);
        return dynamic_cast<Page*>(page_.get());
    }
    // replies is the running total, not the number of replies to this call: a second load in the
    // same test passes 2.
    void load(const char* command, const char* reply, size_t replies = 1)
    {
        answer(command, reply);
        page_->loadPageData();
        deliver(replies);
    }
    static std::string labelOf(WKView* view, const char* name)
    {
        auto* label = view && view->getControls() ? dynamic_cast<engine::LabelTTF*>(view->getControls()->objectForKey(name))
                                                  : nullptr;
        return label ? label->getString() : std::string("<none>");
    }
    static std::string text(engine::Dictionary* data, const char* key)
    {
        auto* value = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
        return value ? value->getString() : std::string("<none>");
    }
    // Reads from the page's root dictionary, so it works only while that is still the warehouse
    // reply. The index is not checked.
    engine::Dictionary* goods(unsigned index) const
    {
        return static_cast<engine::Dictionary*>(arrayForKey(page_->getRootDict(), "storehousedto")->objectAtIndex(index));
    }

    WKPlayerInfo* player_ = nullptr;
    engine::Ref<WKPanelPage> page_;
};

// --- Warehouse ---

class WKCangkuPageTest : public JadeFixture {
protected:
    // Every test of this suite starts with the warehouse loaded, so its own requests begin at
    // number 2.
    WKCangkuPageTest()
    {
        open<WKCangkuPage>("cangku");
        if (page_) load("openStorehouse", "storehouse.xml");
    }
    WKItemDetailView* detail() const { return dynamic_cast<WKItemDetailView*>(page_->controlByName("detail", -1)); }
    // Goes through detail() without a null check; tests assert page_ before they come here.
    WKSubView* pane() const { return dynamic_cast<WKSubView*>(detail()->getCurrentDetail()); }
};

TEST_F(WKCangkuPageTest, TheGoodsAreCountedAndTheEmptyPaneShows)
{
    ASSERT_NE(page_, nullptr);
    EXPECT_EQ(text(page_->getRootDict(), "storehousedto_num"), "3");
    EXPECT_EQ(labelOf(page_, "count"), "3");
    ASSERT_NE(detail(), nullptr);
    EXPECT_NE(detail()->getCurrentDetail(), nullptr);
}

// A null layout means the type chooses no pane.
struct PaneCase {
    int type;
    const char* layout;
};

// Types 1 and 3 share one pane, 2 and 4 another, and 5 has its own. 0 and 6 lie just outside the
// known range on either side.
const PaneCase kPanes[] = {{1, "ui/cangkuyou2"}, {3, "ui/cangkuyou2"}, {2, "ui/cangkuyou1"}, {4, "ui/cangkuyou1"},
                           {5, "ui/cangkuyou3"}, {0, nullptr},          {6, nullptr}};

void PrintTo(const PaneCase& row, std::ostream* out) { *out << "type " << row.type; }

// paneLayout is static and needs no scene, so this suite does without JadeFixture and can use
// TestWithParam directly.
class WKItemDetailPaneTest : public testing::TestWithParam<PaneCase> {};

TEST_P(WKItemDetailPaneTest, TheTypeChoosesThePane)
{
    const char* layout = WKItemDetailView::paneLayout(GetParam().type);
    if (GetParam().layout) {
        ASSERT_NE(layout, nullptr);
        // Compares the text; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(layout, GetParam().layout);
    } else {
        EXPECT_EQ(layout, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, WKItemDetailPaneTest, testing::ValuesIn(kPanes),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST_F(WKCangkuPageTest, PaneTwoShowsTheBonusAndSellsOnlyAfterTheConfirmation)
{
    ASSERT_NE(page_, nullptr);
    detail()->reloadData(goods(0));
    auto* sale = dynamic_cast<WKCangkuYou2View*>(pane());
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(labelOf(sale, "bonus"), "+12");
    EXPECT_EQ(labelOf(sale, "kind"), "(魔化)");
    EXPECT_EQ(labelOf(sale, "nothing"), "0");
    // Shown twice: one tap still asks once.
    detail()->reloadData(goods(0));
    // Fetched again, because the reload may have put a new pane in place of the old one.
    sale = dynamic_cast<WKCangkuYou2View*>(pane());
    ASSERT_NE(sale, nullptr);
    sale->reloadControls(goods(0));
    harness_.stepFrame();
    tap(sale->getChildByTag(WKCangkuYou2View::kActionTag));
    // The pane has now been filled three times. If each filling added the action once more, one
    // tap would ask more than once and this list would be longer.
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"您确定要出售\"铁剑\"吗？"});
    // Up to here the page load is the only request: the sale must wait for the answer to the
    // question.
    EXPECT_TRUE(noRequestBeyond(1));
    answer("sellGoods", "sold.xml");
    lastAlert()->acceptButtonTapped(nullptr);
    // waitForRequests counts from before the test, so startRequests_ is added to the two requests
    // expected here: the load and the sale.
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 2));
    EXPECT_EQ(sent().back(), "goods!sellGoods?storeId=1&#sellGoods");
}

TEST_F(WKCangkuPageTest, PaneOneGivesTheNextLevelAndThePageTheItem)
{
    ASSERT_NE(page_, nullptr);
    // Showing this item makes it the page's root dictionary in place of the warehouse reply that
    // held it. The reference keeps it alive through that change, and goods() can no longer be used
    // afterwards.
    engine::Ref<engine::Dictionary> item = goods(1);
    detail()->reloadData(item);
    ASSERT_NE(dynamic_cast<WKCangkuYou1View*>(pane()), nullptr);
    EXPECT_EQ(labelOf(pane(), "next"), "10");
    EXPECT_EQ(page_->getRootDict(), item.get());
    // A type that chooses no pane keeps the one shown.
    engine::Node* shown = detail()->getCurrentDetail();
    engine::Dictionary* other = engine::Dictionary::create();
    other->setObject(engine::String::create("6"), "type");
    detail()->reloadData(other);
    EXPECT_EQ(detail()->getCurrentDetail(), shown);
}

// The press sends the player to another page by raising a flag on the data manager; nothing else
// is checked here.
TEST_F(WKCangkuPageTest, PaneThreeLeadsToPolishing)
{
    ASSERT_NE(page_, nullptr);
    detail()->reloadData(goods(2));
    auto* treasure = dynamic_cast<WKCangkuYou3View*>(pane());
    ASSERT_NE(treasure, nullptr);
    treasure->btnTapped(nullptr, 0);
    EXPECT_TRUE(WKPlayerDataManager::sharedInstance()->getGotoLianhua());
}

// --- Bind button ---

struct BindCase {
    const char* name;
    // Null stands for a reply without the key, which must act like state 0.
    const char* status;
    const char* command;
    int scheme;
    bool enabled;
};

// The two unknown states expect scheme 17 because the test passes through state 2 first and an
// unknown state leaves the scheme as it was. If they reset it, 17 would not be seen.
const BindCase kBinds[] = {
    {"Missing", nullptr, "bind", 15, true},   {"Unbound", "0", "bind", 15, true},
    {"Bound", "1", "cancelBind", 16, true},   {"Unbinding", "2", "stopCancel", 17, true},
    {"Unknown", "3", "", 17, false},          {"Negative", "-1", "", 17, false},
};

void PrintTo(const BindCase& row, std::ostream* out) { *out << row.name; }

class WKBindStatusButtonTest : public JadeFixture, public testing::WithParamInterface<BindCase> {};

TEST_P(WKBindStatusButtonTest, TheStateChoosesTheCommand)
{
    engine::Ref<WKBindStatusButton> button = WKBindStatusButton::create();
    ASSERT_NE(button.get(), nullptr);
    EXPECT_EQ(button->getCommandSubmodule(), "bind");
    engine::Dictionary* data = engine::Dictionary::create();
    // Through state 2 first, so an unknown state shows which scheme it leaves.
    data->setObject(engine::String::create("2"), "bindstatus");
    button->reloadData(data);
    if (GetParam().status) {
        // The same dictionary is changed and handed in again, so the button has to read the state
        // anew on each reload.
        data->setObject(engine::String::create(GetParam().status), "bindstatus");
    } else {
        data->removeObjectForKey("bindstatus");
    }
    button->reloadData(data);
    EXPECT_EQ(button->getCommandSubmodule(), GetParam().command);
    EXPECT_EQ(button->getFloatingMessageScheme(), GetParam().scheme);
    EXPECT_EQ(button->isEnabled(), GetParam().enabled);
    // A known state afterwards makes the button usable again.
    data->setObject(engine::String::create("1"), "bindstatus");
    button->reloadData(data);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->getCommandModule(), "equip");
}

INSTANTIATE_TEST_SUITE_P(States, WKBindStatusButtonTest, testing::ValuesIn(kBinds),
                         [](const auto& info) { return std::string(info.param.name); });

class WKBindStatusButtonConditionTest : public JadeFixture {};

// Two things can switch the button off: an unknown state and its own enable condition. Status 7
// with canbind 0 fails both. Status 1 repairs the first and already brings the command back, but
// the button must stay off until canbind is 1 as well.
TEST_F(WKBindStatusButtonConditionTest, AKnownStateAfterAnUnknownOneKeepsAFailingEnableCondition)
{
    engine::Ref<WKBindStatusButton> button = WKBindStatusButton::create();
    ASSERT_NE(button.get(), nullptr);
    button->setEnableWhenConditionsFromString("canbind=1");
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("0"), "canbind");
    data->setObject(engine::String::create("7"), "bindstatus");
    button->reloadData(data);
    data->setObject(engine::String::create("1"), "bindstatus");
    button->reloadData(data);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getCommandSubmodule(), "cancelBind");
    data->setObject(engine::String::create("1"), "canbind");
    button->reloadData(data);
    EXPECT_TRUE(button->isEnabled());
}

// --- Cutting ---

class WKDushiPageTest : public JadeFixture {
protected:
    // Opens the page without loading it, since the tests need different replies.
    WKDushiPageTest() { open<WKDushiPage>("dushi"); }
    WKSubView* expert() const { return dynamic_cast<WKSubView*>(page_->controlByName("expert", -1)); }
    // Null if the sub-view, its controls or the button is missing, which lets a test assert on it.
    WKButton* cut() const
    {
        return expert() && expert()->getControls() ? dynamic_cast<WKButton*>(expert()->getControls()->objectForKey("qiege"))
                                                   : nullptr;
    }
};

// A reply without stones must still give a count of "0", because that count decides whether the
// cut button can be pressed.
TEST_F(WKDushiPageTest, WithoutRawStonesTheCutButtonIsOff)
{
    ASSERT_NE(page_, nullptr);
    load("getDushiInfo", "dushi-none.xml");
    EXPECT_EQ(text(page_->getRootDict(), "yushi_num"), "0");
    ASSERT_NE(cut(), nullptr);
    EXPECT_FALSE(cut()->isEnabled());
    EXPECT_EQ(labelOf(expert(), "rate"), "50%");
    EXPECT_EQ(labelOf(expert(), "id3"), "0");
}

// The same expert bonus goes on both ends of the yield, 10+5 and 4+5, and is shown as a sum left
// open. Expert 3 is in the reply and marked "1", expert 4 is not and reads "0".
TEST_F(WKDushiPageTest, ExpertsAddTheirBonusAndTheLastGradeColours)
{
    ASSERT_NE(page_, nullptr);
    load("getDushiInfo", "dushi-experts.xml");
    EXPECT_EQ(text(page_->getRootDict(), "yushi_num"), "1");
    EXPECT_TRUE(cut()->isEnabled());
    EXPECT_EQ(labelOf(expert(), "top"), "10+5");
    EXPECT_EQ(labelOf(expert(), "bottom"), "4+5");
    EXPECT_EQ(labelOf(expert(), "id3"), "1");
    EXPECT_EQ(labelOf(expert(), "id4"), "0");
    auto* top = dynamic_cast<engine::LabelTTF*>(expert()->getChildByTag(WKDushiView::kTopLabelTag));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getColor(), engine::Color3B(221, 77, 91));
}

// A page made with create has no layout and so no sub-view. The reply handler is called directly
// and must still count the stones before it finds that there is no cut button to set.
TEST_F(WKDushiPageTest, APageWithoutASubViewSkipsTheCutStep)
{
    engine::Ref<WKDushiPage> bare = WKDushiPage::create();
    bare->__requestDidFinish(WKPanelPage::kPageDataTag, reply("dushi-none.xml"), nullptr);
    EXPECT_EQ(text(bare->getRootDict(), "yushi_num"), "0");
}

// --- Refining ---

class WKJinglianPageTest : public JadeFixture {
protected:
    WKJinglianPageTest()
    {
        open<WKJinglianPage>("jinglian");
        if (page_) load("getRefineInfo", "jinglian-page.xml");
    }
    WKJinglianPage* refining() const { return dynamic_cast<WKJinglianPage*>(page_.get()); }
    // Returns null if the tag is not there or belongs to something other than a button.
    WKButton* button(int tag) const { return dynamic_cast<WKButton*>(page_->getChildByTag(tag)); }
};

// The groups are turned round into "newgroup", so the one with id 3 comes first.
TEST_F(WKJinglianPageTest, GroupsAreReversedAndRefiningIsAllowedWhileOneIsFree)
{
    ASSERT_NE(page_, nullptr);
    engine::Dictionary* data = page_->getRootDict();
    EXPECT_EQ(text(data, "allowjinglian"), "1");
    auto* groups = dynamic_cast<engine::Array*>(data->objectForKey("newgroup"));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->count(), 3u);
    EXPECT_EQ(text(static_cast<engine::Dictionary*>(groups->objectAtIndex(0)), "id"), "3");
    EXPECT_EQ(text(dictForKey(data, "refiner"), "percost"), "5");
}

// The refine request comes back with a cooldown that costs 20 gold. The page may only ask at that
// point, so the total stays at 2 requests until the alert is accepted. The clearing then names the
// group from the reply.
TEST_F(WKJinglianPageTest, ACooldownCostingGoldIsClearedOnlyAfterAsking)
{
    ASSERT_NE(page_, nullptr);
    answer("refine!refine", "refine-cooldown.xml");
    tap(button(WKJinglianPage::kRefineTag));
    deliver(2);
    EXPECT_EQ(sent().back(), "refine!refine?#refinetest");
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"您确定要花费20金币清除精炼冷却时间吗？"});
    EXPECT_TRUE(noRequestBeyond(2));
    answer("clearRefinerGroupCD", "cleared.xml");
    lastAlert()->acceptButtonTapped(nullptr);
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 3));
    EXPECT_EQ(sent().back(), "refine!clearRefinerGroupCD?refinerGroupId=2&#clearRefinerGroupCD");
}

// A command posting the options' gold cost, beside the options and the page's option 1234.
class WKJinglianPageGoldTest : public WKJinglianPageTest {
protected:
    WKJinglianPageGoldTest()
    {
        // Leaves half_ and command_ null if there is no page; the tests stop at their first
        // assertion in that case.
        if (!page_) return;
        half_ = WKCheckBox::create("", false);
        page_->addChild(half_, 1, WKYushiOptionControl::kPageGoldOptionTag);
        WKYushiOptionControl* options = WKYushiOptionControl::create();
        // Put in directly instead of through reloadData, so the cost of 6 does not depend on how
        // the control works it out.
        engine::Dictionary* costs = engine::Dictionary::create();
        costs->setObject(engine::String::create("6"), "yushi_gold");
        options->setDictValue(costs);
        page_->addChild(options);
        command_ = WKButton::create();
        command_->setCommandModule("refine");
        command_->setCommandSubmodule("halfJade");
        engine::Dictionary* posts = engine::Dictionary::create();
        // setObject takes the value first and the key second: the parameter "gold" is filled from
        // the entry "yushi_gold".
        posts->setObject(engine::String::create("yushi_gold"), "gold");
        command_->setPostKeysValues(posts);
        page_->addChild(command_);
    }
    // Plain pointers to children of the page, valid as long as the page is.
    WKCheckBox* half_ = nullptr;
    WKButton* command_ = nullptr;
};

// The 6 in the question is the options' gold cost. The request is held back while the question is
// open, so the page load remains the only one.
TEST_F(WKJinglianPageGoldTest, WithOption1234TickedACommandPostingTheGoldAsksFirst)
{
    ASSERT_NE(page_, nullptr);
    half_->setChecked(true);
    page_->controlAction(command_);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"您确定要花费6金币，玉石消耗减半吗？"});
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_EQ(command_->getGoldAlertText(), "");
}

TEST_F(WKJinglianPageGoldTest, WithOption1234UntickedTheCommandIsSentAtOnce)
{
    ASSERT_NE(page_, nullptr);
    page_->controlAction(command_);
    EXPECT_TRUE(alertTexts().empty());
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 2));
    // rfind with position 0 tests whether the text starts with the command; the parameters after
    // it are left open.
    EXPECT_EQ(sent().back().rfind("refine!halfJade?", 0), 0u) << sent().back();
}

// The question is still shown, but without a group id there is nothing to name in a clearing
// request, so none may go out.
TEST_F(WKJinglianPageTest, ACooldownWithoutItsGroupSendsNoClearing)
{
    ASSERT_NE(page_, nullptr);
    answer("refine!refine", "refine-cooldown-nogroup.xml");
    refining()->jinglianTapped(nullptr, 0);
    deliver(2);
    EXPECT_TRUE(noRequestBeyond(2));
    EXPECT_EQ(alertTexts().size(), 1u);
}

TEST_F(WKJinglianPageTest, ReloadsLeaveOneActionOnEachButton)
{
    ASSERT_NE(page_, nullptr);
    // The second load brings the running total to 2. An action added again on this load would make
    // one tap send two refine requests and raise the total past 3.
    load("getRefineInfo", "jinglian-page.xml", 2);
    answer("refine!refine", "refine-cooldown.xml");
    tap(button(WKJinglianPage::kRefineTag));
    deliver(3);
    EXPECT_TRUE(noRequestBeyond(3));
    EXPECT_EQ(alertTexts().size(), 1u);
}

// Opening the panel builds the dictionary that is read here; before the tap no test relies on it.
TEST_F(WKJinglianPageTest, TheSecretsPanelMarksTheCombo)
{
    ASSERT_NE(page_, nullptr);
    refining()->mijiTapped(nullptr, 0);
    EXPECT_EQ(text(refining()->getMijiDict(), "have_combo"), "1");
}

// --- Payment options ---

class WKYushiOptionControlTest : public JadeFixture {
protected:
    WKYushiOptionControlTest()
    {
        open<WKPanelPage>("yushi");
        if (!page_) return;
        options_ = dynamic_cast<WKYushiOptionControl*>(page_->controlByName("options", -1));
        half_ = WKCheckBox::create("half", false);
        // Under this tag the options find the check box on the page that halves the jade cost.
        page_->addChild(half_, 0, WKYushiOptionControl::kPageGoldOptionTag);
    }
    // A null amount leaves its key out, which is how a reply with fewer amounts is made.
    static engine::Dictionary* amounts(const char* small, const char* middle, const char* large)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        if (small) data->setObject(engine::String::create(small), "small");
        if (middle) data->setObject(engine::String::create(middle), "middle");
        if (large) data->setObject(engine::String::create(large), "large");
        return data;
    }
    // Options carry consecutive tags, so index 1 is the middle amount.
    WKCheckBox* option(int index) const
    {
        return dynamic_cast<WKCheckBox*>(options_->getChildByTag(WKYushiOptionControl::kFirstOptionTag + index));
    }

    WKYushiOptionControl* options_ = nullptr;
    WKCheckBox* half_ = nullptr;
};

// Choosing 7 keeps it as the original amount and as the full cost, with 3 as the reduced cost.
// Ticking the half option makes the reduced 3 the first cost as well, once the options handle the
// next change. The chosen option is reported from 1, so index 1 gives "2".
TEST_F(WKYushiOptionControlTest, TheSecondAmountGivesItsCosts)
{
    ASSERT_NE(options_, nullptr);
    options_->reloadData(amounts("4", "7", "10"));
    ASSERT_NE(option(1), nullptr);
    EXPECT_EQ(option(0)->getPosition(), engine::Point(-1, 0));
    options_->checkBoxValueChanged(option(1));
    engine::Dictionary* costs = options_->getDictValue();
    EXPECT_EQ(text(costs, "yushi_org"), "7");
    EXPECT_EQ(text(costs, "yushi_xiaohao1"), "7");
    EXPECT_EQ(text(costs, "yushi_xiaohao2"), "3");
    EXPECT_EQ(text(costs, "yushi_gold"), "6");
    EXPECT_EQ(options_->getStringValue()->getString(), "2");
    EXPECT_EQ(labelOf(page_, "yushi_gold"), "6");
    half_->setChecked(true);
    options_->checkBoxValueChanged(option(1));
    EXPECT_EQ(text(options_->getDictValue(), "yushi_xiaohao1"), "3");
    // New amounts with the second option chosen: the costs follow its new amount.
    half_->setChecked(false);
    // The reload must not fall back to the first option: the result is 9 and not 4.
    options_->reloadData(amounts("4", "9", "10"));
    EXPECT_EQ(text(options_->getDictValue(), "yushi_org"), "9");
}

// The second reload lacks the middle amount and is dropped as a whole, so even the given 5 and 11
// do not appear. The cost also shows that the first option is the one chosen before any tap.
TEST_F(WKYushiOptionControlTest, FewerThanThreeAmountsKeepTheOptions)
{
    ASSERT_NE(options_, nullptr);
    options_->reloadData(amounts("4", "7", "10"));
    options_->reloadData(amounts("5", nullptr, "11"));
    EXPECT_EQ(option(0)->getStringValue()->getString(), "4");
    EXPECT_EQ(text(options_->getDictValue(), "yushi_org"), "4");
}

// The sender is the page, which is none of the options. Nothing is chosen in place of the options
// that were cleared.
TEST_F(WKYushiOptionControlTest, AnEventFromSomethingElseOnlyClearsTheOptions)
{
    ASSERT_NE(options_, nullptr);
    options_->reloadData(amounts("4", "7", "10"));
    options_->checkBoxValueChanged(page_.get());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(option(i)->isChecked()) << i;
}

}  // namespace

namespace {

// Reply numbers at and past the int range. A text past it reads as the low 32 bits of its value
// ("9999999999" as 1410065407) and "1e10" as 1; what the screens add up from them stays exact.
struct LimitCase {
    const char* name;
    const char* value;
    const char* paneBonus;    // "+" enchant "+" the two gems
    const char* expertsTop;   // "10" plus the two experts' bonus; without a bonus the layout's blank
};

// The pane's two parts are added separately and each puts its "+" before the number, so -1 reads
// "+-1+-2". Unlike the general's detail view, the gem sum is not held to an int: twice 1410065407
// shows as 2820130814. For the experts a negative sum counts as no bonus, which leaves the blank
// from the layout.
const LimitCase kLimits[] = {
    {"Largest", "2147483647", "+2147483647+4294967294", "10+4294967294"},
    {"Smallest", "-2147483648", "+-2147483648+-4294967296", " "},
    {"PastTheRange", "9999999999", "+1410065407+2820130814", "10+2820130814"},
    {"Exponent", "1e10", "+1+2", "10+2"},
    {"MinusOne", "-1", "+-1+-2", " "},
};

class WKJadeNumbersTest : public JadeFixture, public testing::WithParamInterface<LimitCase> {
protected:
    // Same steps as load, but the reply is built in the test so that the number under test can be
    // put into it.
    void loadWith(const char* command, const std::string& xml)
    {
        answerWith(command, xml);
        page_->loadPageData();
        deliver(1);
    }
};

// The value stands in the enchant and in both gems, so the second part shown is twice the first.
TEST_P(WKJadeNumbersTest, PaneTwoAddsTheEnchantAndGemsExactly)
{
    ASSERT_NE(open<WKCangkuPage>("cangku"), nullptr);
    const std::string v = GetParam().value;
    loadWith("openStorehouse", "<results><state>1</state><storehousedto><storeid>1</storeid><type>1</type>"
                               "<name>铁剑</name><enchanting>" + v + "</enchanting><baoshidto><property><baoshi>" + v +
                                   "</baoshi><baoshi2>" + v + "</baoshi2></property></baoshidto></storehousedto></results>");
    auto* detail = dynamic_cast<WKItemDetailView*>(page_->controlByName("detail", -1));
    ASSERT_NE(detail, nullptr);
    // The reply has one item, so the row is taken through arrayForKey and not by casting the entry
    // to an array.
    detail->reloadData(static_cast<engine::Dictionary*>(arrayForKey(page_->getRootDict(), "storehousedto")->objectAtIndex(0)));
    auto* sale = dynamic_cast<WKCangkuYou2View*>(detail->getCurrentDetail());
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(labelOf(sale, "bonus"), GetParam().paneBonus);
}

// Two experts give the same bonus, so the label shows the base 10 and twice the value; either
// bonus fits an int alone but in the largest case their sum does not.
TEST_P(WKJadeNumbersTest, TheExpertsBonusIsTheirExactSum)
{
    ASSERT_NE(open<WKDushiPage>("dushi"), nullptr);
    const std::string v = GetParam().value;
    loadWith("getDushiInfo", "<results><state>1</state><producttop>10</producttop><productbtm>4</productbtm>"
                             "<addbolwders><addbolwder><addbowder>" + v + "</addbowder><expertid>1</expertid></addbolwder>"
                             "<addbolwder><addbowder>" + v + "</addbowder><expertid>2</expertid></addbolwder>"
                             "</addbolwders></results>");
    auto* expert = dynamic_cast<WKSubView*>(page_->controlByName("expert", -1));
    ASSERT_NE(expert, nullptr);
    EXPECT_EQ(labelOf(expert, "top"), GetParam().expertsTop);
}

INSTANTIATE_TEST_SUITE_P(Limits, WKJadeNumbersTest, testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
