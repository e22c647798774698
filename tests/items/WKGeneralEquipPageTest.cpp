/*
 * Drives the general equipment page with canned replies and checks the requests it sends, the
 * dictionaries it fills and what its slots, change panel and detail view show. A typical test
 * queues a reply with answer, starts a load or a tap, then calls deliver, whose argument is the
 * running total of replies in that test, not the number still to come. The reply has to be queued
 * before the action that asks for it. Requests read as module!command?parameters#tag. The guide
 * manager is one shared instance, so the tutorial fixture attaches its own node first and clears
 * the guide afterwards.
 */
#include "equipFixture.h"

#include "core/keyPaths.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKSubView.h"
#include "items/WKGeneralEquipDetail.h"
#include "items/itemRecords.h"
#include "support/failureForms.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKListControl.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <string>
#include <vector>

namespace {

using itemstest::EquipFixture;

// Adds nothing to the fixture, but gives the suite its name and serves as the base that
// EachFailureForm turns into a parameterised suite further down.
class WKGeneralEquipPageTest : public EquipFixture {};

TEST_F(WKGeneralEquipPageTest, PageDataMarksTheFormationAndDropsTheTrainers)
{
    // ASSERT leaves the test body at once, so a page that could not be built ends the test here
    // instead of being dereferenced below. The fixture's destructor still runs.
    ASSERT_NE(page_, nullptr);
    loadPage();
    EXPECT_EQ(sent(), std::vector<std::string>{"general!getGeneralEquip?#page data"});
    engine::Dictionary* data = page_->getRootDict();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->objectForKey("trainers"), nullptr);
    auto* rows = dynamic_cast<engine::Array*>(data->objectForKey("general"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(text(static_cast<engine::Dictionary*>(rows->objectAtIndex(0)), "in_formation"), "1");
    EXPECT_EQ(text(static_cast<engine::Dictionary*>(rows->objectAtIndex(1)), "in_formation"), "0");
}

// With a single general in the reply, "general" is a dictionary and not an array, so code that
// marks rows by walking an array alone would miss it. The mark has to be an explicit "0", not an
// absent key.
TEST_F(WKGeneralEquipPageTest, WithoutAFormationEveryGeneralIsOutAndALoneRowIsMarkedToo)
{
    ASSERT_NE(page_, nullptr);
    answer("getGeneralEquip", "page-lone.xml");
    page_->loadPageData();
    deliver(1);
    auto* row = dynamic_cast<engine::Dictionary*>(page_->getRootDict()->objectForKey("general"));
    EXPECT_EQ(text(row, "in_formation"), "0");
}

// Recoveries run once for each form in which the request can fail.
using WKGeneralEquipPageTestFailureForms = support::EachFailureForm<WKGeneralEquipPageTest>;

// The fallback request goes out while the first reply is being handled, which is why the replies
// are delivered in two steps. The failure is recovered from silently: the queued message must not
// turn up as an alert, and the page must end with its list of generals as if the first command had
// worked.
TEST_P(WKGeneralEquipPageTestFailureForms, AFailedPageFallsBackToTheEquipmentCommand)
{
    ASSERT_NE(page_, nullptr);
    support::queueFailure(harness_.http(), "getGeneralEquip", form(), "繁忙");
    answer("equip!getEquip", "page.xml");
    page_->loadPageData();
    deliver(1);
    deliver(2);
    EXPECT_EQ(sent(), (std::vector<std::string>{"general!getGeneralEquip?#page data", "equip!getEquip?#getEquip"}));
    EXPECT_TRUE(alertTexts().empty());
    ASSERT_NE(page_->getRootDict(), nullptr);
    EXPECT_NE(page_->getRootDict()->objectForKey("general"), nullptr);
}

// The page is loaded twice and the button pressed once. An action added again on each load would
// play the sound twice for that single press.
TEST_F(WKGeneralEquipPageTest, TheFormationButtonIsWiredOnceAfterSeveralLoads)
{
    ASSERT_NE(page_, nullptr);
    loadPage(1);
    answer("getGeneralEquip", "page.xml");
    page_->loadPageData();
    deliver(2);
    auto* button = dynamic_cast<WKButton*>(page_->getChildByTag(WKGeneralEquipPage::kFormationButtonTag));
    ASSERT_NE(button, nullptr);
    // The counter runs on across presses, so the test compares it with its value before the press.
    const int sounds = support::buttonSounds();
    // Holds a reference of its own, so the page stays alive through the press whatever the
    // button's action does to the scene.
    engine::Ref<WKGeneralEquipPage> keep(page_);
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(support::buttonSounds(), sounds + 1);
}

// Level 25 without the old player guide makes the page send a second request by itself, once its
// own data is in. Its reply is therefore queued before loadPage, and the stored goods are counted
// from it: one item gives 1.
TEST_F(WKGeneralEquipPageTest, DuringTheNewPlayerTutorialThePageCountsTheWarehouse)
{
    ASSERT_NE(page_, nullptr);
    player_->setPlayerlevel(25);
    answer("openStorehouse", "storehouse-one.xml");
    loadPage(1);
    deliver(2);
    EXPECT_EQ(sent(), (std::vector<std::string>{"general!getGeneralEquip?#page data", "goods!openStorehouse?#getGoods"}));
    EXPECT_EQ(std::as_const(*page_).getCangkuNum(), 1);
}

// Same level as the test before, with the old player guide switched on as the one difference. The
// warehouse is then not asked for and the count stays 0.
TEST_F(WKGeneralEquipPageTest, AnOldPlayerGuideCountsNothing)
{
    ASSERT_NE(page_, nullptr);
    player_->setPlayerlevel(25);
    player_->setIsOldPlayerGuide(true);
    loadPage(1);
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_EQ(std::as_const(*page_).getCangkuNum(), 0);
}

// Here slot takes the item kind, so the sword of kind 1 lands in slot(1) and the armour of kind 2
// in slot(2). An item without a picture gives its slot neither avatar nor dictionary, and a kind
// without a slot must not spill over into another one.
TEST_F(WKGeneralEquipPageTest, SlotsShowTheItemsByKindAndOnlyPlainPictures)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    chooseFirstGeneral();
    EXPECT_TRUE(shows(slot(1)->getEquipAvatar(), "zhuangbei/sword.jpg"));
    EXPECT_TRUE(shows(slot(2)->getEquipAvatar(), "zhuangbei/armour.jpg"));
    EXPECT_EQ(text(slot(1)->getDictValue(), "storeid"), "501");
    // No picture: the cloak leaves its slot empty.
    EXPECT_EQ(slot(4)->getEquipAvatar(), nullptr);
    EXPECT_EQ(slot(4)->getDictValue(), nullptr);
    // A picture name with a folder in it shows nothing.
    EXPECT_EQ(slot(7)->getEquipAvatar(), nullptr);
    // The kind-9 item filled no slot.
    for (int kind : {3, 5, 6}) EXPECT_EQ(slot(kind)->getDictValue(), nullptr) << kind;
    EXPECT_TRUE(shows(slot(1)->getBackground(), "ui/ccbResources/wujiangmokuai/wujiang_pic_wuqikuang.png"));
    EXPECT_EQ(slot(7)->getPosition(), engine::Point(265, 18));
}

// Children of the slot view count from 0 and kinds from 1, so child 0 asks for type=1. The reply
// is merged into the dictionary of the slot view: the number of fitting items, the worn item's
// store id and name, and the general's id.
TEST_F(WKGeneralEquipPageTest, TappingASlotOpensTheChangePanelWithThePanelDictionary)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    chooseFirstGeneral();
    answer("getAvailableEquipByType", "fitting.xml");
    tap(slots()->getChildByIndex(0));
    deliver(2);
    EXPECT_EQ(sent().back(), "equip!getAvailableEquipByType?type=1&#huanzhuang");
    WKGeneralHuanZhuangPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getIsBaowu());
    engine::Dictionary* data = slots()->getDictValue();
    EXPECT_EQ(text(data, "equipdto_num"), "2");
    EXPECT_EQ(text(data, "storeid"), "501");
    EXPECT_EQ(text(data, "equipname"), "赤霞剑");
    // Take-off is enabled because the slot holds an item; the test with an empty slot expects "0"
    // here.
    EXPECT_EQ(text(data, "enableTakeOff"), "1");
    EXPECT_EQ(text(data, "generalid"), "11");
    // The worn sword has no gem data. The bonus is still written as "0" for the labels, while
    // have_baoshi and baoshidto stay absent.
    EXPECT_EQ(text(data, "baoshival"), "0");
    EXPECT_EQ(text(data, "have_baoshi"), "<none>");
    EXPECT_EQ(data->objectForKey("baoshidto"), nullptr);
    EXPECT_EQ(slots()->getHuangzhuangPanel(), panel);
    EXPECT_EQ(slot(1)->getSelectPic()->getOpacity(), 255);
    // The current item's labels read the missing gem bonus as 0.
    auto* gem = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->getChildByTag(102));
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->getString(), "0");
}

// Child 2 is the slot of kind 3, which the page data leaves empty. The keys must still be there
// with "0", since the panel reads the same dictionary whether or not something is worn.
TEST_F(WKGeneralEquipPageTest, AnEmptySlotSendsStoreIdZeroAndNoTakeOff)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    chooseFirstGeneral();
    answer("getAvailableEquipByType", "fitting-none.xml");
    tap(slots()->getChildByIndex(2));
    deliver(2);
    EXPECT_EQ(sent().back(), "equip!getAvailableEquipByType?type=3&#huanzhuang");
    engine::Dictionary* data = slots()->getDictValue();
    EXPECT_EQ(text(data, "storeid"), "0");
    EXPECT_EQ(text(data, "enableTakeOff"), "0");
    EXPECT_EQ(text(data, "equipdto_num"), "0");
}

// Both taps come before either reply, so two answers are queued and the total to deliver is 3: the
// page and the two slot requests. The second tap has to take the highlight off the first slot
// although that slot's own reply is still due.
TEST_F(WKGeneralEquipPageTest, TwoTapsLeaveOnlyTheSecondSlotSelected)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    chooseFirstGeneral();
    answer("getAvailableEquipByType", "fitting-none.xml");
    answer("getAvailableEquipByType", "fitting-none.xml");
    // The handler is called directly and without a sender, so it must work from the slot itself
    // and not from its argument.
    slot(1)->itemTapped(nullptr);
    slot(2)->itemTapped(nullptr);
    deliver(3);
    EXPECT_EQ(slot(1)->getSelectPic()->getOpacity(), 0);
    EXPECT_EQ(slot(2)->getSelectPic()->getOpacity(), 255);
}

// One row for the level limit of the slot of kind 6. The two rows sit on either side of the limit,
// 20 and 21, so moving it by one level fails one of them.
struct TallyCase {
    const char* name;
    int level;
    bool opens;
};

const TallyCase kTallyCases[] = {{"Level20Refused", 20, false}, {"Level21Opens", 21, true}};

// GoogleTest finds this function through the type's namespace and uses it to print the parameter.
// Without it a failure would show the bytes of the struct.
void PrintTo(const TallyCase& row, std::ostream* out) { *out << row.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class WKGeneralEquipTallyTest : public EquipFixture, public testing::WithParamInterface<TallyCase> {};

TEST_P(WKGeneralEquipTallyTest, TheTallySlotNeedsLevel21)
{
    ASSERT_NE(page_, nullptr);
    player_->setPlayerlevel(GetParam().level);
    // Keeps the page from asking for the warehouse on its own, as AnOldPlayerGuideCountsNothing
    // shows. The second reply is then the slot's.
    player_->setIsOldPlayerGuide(true);
    loadPage();
    chooseFirstGeneral();
    answer("getAvailableEquipByType", "fitting-none.xml");
    slot(6)->itemTapped(nullptr);
    // Both rows take the slot's reply before looking, so a refused level is judged with the answer
    // already in and still must not open the panel.
    deliver(2);
    WKGeneralHuanZhuangPanel* panel = openPanel();
    if (GetParam().opens) {
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->getIsBaowu());
        EXPECT_TRUE(alertTexts().empty());
    } else {
        EXPECT_EQ(panel, nullptr);
        EXPECT_EQ(alertTexts(), std::vector<std::string>{WKGeneralEquipPosition::kTallyAlert});
    }
}

// The generator supplies the last part of the test name, as in
// TheTallySlotNeedsLevel21/Level20Refused. GoogleTest accepts only letters, digits and underscores
// there and needs the names to be unique, which limits what the name field may hold.
INSTANTIATE_TEST_SUITE_P(Tally, WKGeneralEquipTallyTest, testing::ValuesIn(kTallyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal text from the reply is shown as it came. The waiting flag has to be down again
// afterwards, because the slot otherwise still counts as having a request out.
TEST_F(WKGeneralEquipPageTest, ARefusedSlotRequestShowsItsErrorAndOpensNothing)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    chooseFirstGeneral();
    answer("getAvailableEquipByType", "refused.xml");
    slot(1)->itemTapped(nullptr);
    deliver(2);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"装备数据异常"});
    EXPECT_FALSE(slot(1)->getWaitingForData());
}

TEST_F(WKGeneralEquipPageTest, TakingOffClosesThePanelAndReloadsThePage)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    chooseFirstGeneral();
    answer("getAvailableEquipByType", "fitting.xml");
    slot(1)->itemTapped(nullptr);
    deliver(2);
    WKGeneralHuanZhuangPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    harness_.stepFrames(30);
    // Both answers are queued before the tap: the page reload is sent as a result of the take-off
    // reply, with no further step by the test. That is also why replies 3 and 4 are delivered one
    // after the other.
    answer("takeOffEquip", "taken-off.xml");
    answer("getGeneralEquip", "page.xml");
    engine::Node* takeOff = panel->getContentView()->controlByName("takeoff", -1);
    ASSERT_NE(takeOff, nullptr);
    tap(takeOff);
    deliver(3);
    deliver(4);
    const std::vector<std::string> requests = sent();
    // An ASSERT, since the lines below index into the vector and would read past its end if a
    // request were missing.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2], "equip!takeOffEquip?storeId=501&generalId=11&#takeOffEquip");
    EXPECT_EQ(requests[3], "general!getGeneralEquip?#page data");
    EXPECT_EQ(openPanel(), nullptr);
}

// The panel is first asked to compare with no row chosen, then the list is given a row and sends
// its own event. The second half shows that the panel listens to the list, as changeValue is not
// called by the test there.
TEST_F(WKGeneralEquipPageTest, ChoosingARowInTheListComparesItWithGemsCompleted)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    chooseFirstGeneral();
    answer("getAvailableEquipByType", "fitting.xml");
    slot(1)->itemTapped(nullptr);
    deliver(2);
    WKGeneralHuanZhuangPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    auto* chosen = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->getChildByTag(201));
    ASSERT_NE(chosen, nullptr);
    auto* list = dynamic_cast<WKListControl*>(panel->getContentView()->getChildByTag(300));
    ASSERT_NE(list, nullptr);
    // Nothing chosen: the comparison shows a row of store id 0.
    list->setDictValue(nullptr);
    panel->changeValue(nullptr, 0);
    EXPECT_EQ(chosen->getString(), "0");
    // The second fitting item, whose gems lie in the second socket only.
    auto* rows = dynamic_cast<engine::Array*>(slots()->getDictValue()->objectForKey("equipdto"));
    ASSERT_NE(rows, nullptr);
    auto* second = static_cast<engine::Dictionary*>(rows->objectAtIndex(1));
    list->setDictValue(second);
    list->sendActionsForControlEvents(engine::kControlEventValueChanged);
    EXPECT_EQ(chosen->getString(), "602");
    // The bonus is written into the row's own dictionary. The first socket is empty and counts as
    // 0, so the second socket's 6 is the whole sum.
    EXPECT_EQ(text(second, "baoshival"), "6");
}

// The detail view has two forms, chosen by what it is bound to: a general gives the summary of the
// outfit, and a single item gives the item view.
TEST_F(WKGeneralEquipPageTest, TheDetailSumsTheEnchantGroupsOfTheOutfit)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    auto* detail = dynamic_cast<WKGeneralEquipDetail*>(page_->controlByName("detail", -1));
    ASSERT_NE(detail, nullptr);
    detail->reloadData(firstGeneral());
    ASSERT_NE(detail->getPanel(), nullptr);
    // Asks for the panel again on each call, so the same lambda still reads the right labels after
    // the view is bound to something else.
    auto label = [&](int tag) {
        auto* shown = dynamic_cast<engine::LabelTTF*>(detail->getPanel()->getChildByTag(tag));
        return shown ? shown->getString() : std::string("<none>");
    };
    EXPECT_EQ(label(101), "30");
    EXPECT_EQ(label(102), "20");
    EXPECT_EQ(label(103), "0");
    EXPECT_EQ(label(106), "300");
    // Group A: the sword's enchant 5, the armour's gems 3 + 4 and the treasure's 30.
    EXPECT_EQ(label(200), "42");
    EXPECT_EQ(label(201), "20");
    EXPECT_EQ(label(202), "10");

    // Bound to an item the item view replaces the summary.
    detail->reloadData(static_cast<engine::Dictionary*>(arrayForKey(firstGeneral(), "equip")->objectAtIndex(0)));
    EXPECT_EQ(detail->getStringValue()->getString(), "501");
    EXPECT_EQ(label(101), "0");
    EXPECT_NE(detail->getChildByIndex(3), nullptr);
}

}  // namespace

namespace {

// The tutorial waits on a node of its own while the slot's request is out.
class WKGeneralEquipTutorialTest : public itemstest::EquipFixture {
protected:
    // Attaches a node that is no slot, so the tutorial runs but waits on something a slot request
    // cannot satisfy. Tests that need the slot itself attach it later.
    WKGeneralEquipTutorialTest()
    {
        marker_ = engine::Node::create();
        main_->addChild(marker_);
        WKGuideManager::sharedInstance()->attachGuideNode(marker_);
        WKGuideManager::sharedInstance()->setIsGuideRun(true);
    }
    // The manager outlives the test, so the guide is cleared here, while the marker still exists.
    // Members and the base fixture are destroyed after this body.
    ~WKGeneralEquipTutorialTest() override
    {
        WKGuideManager::sharedInstance()->clearGuide();
        marker_->removeFromParent();
    }
    engine::Ref<engine::Node> marker_;
};

// The same refusal is played twice. The first leaves the tutorial running because nothing asked
// the slot for its child. In the second round getChildByIndex is called while the reply is out; it
// returns null but is remembered, and the refusal then stops the tutorial. That call is part of
// the setup, not just a check.
TEST_F(WKGeneralEquipTutorialTest, ARefusalTellsTheTutorialOnlyWhenALookUpWaitsOnTheSlot)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    chooseFirstGeneral();
    answer("getAvailableEquipByType", "refused.xml");
    slot(1)->itemTapped(nullptr);
    deliver(2);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"装备数据异常"});
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideRun());

    answer("getAvailableEquipByType", "refused.xml");
    slot(1)->itemTapped(nullptr);
    // The tutorial looks for the slot while the reply is awaited.
    EXPECT_EQ(slot(1)->getChildByIndex(0), nullptr);
    deliver(3);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

// The step is moved from the marker to the slot's button before the tap. Once the reply has opened
// the panel, the button must no longer be the node the tutorial waits on.
TEST_F(WKGeneralEquipTutorialTest, TheAnsweredSlotEndsTheStepWaitingOnIt)
{
    ASSERT_NE(page_, nullptr);
    loadPage();
    chooseFirstGeneral();
    engine::Node* button = slots()->getChildByIndex(0);
    ASSERT_NE(button, nullptr);
    WKGuideManager::sharedInstance()->attachGuideNode(button);
    answer("getAvailableEquipByType", "fitting.xml");
    slot(1)->itemTapped(nullptr);
    deliver(2);
    EXPECT_NE(openPanel(), nullptr);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isHitGuideNode(button));
}

// stored is put in as the page's warehouse count, and script is the name the guide manager must
// report once the page is gone.
struct ExitCase {
    const char* name;
    int stored;
    bool oldGuide;
    const char* script;
};

// Goods in store or none choose between two exit scripts. With the old player guide on, neither
// runs, so the script set by the test is still current although goods are stored.
const ExitCase kExits[] = {
    {"WithGoodsStored", 1, false, "zhuangbei_out"},
    {"WithoutGoods", 0, false, "close_zhuangbei"},
    {"OldPlayerGuideRunsNothing", 1, true, "packGuide1"},
};

void PrintTo(const ExitCase& row, std::ostream* out) { *out << row.name; }

class WKGeneralEquipExitTest : public WKGeneralEquipTutorialTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(WKGeneralEquipExitTest, LeavingThePageDuringThePackScriptRunsItsExitScript)
{
    ASSERT_NE(page_, nullptr);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    guide->setCurrentRunScript("packGuide1");
    player_->setIsOldPlayerGuide(GetParam().oldGuide);
    page_->setCangkuNum(GetParam().stored);
    // Removal from the parent is what starts the exit script. The pointer is cleared straight
    // after, and one frame passes before the result is read.
    page_->removeFromParent();
    page_ = nullptr;
    harness_.stepFrame();
    // Each exit script records its own name as the current script.
    EXPECT_TRUE(guide->isGuideCurrentScript(GetParam().script));
    // The manager is shared by the tests, so the script name must not carry over into the next
    // one.
    guide->setCurrentRunScript("");
}

INSTANTIATE_TEST_SUITE_P(Exits, WKGeneralEquipExitTest, testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "framework/WKTabPanel.h"
#include "hud/hudActions.h"

namespace {

TEST_F(WKGeneralEquipPageTest, TheHudsGeneralsTabOpensOnTheEquipmentPage)
{
    ASSERT_TRUE(openHudTabPanel("general.wujiang"));
    WKTabPanel* panel = nullptr;
    // Takes the last tab panel in the layer if there are several, since a later match overwrites
    // an earlier one.
    for (engine::Object* entry : *main_->getPanelLayer()->getPanels()) {
        if (auto* tabs = dynamic_cast<WKTabPanel*>(entry)) panel = tabs;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(dynamic_cast<WKGeneralEquipPage*>(panel->getContentView()), nullptr);
    panel->close();
}

}  // namespace

namespace {

// No page is loaded, so the slot's request is the first one and the total is 1. With no owner to
// name a general, generalid stays absent from the panel's info, while the store id still falls
// back to "0".
TEST_F(WKGeneralEquipPageTest, ASlotPlacedAloneOpensThePanelWithoutAnOwner)
{
    engine::Ref<WKGeneralEquipPosition> alone = WKGeneralEquipPosition::create();
    alone->setType(2);
    main_->addChild(alone);
    answer("getAvailableEquipByType", "fitting.xml");
    alone->itemTapped(nullptr);
    deliver(1);
    EXPECT_EQ(sent(), std::vector<std::string>{"equip!getAvailableEquipByType?type=2&#huanzhuang"});
    WKGeneralHuanZhuangPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->closeAfterAction);
    EXPECT_EQ(text(panel->getInfo(), "storeid"), "0");
    EXPECT_EQ(text(panel->getInfo(), "generalid"), "<none>");
    panel->close();
    alone->removeFromParent();
}

// Runs the fallback test once per failure form. A TEST_P without an instantiation would not run
// with any value.
INSTANTIATE_TEST_SUITE_P(Forms, WKGeneralEquipPageTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace

namespace {

// Reply numbers at and past the int range. A text past it reads as the low 32 bits of its value
// ("9999999999" as 1410065407) and "1e10" as 1: the sums of what was read must stay exact.
struct DetailTotalsCase {
    const char* name;
    const char* value;
    const char* hitPoints;  // the sword's and the armour's "hp"
    const char* groupA;     // the sword's enchant plus the armour's two gems (held to an int)
};

// In "PastTheRange" each number reads as 1410065407. Hit points give 2820130814. The two gems also
// make 2820130814 but are held to 2147483647, and adding the enchant 1410065407 gives 3557549054.
// In "Exponent" the values are 1, so the results are 1 + 1 = 2 and 1 + 2 = 3.
const DetailTotalsCase kDetailTotals[] = {
    {"Largest", "2147483647", "4294967294", "4294967294"},
    {"Smallest", "-2147483648", "-4294967296", "-4294967296"},
    {"PastTheRange", "9999999999", "2820130814", "3557549054"},
    {"Exponent", "1e10", "2", "3"},
    {"MinusOne", "-1", "-2", "-3"},
};

class WKGeneralEquipDetailTotalsTest : public itemstest::EquipFixture,
                                       public testing::WithParamInterface<DetailTotalsCase> {};

TEST_P(WKGeneralEquipDetailTotalsTest, TotalsOfTheOutfitNeitherWrapNorOverflow)
{
    ASSERT_NE(page_, nullptr);
    // A std::string, so that + joins it to the literals around it.
    const std::string v = GetParam().value;
    // The second general is there to make "general" a list; a lone one would arrive as a
    // dictionary.
    answerWith("getGeneralEquip",
               "<results><state>1</state><general><generalid>11</generalid>"
               "<equip><storeid>501</storeid><equiptype>1</equiptype><attribute>1</attribute><hp>" + v +
                   "</hp><enchanting>" + v + "</enchanting></equip>"
                   "<equip><storeid>502</storeid><equiptype>2</equiptype><attribute>1</attribute><hp>" + v +
                   "</hp><baoshidto><property><baoshi>" + v + "</baoshi><baoshi2>" + v +
                   "</baoshi2></property></baoshidto></equip></general><general><generalid>12</generalid></general></results>");
    page_->loadPageData();
    deliver(1);
    auto* detail = dynamic_cast<WKGeneralEquipDetail*>(page_->controlByName("detail", -1));
    ASSERT_NE(detail, nullptr);
    detail->reloadData(firstGeneral());
    ASSERT_NE(detail->getPanel(), nullptr);
    auto label = [&](int tag) {
        auto* shown = dynamic_cast<engine::LabelTTF*>(detail->getPanel()->getChildByTag(tag));
        return shown ? shown->getString() : std::string("<none>");
    };
    // Both totals exceed an int in the first rows, so they have to be added and printed in a wider
    // type.
    EXPECT_EQ(label(106), GetParam().hitPoints);
    EXPECT_EQ(label(200), GetParam().groupA);
}

INSTANTIATE_TEST_SUITE_P(Limits, WKGeneralEquipDetailTotalsTest, testing::ValuesIn(kDetailTotals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
