/*
 * Drives the banquet page on a running main scene with canned replies and checks what comes of
 * them: seats, the idle picture, alerts and the requests sent. A test queues a reply with answer,
 * causes the request by opening, tapping or letting the poll run, then hands the reply over with
 * deliver, whose number counts the sent requests from one. openWith uses up request 1, so tests
 * built on it go on from 2. Tables of cases rerun the same steps for the player's roles, the end
 * of a banquet and the rows of a list. The row tests need no page: they put one row straight on
 * the scene.
 */
#include "events/WKYanhuiPage.h"

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "events/WKYanhuiView.h"
#include "events/WKYanhuiXuanjiuView.h"
#include "events/WKYanxiInfoCell.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKDetailPanel.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKPageItem.h"
#include "framework/WKSubView.h"
#include "framework/WKTabPanel.h"
#include "widgets/WKListContainer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/Control.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKYanhuiPageTest : public coretest::MainScenePageTest {
protected:
    WKYanhuiPageTest() : MainScenePageTest("events/yanhui/")
    {
        showMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        // The seat tests expect this name on the own seat, so it has to agree with the name in the
        // reply fixtures.
        WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayername(engine::String::create("曹操"));
        for (const char* layout : {"yanhui", "yanhui_all", "yanhui_weizhi", "yanhui_xuanjiu", "yanxi_hang"}) {
            // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot
            // be used in a constructor.
            EXPECT_TRUE(installLayout(layout)) << layout;
        }
    }

    // The banquet tab shown and its first page data answered with the fixture.
    WKYanhuiPage* openWith(const char* pageData)
    {
        // Queued before the panel is shown, because showing the tab is what sends the request.
        answer("getDinnerInfo", pageData);
        engine::Array* items = engine::Array::create();
        items->addObject(WKPageItem::create("ui/yanhui", "tab.png", "tab_on.png", 0));
        WKTabPanel* panel = WKTabPanel::create(items);
        if (!panel) return nullptr;
        panel->show();
        panel->setCurrentPage(0);
        auto* page = dynamic_cast<WKYanhuiPage*>(panel->getContentView());
        // A null result here or above goes back before anything is delivered; callers stop on it
        // with ASSERT_NE.
        if (!page) return nullptr;
        deliver(1);
        harness_.stepFrame(0.3f);
        return page;
    }

    // The next page data answered with the fixture, after the five-second poll.
    void pollWith(const char* pageData)
    {
        // Taken before the frames run, so that before + 1 is the number of the request the poll is
        // about to send.
        const size_t before = sent().size();
        answer("getDinnerInfo", pageData);
        // 150 frames at 30 a second make 5 s. The timer has run since the first reply and openWith
        // has already spent 0.3 s of it, so each call covers one tick: the first ends after 5.3 s,
        // the next after 10.3 s, past the ticks at 5 s and 10 s.
        harness_.stepFrames(5 * 30);
        deliver(before + 1);
    }

    // Null while the page is idle, since getPanel() is null then and the cast passes that on.
    static WKYanhuiView* view(WKYanhuiPage* page) { return dynamic_cast<WKYanhuiView*>(page->getPanel()); }

    // Reads a value from the view's root dictionary. A missing view, dictionary or key gives
    // "(none)", the same text the role table uses for a key that must not be there, which keeps
    // absent apart from empty.
    static std::string key(WKYanhuiPage* page, const char* name)
    {
        WKYanhuiView* banquet = view(page);
        engine::Dictionary* data = banquet ? banquet->getRootDict() : nullptr;
        if (!data || !data->objectForKey(name)) return "(none)";
        return data->valueForKey(name)->getString();
    }

    // The seats' names with their places.
    static std::vector<std::string> seats(WKYanhuiPage* page)
    {
        // Entries read "name@x,y" with the coordinates cut to whole numbers, such as "曹操@400,350".
        // A seat without a label under tag 1 still counts, with "?" for its name.
        std::vector<std::string> shown;
        WKYanhuiView* banquet = view(page);
        // No view and no seat array both give an empty list, so a test that has to tell them apart
        // checks the view as well.
        if (!banquet || !banquet->getWeizhiArray()) return shown;
        for (engine::Object* object : *banquet->getWeizhiArray()) {
            auto* seat = static_cast<WKSubView*>(object);
            auto* name = dynamic_cast<engine::LabelTTF*>(seat->getChildByTag(1));
            shown.push_back((name ? name->getString() : "?") + "@" + std::to_string(static_cast<int>(seat->getPositionX())) +
                            "," + std::to_string(static_cast<int>(seat->getPositionY())));
        }
        return shown;
    }

    int dataRequests()
    {
        int count = 0;
        // The comparison yields 0 or 1, which is added to the count. Requests count once sent,
        // whether or not their reply has been delivered.
        for (const std::string& request : sent()) count += request.find("dinner!getDinnerInfo") != std::string::npos;
        return count;
    }

    // The picture is a child of the page and not of the banquet view, so it can be looked up in
    // both states; tests read its visibility.
    static engine::Node* idlePicture(WKYanhuiPage* page) { return page->getChildByTag(WKYanhuiPage::kIdlePictureTag); }
};

TEST_F(WKYanhuiPageTest, IdleShowsThePictureAndAnOpenBanquetTheView)
{
    WKYanhuiPage* page = openWith("host.xml");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(view(page), nullptr);
    EXPECT_EQ(view(page)->getParent(), page);
    EXPECT_EQ(view(page)->getTag(), WKYanhuiPage::kBanquetViewTag);
    EXPECT_FALSE(idlePicture(page)->isVisible());

    // Going from open to idle on the same page shows that the old view is taken down, which a page
    // opened idle could not show.
    pollWith("idle.xml");
    EXPECT_EQ(page->getPanel(), nullptr);
    EXPECT_EQ(page->getChildByTag(WKYanhuiPage::kBanquetViewTag), nullptr);
    EXPECT_TRUE(idlePicture(page)->isVisible());
}

// Markers are 80 x 60: a seat sits at the marker's position less half its size.
// The government affairs offer the day's free banquets; their reminder opens the policy group
// on the banquet page, as a player of level 80 taps it.
TEST_F(WKYanhuiPageTest, TheAffairsReminderOfFreeBanquetsOpensTheBanquetPage)
{
    // These layouts lie under city/affairs and not in this fixture's events/yanhui/ folder, so
    // they are read and written by path.
    for (const char* layout : {"zhengwu", "zhengwu_cell"}) {
        const std::string json =
            support::readFile(support::Harness::fixtureRoot() + "city/affairs/" + layout + ".json");
        ASSERT_TRUE(layouts_.write(std::string("ui/") + layout, json)) << layout;
    }
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayerlevel(80);
    answerWith("getSecretaryInfo", "<results><state>1</state><dinnernum>1</dinnernum><ss>0</ss></results>");
    for (const char* command : {"perImpose", "getExtraInfo", "getPickSpace"})
        answerWith(command, "<results><state>1</state></results>");
    WKTabPanel* affairs = WKTabPanel::create("secretary.zhengwu");
    ASSERT_NE(affairs, nullptr);
    affairs->show();
    // Four requests go out on opening: getSecretaryInfo and the three commands answered in the
    // loop above.
    for (size_t count = 1; count <= 4; ++count) deliver(count);
    harness_.stepFrames(8);  // past the zoom-in

    auto* list = affairs->getContentView()
                     ? dynamic_cast<WKListContainer*>(affairs->getContentView()->controlByName("zhengwulist", -1))
                     : nullptr;
    ASSERT_NE(list, nullptr);
    WKButton* reminder = nullptr;
    // Walks the rows until the reminder is found or an index has no child. A row has two places,
    // with the target of place 1 under "target1" and its button under tag 99, and those of place 2
    // under "target2" and tag 100.
    for (int index = 0; !reminder && list->getChildByIndex(index); ++index) {
        auto* row = dynamic_cast<WKSubView*>(list->getChildByIndex(index));
        engine::Dictionary* items = row ? row->getRootDict() : nullptr;
        for (int place : {1, 2}) {
            // A row without a dictionary gives an empty target, which cannot match below, so row
            // is used only after its cast has succeeded.
            const std::string target = items ? items->valueForKey("target" + std::to_string(place))->getString() : "";
            if (target == "policy.yanhui") reminder = dynamic_cast<WKButton*>(row->getChildByTag(98 + place));
        }
    }
    ASSERT_NE(reminder, nullptr);
    // The affairs panel has sent its own requests by now, so the number for the banquet reply is
    // counted and not written out.
    const size_t before = sent().size();
    answer("getDinnerInfo", "idle.xml");
    tap(reminder);
    deliver(before + 1);

    engine::Array* panels = main_->getPanelLayer()->getPanels();
    ASSERT_NE(panels, nullptr);
    // The newest panel is last in the array. Comparing it with affairs rules out that the tap
    // opened nothing and the old panel is still on top.
    auto* opened = dynamic_cast<WKTabPanel*>(panels->lastObject());
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, affairs);
    auto* page = dynamic_cast<WKYanhuiPage*>(opened->getContentView());
    ASSERT_NE(page, nullptr);
    // One load and no more: the panel opens on the banquet page and asks for its data a single
    // time.
    EXPECT_EQ(dataRequests(), 1);
    EXPECT_TRUE(idlePicture(page)->isVisible());
}

TEST_F(WKYanhuiPageTest, SeatsForTheHostAndEachGuestOnTheirMarkers)
{
    WKYanhuiPage* page = openWith("host.xml");
    ASSERT_NE(page, nullptr);
    // A seat is shifted by half the 80 x 60 marker, so 400,350 belongs to a marker at 440,380 and
    // 60,170 to one at 100,200. The host comes first, then the guests in order.
    EXPECT_THAT(seats(page), ElementsAre("曹操@400,350", "刘备@60,170", "孙权@140,170"));
    pollWith("guest.xml");  // one guest, as a lone dictionary
    // The player is a guest here: 张飞 takes the host's marker and 曹操 moves to the first guest
    // marker.
    EXPECT_THAT(seats(page), ElementsAre("张飞@400,350", "曹操@60,170"));
    pollWith("noCreator.xml");
    EXPECT_THAT(seats(page), IsEmpty());
    // seats() is empty without a view too, so this shows that the view is there and just its seat
    // array is missing.
    ASSERT_NE(view(page), nullptr);
    EXPECT_EQ(view(page)->getWeizhiArray(), nullptr);
}

TEST_F(WKYanhuiPageTest, TheOwnSeatGetsTheWineListWithItsNames)
{
    WKYanhuiPage* page = openWith("host.xml");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(view(page), nullptr);
    engine::Array* seatsShown = view(page)->getWeizhiArray();
    // Fatal, because the lines below index into the array.
    ASSERT_EQ(seatsShown->count(), 3u);
    engine::Dictionary* own = static_cast<WKSubView*>(seatsShown->objectAtIndex(0))->getRootDict();
    engine::Dictionary* other = static_cast<WKSubView*>(seatsShown->objectAtIndex(1))->getRootDict();
    EXPECT_EQ(own->valueForKey("isme")->getString(), "1");
    EXPECT_EQ(other->valueForKey("isme")->getString(), "0");
    // The wine list belongs to the own seat alone; another seat must lack the key altogether, not
    // hold an empty list.
    EXPECT_EQ(other->objectForKey("newwine"), nullptr);
    auto* wines = dynamic_cast<engine::Array*>(own->objectForKey("newwine"));
    ASSERT_NE(wines, nullptr);
    std::vector<std::string> names;
    for (engine::Object* wine : *wines) {
        auto* row = static_cast<engine::Dictionary*>(wine);
        // Each wine row carries the same playerwineid beside its own newname.
        EXPECT_EQ(row->valueForKey("playerwineid")->getString(), "2");
        names.push_back(row->valueForKey("newname")->getString());
    }
    EXPECT_THAT(names, ElementsAre("二锅头", "女儿红", "默认好酒"));
}

// One reply and the values the page derives from it. They are compared as text, and "(none)"
// stands for a key that must be absent.
struct RoleCase {
    const char* name;
    const char* reply;
    const char* dinnerType;
    const char* dinnerGold;
    const char* allowGold;
    std::vector<std::string> myTeam;  // per "team" row
    std::vector<std::string> haveTeam;
};

// dinner_type is "1" or "2" for the host of an ordinary or gold banquet, "0" for a guest and
// absent without a party. allowgold is "1" just for the host who is short of members; a reply
// without a member count gives "0". In the two team columns the first text belongs to the first
// "team" row, so host and guest have their own team in different rows.
const RoleCase kRoleCases[] = {
    {"HostOfAnOrdinaryBanquetShortOfMembers", "host.xml", "1", "50", "1", {"0", "1"}, {"1", "1"}},
    {"HostOfAGoldBanquetWithEnoughMembers", "hostGold.xml", "2", "200", "0", {"0", "1"}, {"1", "1"}},
    {"HostWithoutAMemberCount", "hostNoMembers.xml", "1", "50", "0", {"0", "1"}, {"1", "1"}},
    {"Guest", "guest.xml", "0", "(none)", "(none)", {"1", "0"}, {"1", "1"}},
    {"NoParty", "noCreator.xml", "(none)", "(none)", "(none)", {"0", "0"}, {"0", "0"}},
};

// Adds GetParam() to the page fixture in a class of its own, so that the plain TEST_F cases do not
// run once per role.
class WKYanhuiPageRoleTest : public WKYanhuiPageTest, public testing::WithParamInterface<RoleCase> {};

TEST_P(WKYanhuiPageRoleTest, DerivedKeysFollowThePlayersRole)
{
    const RoleCase& c = GetParam();
    WKYanhuiPage* page = openWith(c.reply);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(key(page, "dinner_type"), c.dinnerType);
    EXPECT_EQ(key(page, "dinner_gold"), c.dinnerGold);
    EXPECT_EQ(key(page, "allowgold"), c.allowGold);
    std::vector<std::string> myTeam;
    std::vector<std::string> haveTeam;
    for (engine::Object* object : *arrayForKey(view(page)->getRootDict(), "team")) {
        auto* row = static_cast<engine::Dictionary*>(object);
        myTeam.push_back(row->valueForKey("myteam")->getString());
        haveTeam.push_back(row->valueForKey("haveteam")->getString());
    }
    // Comparing whole vectors also checks the number and order of the team rows.
    EXPECT_EQ(myTeam, c.myTeam);
    EXPECT_EQ(haveTeam, c.haveTeam);
}

// The case name becomes part of the test name, so it has to be unique within the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Roles, WKYanhuiPageRoleTest, testing::ValuesIn(kRoleCases),
                         [](const testing::TestParamInfo<RoleCase>& info) { return std::string(info.param.name); });

// alerts is the full list expected on screen; an empty one means that no alert may appear.
struct AwardCase {
    const char* name;
    const char* reply;
    std::vector<std::string> alerts;
};

// The text is a heading line followed by the gains, joined by line breaks. With nothing gained the
// heading stands alone and keeps its trailing break; a banquet that is not over raises no alert.
const AwardCase kAwardCases[] = {
    {"TokensAndSilver", "ended.xml", {"宴会结束\n获得20军令\n获得5000银币"}},
    {"NothingGained", "endedPlain.xml", {"宴会结束\n"}},
    {"NotOver", "notEnded.xml", {}},
};

class WKYanhuiPageAwardTest : public WKYanhuiPageTest, public testing::WithParamInterface<AwardCase> {};

TEST_P(WKYanhuiPageAwardTest, TheEndOfABanquetIsAnnounced)
{
    WKYanhuiPage* page = openWith(GetParam().reply);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(alertTexts(), GetParam().alerts);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKYanhuiPageAwardTest, testing::ValuesIn(kAwardCases),
                         [](const testing::TestParamInfo<AwardCase>& info) { return std::string(info.param.name); });

TEST_F(WKYanhuiPageTest, OneFiveSecondPollHoweverManyReplies)
{
    WKYanhuiPage* page = openWith("host.xml");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dataRequests(), 1);
    // A second reply in between (the wine choice's reload) keeps the one timer, started by the
    // first reply: it fires at 5 s and 10 s after it.
    answer("getDinnerInfo", "host.xml");
    // Sends request 2 at once, outside the timer's rhythm.
    page->loadPageData();
    deliver(2);  // 0.33 s after the first reply
    answer("getDinnerInfo", "host.xml");
    harness_.stepFrames(4 * 30);  // 4.33 s
    // The opening load and the reload; the timer has not reached 5 s yet.
    EXPECT_EQ(dataRequests(), 2);
    harness_.stepFrames(30);  // 5.33 s
    EXPECT_EQ(dataRequests(), 3);
    deliver(3);
    answer("getDinnerInfo", "host.xml");
    harness_.stepFrames(5 * 30);  // 10.37 s
    // A second timer begun by the reply at 0.33 s would have fired at about 5.33 s and 10.33 s as
    // well and pushed the count past 4.
    EXPECT_EQ(dataRequests(), 4);
}

TEST_F(WKYanhuiPageTest, TakingDinnerChainsTheSecondCommandWithTheControlsPosts)
{
    WKYanhuiPage* page = openWith("idle.xml");
    ASSERT_NE(page, nullptr);
    // All three replies are queued before the tap, since each delivery below sets off the next
    // request: preTakeDinner, then takeDinner, then the reload.
    answer("preTakeDinner", "done.xml");
    answer("takeDinner.action", "done.xml");
    answer("getDinnerInfo", "idle.xml");
    tap(page->controlByName("eat", -1));
    deliver(2);
    deliver(3);
    deliver(4);
    // Index 0 is the load from openWith, so the chain begins at index 1.
    const std::vector<std::string> requests = sent();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_THAT(requests[1], testing::StartsWith("dinner!preTakeDinner?"));
    EXPECT_THAT(requests[2], testing::StartsWith("dinner!takeDinner?dinnerType=1"));
    EXPECT_THAT(requests[2], testing::EndsWith("#takeDinner"));
    EXPECT_THAT(requests[3], testing::StartsWith("dinner!getDinnerInfo?"));
}

// Runs the tests below once for each failure form; form() gives the current one to failWith.
class WKYanhuiPageFailureTest : public support::EachFailureForm<WKYanhuiPageTest> {};

TEST_P(WKYanhuiPageFailureTest, AFailedJoinIsShownAndReloadsOtherFailuresDoNot)
{
    WKYanhuiPage* page = openWith("idle.xml");
    ASSERT_NE(page, nullptr);
    failWith("joinDinner", form(), "队伍已满");
    answer("getDinnerInfo", "idle.xml");
    tap(page->controlByName("join", -1));
    deliver(2);
    EXPECT_THAT(alertTexts(), testing::Contains(failureText("队伍已满")));
    // Request 1 is the opening load, 2 the failed join and 3 the reload. The reload counts
    // already, though its reply is delivered in the next line.
    EXPECT_EQ(dataRequests(), 2);
    deliver(3);
    harness_.stepFrame(0.3f);
    // The first alert is closed and checked to be gone, so that the next message can come from the
    // gold banquet alone.
    tap(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    ASSERT_THAT(alertTexts(), IsEmpty());

    failWith("startGoldDinner", form(), "金币不足");
    tap(page->controlByName("gold", -1));
    deliver(4);
    EXPECT_THAT(alertTexts(), testing::Contains(failureText("金币不足")));
    // Still the two loads from before: a failed gold start does not send a third.
    EXPECT_EQ(dataRequests(), 2);
    EXPECT_TRUE(idlePicture(page)->isVisible());  // the page stays as it was
}

INSTANTIATE_TEST_SUITE_P(Forms, WKYanhuiPageFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKYanhuiPageTest, AChosenWineReloadsTheOpenBanquetPage)
{
    WKYanhuiPage* page = openWith("host.xml");
    ASSERT_NE(page, nullptr);
    auto* ownSeat = static_cast<WKSubView*>(view(page)->getWeizhiArray()->objectAtIndex(0));
    auto* choice = dynamic_cast<WKYanhuiXuanjiuView*>(ownSeat->getChildByTag(2));
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->isVisible());  // the own seat holds the wine list
    tap(choice->getChildByTag(WKYanhuiXuanjiuView::kChooseButtonTag));
    // The panel just opened is the last child of the panel layer.
    auto* wines = dynamic_cast<WKDetailPanel*>(main_->getPanelLayer()->getChildren().back());
    ASSERT_NE(wines, nullptr);
    // Compares pointers: the wine panel works on the seat's own dictionary, not on a copy.
    EXPECT_EQ(wines->getInfo(), ownSeat->getRootDict());
    harness_.stepFrame(0.3f);

    answer("chooseWine", "done.xml");
    // A different fixture from the opening one, so the changed seats at the end prove that the
    // page was redrawn from the new reply.
    answer("getDinnerInfo", "guest.xml");
    tap(wines->getContentView()->getChildByTag(2));
    deliver(2);
    deliver(3);
    const std::vector<std::string> requests = sent();
    // Exact, because the test ends well before the five-second poll could add a request.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requests[1], testing::StartsWith("dinner!chooseWine?wineId=2"));
    EXPECT_THAT(requests[2], testing::StartsWith("dinner!getDinnerInfo?"));
    EXPECT_THAT(seats(page), ElementsAre("张飞@400,350", "曹操@60,170"));
}

// Counts the value-changed events the row's button sends on.
class RowAction : public engine::Object {
public:
    // The parameters are unused but needed to match the control's selector type.
    void fired(engine::Object*, unsigned) { ++count; }
    int count = 0;
};

struct RowCase {
    const char* name;
    const char* nation;
    const char* type;  // the row's bound value; "" for none
    const char* kuang;
    bool ordinaryMark;
    bool goldMark;
};

// The nation is recognised inside font markup too, so the whole text need not equal its name. An
// empty nation gets the same frame as 吴国. Without a bound value neither mark shows.
const RowCase kRowCases[] = {
    {"WeiOrdinary", "魏国", "普通宴会", "weikuang", true, false},
    {"ShuInMarkupGold", "<font color='green'>蜀国</font>", "黄金宴会", "shukuang", false, true},
    {"WuWithoutValue", "吴国", "", "wukuang", false, false},
    {"NoNation", "", "普通宴会", "wukuang", true, false},
};

class WKYanxiInfoCellTest : public WKYanhuiPageTest, public testing::WithParamInterface<RowCase> {};

TEST_P(WKYanxiInfoCellTest, TheRowFramesItsNationAndMarksItsKindOnTap)
{
    const RowCase& c = GetParam();
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    // The new object starts with one reference and Ref takes another; this gives up the first,
    // leaving Ref as the sole owner.
    reader->release();
    auto* row = dynamic_cast<WKYanxiInfoCell*>(reader->readNodeGraphFromFile("ui/yanxi_hang"));
    ASSERT_NE(row, nullptr);
    // The row has to be in the running scene for the tap further down to reach its button.
    main_->getTopLayer()->addChild(row);
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(c.nation), "nation");
    data->setObject(engine::String::create("张飞"), "creator");
    row->reloadControls(data);
    // reloadControls writes the frame's name into the dictionary it was given, so the result is
    // read back from there.
    EXPECT_EQ(data->valueForKey("kuang")->getString(), c.kuang);
    if (*c.type) {
        engine::Dictionary* value = engine::Dictionary::create();
        value->setObject(engine::String::create(c.type), "type");
        row->setDictValue(value);
    }
    row->reloadControls(data);  // wired once however often it reloads

    RowAction action;
    auto* button = dynamic_cast<WKButton*>(row->getChildByTag(WKYanxiInfoCell::kButtonTag));
    ASSERT_NE(button, nullptr);
    button->addTargetWithActionForControlEvents(&action, engine::selector<engine::ControlSelector>(&RowAction::fired),
                                                engine::kControlEventValueChanged);
    tap(button);
    // A button wired again by the second reload would send the event on twice and give 2.
    EXPECT_EQ(action.count, 1);
    EXPECT_EQ(row->getChildByTag(WKYanxiInfoCell::kOrdinaryMarkTag)->isVisible(), c.ordinaryMark);
    EXPECT_EQ(row->getChildByTag(WKYanxiInfoCell::kGoldMarkTag)->isVisible(), c.goldMark);
    // action is a local object, so it is taken off the button before it goes out of scope.
    button->removeTargetWithActionForControlEvents(&action, engine::selector<engine::ControlSelector>(&RowAction::fired),
                                                   engine::kControlEventValueChanged);
    row->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Rows, WKYanxiInfoCellTest, testing::ValuesIn(kRowCases),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

}  // namespace
