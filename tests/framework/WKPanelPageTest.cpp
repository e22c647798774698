/*
 * Tests a page built from a layout file: how it reads its properties, registers its controls,
 * sends requests and binds replies, and how it opens panels and help. Layout loaders and files are
 * installed before a page is created, since creating one reads both. Replies reach the page in two
 * ways: most tests call requestDidFinish by hand with a converted dictionary, while the round-trip
 * tests queue compressed answers on the scripted transport and step a frame. Player data, guide
 * topics, the default panel parent and the alert layer are reached through singletons or static
 * setters, so the fixtures and tests set them up themselves.
 */
#include "framework/WKPanelPage.h"

#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKPanelPageLoader.h"
#include "framework/WKSubView.h"
#include "framework/WKTabPanel.h"
#include "framework/frameworkTestSupport.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKDetailPanel.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <vector>

namespace {

using frameworktest::dictFromJson;
using frameworktest::replyFixture;

// The query of a recorded request, from its command on and without the time at its end.
std::string queryOf(const support::RecordedRequest& request)
{
    // Keeps what follows "root/" (5 characters) and then strips the digits at the end.
    // ".../root/city!levy.action?type=1&1234" becomes "city!levy.action?type=1&": the closing "&"
    // stops the stripping, so the 1 of type survives. A URL without "root/" is kept from its
    // start.
    std::string url = request.url;
    const size_t start = url.find("root/");
    if (start != std::string::npos) url.erase(0, start + 5);
    while (!url.empty() && isdigit(static_cast<unsigned char>(url.back()))) url.pop_back();
    return url;
}

// A list-like control: its items are its children, in order.
class ListProbe : public frameworktest::BoundControl {
public:
    static ListProbe* create() { return engine::createAutoreleased<ListProbe>(); }
    engine::Node* getChildByIndex(int index) override
    {
        // The negative test comes before the cast to an unsigned type. With three children, index
        // 2 gives the last one and index 5 gives null.
        if (index < 0 || static_cast<size_t>(index) >= getChildren().size()) return nullptr;
        return getChildren().at(static_cast<size_t>(index));
    }
};

class WKPanelPageTest : public testing::Test {
protected:
    // layouts_ is built from the harness, so harness_ has to stay declared before it.
    WKPanelPageTest() : layouts_(harness_)
    {
        frameworktest::registerFrameworkLoaders(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        for (const char* fixture : {"page-levy", "page-plain", "plain-cell"}) layouts_.install(fixture);
    }

    // The levy page, on the scene.
    WKPanelPage* levyPage()
    {
        // Gives null when the layout cannot be read, which the tests check before they use the
        // page.
        WKPanelPage* page = WKPanelPage::create("ui/page-levy");
        if (page) harness_.scene()->addChild(page);
        return page;
    }

    WKButton* button(WKPanelPage* page, const char* name)
    {
        // Null both when no control has this name and when the control is not a WKButton.
        return dynamic_cast<WKButton*>(page->getControls()->objectForKey(name));
    }

    std::vector<std::string> queries()
    {
        std::vector<std::string> all;
        for (const support::RecordedRequest& request : harness_.http().requests()) all.push_back(queryOf(request));
        return all;
    }

    // Waits for `count` requests, then gives their queries.
    std::vector<std::string> queriesAfter(size_t count)
    {
        // The requests are read after the wait, since sending and recording need not happen at the
        // same moment. If the wait fails, the queries seen so far are still returned, and the
        // caller's comparison shows them.
        EXPECT_TRUE(harness_.http().waitForRequests(count));
        return queries();
    }

    // True when no further request arrives beyond the `count` seen so far.
    bool noRequestBeyond(size_t count)
    {
        // Holds for `count` requests or fewer, so a test that needs exactly `count` also waits for
        // them or compares the queries.
        return (harness_.sentRequests() < count + 1);
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    frameworktest::FrameworkLayouts layouts_;
};

// --- Reading ---

TEST_F(WKPanelPageTest, CreateReadsThePageWithItsRequestProperties)
{
    WKPanelPage* page = WKPanelPage::create("ui/page-levy");
    ASSERT_NE(page, nullptr);
    // The layout name is kept without its first folder; the path tests below cover that rule.
    EXPECT_EQ(page->getCcbFile(), "page-levy");
    ASSERT_NE(page->getRequestModule(), nullptr);
    EXPECT_EQ(page->getRequestModule()->getString(), "city");
    ASSERT_NE(page->getRequestCommand(), nullptr);
    EXPECT_EQ(page->getRequestCommand()->getString(), "levy");
    EXPECT_EQ(support::compactJson(page->getOtherPosts()), R"({"areaId":"3","type":"1"})")
        << "an item without \":\" or with two is skipped";
    EXPECT_EQ(support::compactJson(page->getPostKeyValues()), R"({"id":"item.id"})");
    ASSERT_NE(page->getHelpImagePath(), nullptr);
    EXPECT_EQ(page->getHelpImagePath()->getString(), "help.png");
    EXPECT_TRUE(page->getNeedsReloadAfterAction());
    EXPECT_EQ(page->getContentSize(), engine::Size(600, 400));
}

TEST_F(WKPanelPageTest, ChildrenAddedToThePageRegisterWithIt)
{
    // The page is not on the scene here: its controls register while the layout is read.
    WKPanelPage* page = WKPanelPage::create("ui/page-levy");
    ASSERT_NE(page, nullptr);
    for (const char* name : {"collect", "upgrade", "vipOnly", "cell", "openMail", "closePage"}) {
        EXPECT_NE(page->getControls()->objectForKey(name), nullptr) << name;
    }
    EXPECT_EQ(page->getControls()->objectForKey("price"), nullptr) << "a control of a sub-view registers there";
    ASSERT_NE(page->getSubviews(), nullptr);
    ASSERT_EQ(page->getSubviews()->count(), 1u);
    EXPECT_EQ(page->getSubviews()->objectAtIndex(0), page->getControls()->objectForKey("cell"));
    ASSERT_NE(page->getControlsNeedToReload(), nullptr);
    // The six names checked above, the sub-view "cell" among them. The "price" inside the cell is
    // not counted.
    EXPECT_EQ(page->getControlsNeedToReload()->count(), 6u);

    WKPanelPage* empty = WKPanelPage::create();
    frameworktest::ProbeControl* late = frameworktest::ProbeControl::create("late");
    // Uses the overload with order and tag, which must register the control just as the layout
    // reader's additions do.
    empty->addChild(late, 3, 7);
    EXPECT_EQ(empty->getControls()->objectForKey("late"), late) << "children added in code register too";
    // The list of sub-views stays null until one is added, so code that walks it has to check
    // first.
    EXPECT_EQ(empty->getSubviews(), nullptr);
}

TEST_F(WKPanelPageTest, CreateGivesNullWhenTheRootIsNotAPageOrTheFileIsMissing)
{
    // This layout is installed, so the failure comes from the type of its root and not from a
    // missing file. The log line tells the two cases apart.
    EXPECT_EQ(WKPanelPage::create("ui/plain-cell"), nullptr);
    EXPECT_TRUE(harness_.logged("is not a page"));
    EXPECT_EQ(WKPanelPage::create("ui/no-such-page"), nullptr);
}

struct CcbFileCase {
    const char* name;
    const char* path;
    const char* kept;
};

// Just the part up to the first slash is dropped: "ui/a/b" keeps "a/b", and a path without a slash
// stays whole.
const CcbFileCase kCcbFileCases[] = {
    {"OneFolder", "ui/zhengshou", "zhengshou"},
    {"TwoFolders", "ui/a/b", "a/b"},
    {"NoFolder", "zhengshou", "zhengshou"},
};

// No layouts are installed, since these tests start from an empty page and set the path in code.
class WKPanelPageCcbFileTest : public testing::TestWithParam<CcbFileCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

TEST_P(WKPanelPageCcbFileTest, KeepsThePathAfterItsFirstFolder)
{
    WKPanelPage* page = WKPanelPage::create();
    page->setCcbFile(GetParam().path);
    EXPECT_EQ(page->getCcbFile(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Paths, WKPanelPageCcbFileTest, testing::ValuesIn(kCcbFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReloadFlagCase {
    const char* name;
    const char* text;
    bool reload;
};

// "0" and "false" turn the flag off, while "no" turns it on: the loader knows a few texts for off
// and takes other words as on.
const ReloadFlagCase kReloadFlagCases[] = {
    {"Empty", "", false},
    {"Zero", "0", false},
    {"False", "false", false},
    {"No", "no", true},
    {"One", "1", true},
};

class WKPanelPageReloadFlagTest : public testing::TestWithParam<ReloadFlagCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

TEST_P(WKPanelPageReloadFlagTest, TextsTurnTheReloadAfterActionOnOrOff)
{
    WKPanelPage* page = WKPanelPage::create();
    // Starts from the opposite value, so the check passes only if the loader wrote the flag. For
    // "no" the flag goes from false to true.
    page->setNeedsReloadAfterAction(!GetParam().reload);
    WKPanelPageLoader::loader()->onHandlePropTypeString(page, nullptr, "Needs Reload When Finish Action",
                                                         GetParam().text, nullptr);
    EXPECT_EQ(page->getNeedsReloadAfterAction(), GetParam().reload);
}

INSTANTIATE_TEST_SUITE_P(Texts, WKPanelPageReloadFlagTest, testing::ValuesIn(kReloadFlagCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPanelPageTest, ResolvesCloseAndShowPanelForItselfAndControlActionAsAnyView)
{
    WKPanelPage* page = WKPanelPage::create();
    // A second page of the same class, which shows that the target is compared by identity and not
    // by type.
    WKPanelPage* other = WKPanelPage::create();
    for (const char* name : {"close", "showPanel", "controlAction"}) {
        EXPECT_NE(page->onResolveCCBCCControlSelector(page, name), nullptr) << name;
        EXPECT_NE(page->onResolveCCBCCMenuItemSelector(page, name), nullptr) << name;
        // Even controlAction, which any view offers, is refused when the target is another object.
        EXPECT_EQ(page->onResolveCCBCCControlSelector(other, name), nullptr) << name;
    }
    EXPECT_EQ(page->onResolveCCBCCControlSelector(page, "open"), nullptr);
}

// --- Page data ---

TEST_F(WKPanelPageTest, LoadPageDataSendsItsCommandTaggedPageData)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    page->loadPageData();

    // The module and command are joined by "!", then each post adds "key=value&", so the query
    // ends in "&".
    EXPECT_EQ(queriesAfter(1), std::vector<std::string>{"city!levy.action?areaId=3&type=1&"});
    // The tag comes back with the reply; requestDidFinish uses it to tell page data from the reply
    // to a control's action.
    EXPECT_EQ(harness_.http().requests().at(0).tag, "page data");
}

TEST_F(WKPanelPageTest, PageWithoutRequestCommandNeverSends)
{
    WKPanelPage* page = WKPanelPage::create();
    // Module and posts are both set, so the missing command alone must hold the request back.
    page->setRequestModule(engine::String::create("city"));
    page->setOtherPosts(dictFromJson(R"({"areaId":"3"})"));
    page->loadPageData();
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(WKPanelPageTest, OtherPostValuesArePercentEncoded)
{
    WKPanelPage* page = WKPanelPage::create();
    page->setRequestCommand(engine::String::create("find"));
    // Unencoded, the "&" and "=" inside the value would read as a second parameter. The page has
    // no module, so the query starts with the command.
    page->setOtherPosts(dictFromJson(R"({"name":"a&b=c d"})"));
    page->loadPageData();
    EXPECT_EQ(queriesAfter(1), std::vector<std::string>{"find.action?name=a%26b%3Dc%20d&"});
}

struct BindCase {
    const char* name;
    const char* reply;   // fixture of tests/fixtures/framework
    const char* player;  // the player record's raw dictionary
    bool visible;
    bool enabled;
    bool selected;
};

// The first row gives the player vip 0 and still expects a visible control, so there the reply
// decides. The other two share one reply and differ in the player's vip, 5 or 1, so there the
// player record decides.
const BindCase kBindCases[] = {
    {"RichReplyShowsEnablesAndSelects", "page-reply.xml", R"({"vip":"0"})", true, true, true},
    {"PoorReplyWithAVipPlayerShowsOnly", "page-poor-reply.xml", R"({"vip":"5"})", true, false, false},
    {"PoorReplyWithoutVipHides", "page-poor-reply.xml", R"({"vip":"1"})", false, false, false},
};

class WKPanelPageBindTest : public testing::TestWithParam<BindCase> {
protected:
    WKPanelPageBindTest() : layouts_(harness_)
    {
        frameworktest::registerFrameworkLoaders(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        layouts_.install("page-levy");
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    frameworktest::FrameworkLayouts layouts_;
};

// The reply is converted as the reply pipeline converts it and handed to the page as the
// client hands it over; conditions the reply lacks are read from the player record.
TEST_P(WKPanelPageBindTest, PageDataReplyRebindsTheConditionsOfItsControls)
{
    std::string player = std::string(R"({"player":)") + GetParam().player + "}";
    // Set before the reply arrives, because the conditions are worked out when the reply is bound.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setDict(dictFromJson(player));
    WKPanelPage* page = WKPanelPage::create("ui/page-levy");
    ASSERT_NE(page, nullptr);
    harness_.scene()->addChild(page);
    auto* vipOnly = dynamic_cast<WKButton*>(page->getControls()->objectForKey("vipOnly"));
    ASSERT_NE(vipOnly, nullptr);
    page->loadPageData();
    // Waits for the page's own request, so the reply handed over below answers a load that has
    // really been sent.
    ASSERT_TRUE(harness_.http().waitForRequests(1));

    engine::Dictionary* reply = replyFixture(GetParam().reply);
    ASSERT_NE(reply, nullptr);
    // The arguments are the request's tag, the converted reply and an error text, which is null on
    // success.
    page->requestDidFinish("page data", reply, nullptr);

    EXPECT_EQ(page->getRootDict(), reply);
    EXPECT_EQ(vipOnly->isVisible(), GetParam().visible);
    EXPECT_EQ(vipOnly->isEnabled(), GetParam().enabled);
    EXPECT_EQ(vipOnly->isSelected(), GetParam().selected);
    // The control holds the same dictionary as the page, not a copy with equal contents.
    EXPECT_EQ(vipOnly->getDictValue(), reply);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKPanelPageBindTest, testing::ValuesIn(kBindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPanelPageTest, FailedPageDataKeepsTheControlsBoundToThePreviousData)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    engine::Dictionary* first = replyFixture("page-reply.xml");
    page->requestDidFinish("page data", first, nullptr);
    // A failure brings an error text but no tag and no dictionary. The page must not take the null
    // dictionary as its new data.
    page->requestDidFinish(nullptr, nullptr, "服务器忙");
    EXPECT_EQ(page->getRootDict(), first);
    EXPECT_TRUE(button(page, "vipOnly")->isVisible());
}

// --- Through the game-command client ---

// The page's requests go through the client and the scripted transport; the compressed
// fixture replies come back through the reply pipeline on the next frame.
class WKPanelPageRoundTripTest : public WKPanelPageTest {
protected:
    WKPanelPageRoundTripTest() : alertLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        harness_.scene()->addChild(alertLayer_);
        WKAlertPanel::setAlertLayer(alertLayer_);
    }
    // Runs before the base fixture's members are destroyed, so the static pointer is cleared while
    // the harness still exists.
    ~WKPanelPageRoundTripTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    void answer(const std::string& urlPart, const std::string& fixture)
    {
        // Must be called before the request it answers is sent. The answer is matched by a part of
        // the URL, so "levy.action" serves the page data and "collect.action" the button's
        // request.
        std::string xml = support::readFile(support::Harness::fixtureRoot() + "framework/" + fixture);
        harness_.http().queueReply(urlPart, support::ScriptedReply::ok(support::gzipReply(xml)));
    }

    // Waits until `count` replies have reached the client and hands them over.
    void deliver(size_t count)
    {
        // `count` is the total since the test began: a test with two replies calls deliver(1) and
        // then deliver(2). A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(harness_.http().waitForAnswers(count));
        harness_.stepFrame();
    }

    WKPanelLayer* alertLayer_;
};

TEST_F(WKPanelPageRoundTripTest, PageDataReplyRebindsTheConditionsWithThePlayerRecordAsFallback)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setDict(dictFromJson(R"({"player":{"vip":"5"}})"));
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    WKButton* vipOnly = button(page, "vipOnly");
    answer("levy.action", "page-poor-reply.xml");

    page->loadPageData();
    deliver(1);

    ASSERT_NE(page->getRootDict(), nullptr);
    // The reply has no vip, so the visible state checked below can come only from the player
    // record set above.
    EXPECT_EQ(support::compactJson(page->getRootDict()), R"({"state":"1","silver":"20"})");
    EXPECT_TRUE(vipOnly->isVisible()) << "vip 5 of the player record";
    EXPECT_FALSE(vipOnly->isEnabled()) << "silver 20 of the reply";
    EXPECT_FALSE(vipOnly->isSelected());
}

TEST_F(WKPanelPageRoundTripTest, ActionThenPageDataBringTheControlBack)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    WKButton* collect = button(page, "collect");
    answer("collect.action", "page-reply.xml");
    answer("levy.action", "page-poor-reply.xml");

    // One tap leads to two requests. The reply to the action makes the page ask for its data, and
    // the control stays disabled until that second reply is bound.
    page->controlAction(collect);
    deliver(1);
    EXPECT_FALSE(collect->isEnabled()) << "waits for the page data";
    deliver(2);

    EXPECT_TRUE(collect->isEnabled());
    EXPECT_EQ(queries(), (std::vector<std::string>{"city!collect.action?", "city!levy.action?areaId=3&type=1&"}));
    // The value comes from the second reply, so the page ends up bound to its page data and not to
    // the action's answer.
    EXPECT_EQ(page->getRootDict()->valueForKey("silver")->getString(), "20");
}

TEST_F(WKPanelPageRoundTripTest, RefusedActionReEnablesTheControlAndStartsTheSilverHelp)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    WKButton* collect = button(page, "collect");
    // The refusal travels as a normal, successful HTTP answer. The error is found in its body by
    // the reply pipeline, which then reports it to the page.
    answer("collect.action", "page-refused-reply.xml");

    page->controlAction(collect);
    deliver(1);

    EXPECT_TRUE(collect->isEnabled());
    EXPECT_TRUE(noRequestBeyond(1));
    WKGuideManager::sharedInstance()->noActionGuide();
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isActionGuideSet(2)) << "help topic 2 was offered";
}

// --- After a control's action ---

struct ActionCase {
    const char* name;
    const char* control;
    bool pageReloads;       // the page's "Needs Reload When Finish Action"
    bool pageHasCommand;
    // Joined with "|" so that one string can state both the number and the order of the requests.
    const char* expectedQueries;  // after the action's reply, "|" between them
    bool enabledAfterReply;
    bool reboundWithReply;
};

// The page reloads when three things agree: the control's flag, the page's flag and a page
// command. The first row has all three, and the other rows each lack one and bind the action's own
// reply instead.
const ActionCase kActionCases[] = {
    {"ReloadWhenFinishAsksForPageData", "collect", true, true, "city!collect.action?|city!levy.action?areaId=3&type=1&",
     false, false},
    {"PageFlagOffBindsTheActionReply", "collect", false, true, "city!collect.action?", true, true},
    {"ControlFlagOffBindsTheActionReply", "upgrade", true, true, "upgrade.action?", true, true},
    {"PageWithoutDataCommandBindsTheActionReply", "collect", true, false, "city!collect.action?", true, true},
};

class WKPanelPageActionTest : public testing::TestWithParam<ActionCase> {
protected:
    WKPanelPageActionTest() : layouts_(harness_)
    {
        frameworktest::registerFrameworkLoaders(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        layouts_.install("page-levy");
    }

    std::string joinedQueries()
    {
        std::string joined;
        for (const support::RecordedRequest& request : harness_.http().requests()) {
            joined += (joined.empty() ? "" : "|") + queryOf(request);
        }
        return joined;
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    frameworktest::FrameworkLayouts layouts_;
};

TEST_P(WKPanelPageActionTest, ReplyToTheActionReloadsOrRebindsThePage)
{
    const ActionCase& row = GetParam();
    WKPanelPage* page = WKPanelPage::create("ui/page-levy");
    ASSERT_NE(page, nullptr);
    harness_.scene()->addChild(page);
    page->setNeedsReloadAfterAction(row.pageReloads);
    // Without a command the page cannot load its data, so it must not leave the control waiting
    // for a reload.
    if (!row.pageHasCommand) page->setRequestCommand(nullptr);
    auto* control = dynamic_cast<WKButton*>(page->getControls()->objectForKey(row.control));
    ASSERT_NE(control, nullptr);

    page->controlAction(control);
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    // The control is disabled as soon as its request goes out, which keeps a second tap from
    // sending it again.
    EXPECT_FALSE(control->isEnabled());
    engine::Dictionary* reply = replyFixture("page-reply.xml");
    // The reply carries the control's submodule as its tag, which differs from "page data" and so
    // marks it as the answer to an action.
    page->requestDidFinish(control->getCommandSubmodule().c_str(), reply, nullptr);

    // A "|" in the row means that a reload follows, so two requests are expected; otherwise one.
    const size_t expected = std::string(row.expectedQueries).find('|') == std::string::npos ? 1 : 2;
    if (expected == 2) {
        ASSERT_TRUE(harness_.http().waitForRequests(2));
    }
    EXPECT_LT(harness_.sentRequests(), expected + 1);
    EXPECT_EQ(joinedQueries(), row.expectedQueries);
    EXPECT_EQ(control->isEnabled(), row.enabledAfterReply);
    // Compares pointers. In the reload row the action's reply is not bound, as the page data will
    // replace it.
    EXPECT_EQ(page->getRootDict() == reply, row.reboundWithReply);

    // The second half of the reload case: the control is still disabled here and comes back with
    // the page data.
    if (expected == 2) {
        ASSERT_EQ(harness_.http().requests().at(1).tag, "page data");
        page->requestDidFinish("page data", replyFixture("page-poor-reply.xml"), nullptr);
        EXPECT_TRUE(control->isEnabled()) << "the page data reply brings the control back";
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, WKPanelPageActionTest, testing::ValuesIn(kActionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPanelPageTest, ReplyThatNoControlStartedLoadsThePageAgain)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    // No control has started a request, so there is nothing to re-enable or to check a flag on.
    // The page then loads its data by default.
    page->requestDidFinish("levy_now", dictFromJson("{}"), nullptr);
    EXPECT_EQ(queriesAfter(1), std::vector<std::string>{"city!levy.action?areaId=3&type=1&"});
}

struct ErrorCase {
    const char* name;
    const char* error;
    int answeredTopic;  // a topic answered before the error; 0 for none
    int offeredTopic;   // the help topic the error starts; 0 for an alert
};

// The help topic is found from a part of the text: the silver message has words after it and the
// gold message has one before it. In the third row topic 2 has already been answered, so the same
// silver message gives an alert.
const ErrorCase kErrorCases[] = {
    {"NoSilverStartsTopicTwo", "没有足够的银币，无法征收", 0, 2},
    {"NoGoldStartsTopicFour", "您没有足够的金币", 0, 4},
    {"AnsweredTopicGivesAnAlert", "没有足够的银币", 2, 0},
    {"OtherTextGivesAnAlert", "次数已满", 0, 0},
};

class WKPanelPageErrorTest : public testing::TestWithParam<ErrorCase> {
protected:
    WKPanelPageErrorTest() : layouts_(harness_)
    {
        frameworktest::registerFrameworkLoaders(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        layouts_.install("page-levy");
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    frameworktest::FrameworkLayouts layouts_;
};

TEST_P(WKPanelPageErrorTest, FailedActionReEnablesTheControlAndOffersHelpOrAnAlert)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (GetParam().answeredTopic) {
        // Makes the topic current; the decline on the next line then records it as answered, as a
        // player would have done earlier.
        guide->processActionGuide(GetParam().answeredTopic);
        guide->noActionGuide();
    }
    WKPanelPage* page = WKPanelPage::create("ui/page-levy");
    ASSERT_NE(page, nullptr);
    harness_.scene()->addChild(page);
    auto* collect = dynamic_cast<WKButton*>(page->getControls()->objectForKey("collect"));
    page->controlAction(collect);
    ASSERT_TRUE(harness_.http().waitForRequests(1));

    // The failure names no request, so the page must remember by itself which control it is
    // waiting for.
    page->requestDidFinish(nullptr, nullptr, GetParam().error);

    EXPECT_TRUE(collect->isEnabled());
    EXPECT_LT(harness_.sentRequests(), 2u) << "no reload after a failure";
    // Declining the offered topic records it: that shows which topic became current.
    guide->noActionGuide();
    for (int topic : {2, 4}) {
        // Topics that were neither answered before nor offered now must stay unset. A 0 in the row
        // matches neither 2 nor 4, so the last row expects both to be unset.
        const bool answered = topic == GetParam().offeredTopic || topic == GetParam().answeredTopic;
        EXPECT_EQ(guide->isActionGuideSet(topic), answered) << "topic " << topic;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, WKPanelPageErrorTest, testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPanelPageTest, ControlRemovedWhileItsRequestRunsIsNotTouchedByTheReply)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    // With the flag off, the reply is bound at once and the control would be re-enabled on the
    // spot, which is the path that could reach a control that is gone.
    page->setNeedsReloadAfterAction(false);
    WKButton* collect = button(page, "collect");
    page->controlAction(collect);
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    // The parent, the page's name table and its reload list each refer to the button, so it has to
    // leave all three before the drain can let it go.
    collect->removeFromParent();
    page->getControls()->removeObjectForKey("collect");
    page->getControlsNeedToReload()->removeObject(collect);
    harness_.drain();

    page->requestDidFinish("collect", replyFixture("page-reply.xml"), nullptr);
    // The page must not keep a pointer to the removed control, so it reads null here.
    EXPECT_EQ(page->getCurrentControl(), nullptr);
}

// --- Finding controls ---

struct LookupCase {
    const char* name;
    const char* control;
    int index;
    const char* expected;  // "cell/price": the control price of the sub-view cell; "" for none
};

// A name with one dot is split into a sub-view and a control inside it. Without a dot the
// sub-views are searched as well, so "price" is found. "cell.price.x" has two dots and is taken as
// a single unknown name. After a plain control the second part is ignored, and an index past the
// end gives null.
const LookupCase kLookupCases[] = {
    {"PageControl", "collect", -1, "collect"},
    {"ControlOfASubView", "cell.price", -1, "cell/price"},
    {"SubViewControlByItsOwnName", "price", -1, "cell/price"},
    {"MissingSecondName", "cell.missing", -1, ""},
    {"ThreePartsAreOneName", "cell.price.x", -1, ""},
    {"SecondNameOfAPlainControlKeepsIt", "collect.x", -1, "collect"},
    {"IndexOfAListLikeControl", "list", 2, "list/2"},
    {"IndexPastTheList", "list", 5, ""},
    {"Help", "help", -1, "help"},
    {"Unknown", "nothing", -1, ""},
};

class WKPanelPageLookupTest : public testing::TestWithParam<LookupCase> {
protected:
    WKPanelPageLookupTest() : layouts_(harness_)
    {
        frameworktest::registerFrameworkLoaders(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        layouts_.install("page-levy");
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    frameworktest::FrameworkLayouts layouts_;
};

TEST_P(WKPanelPageLookupTest, DottedNamesReachControlsOfThePageAndItsSubViews)
{
    WKPanelPage* page = WKPanelPage::create("ui/page-levy");
    ASSERT_NE(page, nullptr);
    ListProbe* list = ListProbe::create();
    // The name is set before the list joins the page, because joining is what registers a control.
    // The qualified call sets the name in the control configuration, the one the page reads.
    list->WKControlConfig::setName("list");
    std::vector<engine::Node*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(engine::Node::create());
        list->addChild(items.back());
    }
    page->addChild(list);
    engine::Node* help = engine::Node::create();
    // A plain node with order 11 and tag 10. It has no control name, so the lookup of "help" must
    // reach it in some other way than the name table.
    page->addChild(help, 11, 10);

    auto* cell = dynamic_cast<WKSubView*>(page->getControls()->objectForKey("cell"));
    ASSERT_NE(cell, nullptr);
    const std::string expected = GetParam().expected;
    // Stays null for rows that expect nothing, and controlByName must then give null too.
    engine::Node* want = nullptr;
    if (expected == "cell/price") want = dynamic_cast<engine::Node*>(cell->getControls()->objectForKey("price"));
    else if (expected == "list/2") want = items[2];
    else if (expected == "help") want = help;
    else if (!expected.empty()) want = dynamic_cast<engine::Node*>(page->getControls()->objectForKey(expected));
    // If the expected control were absent, null would equal null and the last check would pass
    // without proving anything.
    if (!expected.empty()) {
        ASSERT_NE(want, nullptr);
    }

    EXPECT_EQ(page->controlByName(GetParam().control, GetParam().index), want);
}

INSTANTIATE_TEST_SUITE_P(Names, WKPanelPageLookupTest, testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Panels ---

class WKPanelPagePanelTest : public WKPanelPageTest {
protected:
    WKPanelPagePanelTest() : layer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        harness_.scene()->addChild(layer_);
        // Panels shown without an argument go to this parent, so showPanel and show() below land
        // on layer_.
        WKPanel::setDefaultParent(layer_);
        layouts_.install("popup-shop");
    }
    // The default parent is static, so it is cleared before the harness and the layer go away.
    ~WKPanelPagePanelTest() override { WKPanel::setDefaultParent(nullptr); }

    // The levy page's mail button, turned into a button that opens the shop popup's layout.
    WKButton* detailButton(WKPanelPage* page)
    {
        WKButton* opener = button(page, "openMail");
        // A "ui/" path as the submodule makes showPanel open a single layout, where the layout's
        // own key opens a group of tabs. The dictionary is what the detail panel later receives as
        // its info.
        opener->setCommandSubmodule("ui/popup-shop");
        opener->setDictValue(dictFromJson(R"({"vip":"4"})"));
        return opener;
    }

    // Closing takes a panel off the layer, so a closed tab panel no longer appears in this list.
    std::vector<WKTabPanel*> tabPanelsShown()
    {
        std::vector<WKTabPanel*> shown;
        for (engine::Node* child : layer_->getChildren()) {
            if (auto* panel = dynamic_cast<WKTabPanel*>(child)) shown.push_back(panel);
        }
        return shown;
    }

    WKPanelLayer* layer_;
};

TEST_F(WKPanelPagePanelTest, TabGroupKeyOpensItsTabPanelAndClosesThePagesOwn)
{
    WKPanelPage* page = WKPanelPage::create("ui/page-levy");
    ASSERT_NE(page, nullptr);
    WKTabPanel* own = WKTabPanel::create(engine::Rect(0, 0, 898, 510));
    // The page sits inside the tab panel and not directly on the scene, which lets it find the
    // panel it has to close.
    own->addChild(page);
    own->show();
    ASSERT_EQ(tabPanelsShown().size(), 1u);

    page->showPanel(button(page, "openMail"));

    std::vector<WKTabPanel*> shown = tabPanelsShown();
    // One panel before and one after, but not the same one: the group opened and the old panel
    // closed. If either half failed, the size or the pointer would show it.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0], own);
    ASSERT_NE(shown[0]->getPages(), nullptr);
    ASSERT_GE(shown[0]->getPages()->count(), 1u);
    EXPECT_EQ(shown[0]->getCurrentPage(), 0);
    EXPECT_EQ(own->getParent(), nullptr) << "the page's tab panel closed";
    harness_.stepFrame();
}

TEST_F(WKPanelPagePanelTest, TappedShowPanelButtonOfALayoutOpensTheGroup)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    // The point must lie on the button that page-levy binds to showPanel, so moving that button in
    // the layout breaks this test.
    harness_.touchBegan(0, 350, 120);
    harness_.touchEnded(0, 350, 120);
    EXPECT_EQ(tabPanelsShown().size(), 1u);
    const auto& effects = engine::AudioEngine::sharedEngine()->getPlayedEffects();
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects[0].file, "music/anniu.mp3");
}

TEST_F(WKPanelPagePanelTest, SenderWithoutCommandOnlySounds)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    page->showPanel(button(page, "closePage"));
    // A plain node is no control and has no command at all. Both calls still play the tap sound,
    // which makes two effects.
    page->showPanel(engine::Node::create());
    EXPECT_TRUE(tabPanelsShown().empty());
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().size(), 2u);
}

TEST_F(WKPanelPagePanelTest, KeyWithoutPanelStillClosesThePagesTabPanel)
{
    WKPanelPage* page = WKPanelPage::create("ui/page-levy");
    ASSERT_NE(page, nullptr);
    WKTabPanel* own = WKTabPanel::create(engine::Rect(0, 0, 898, 510));
    own->addChild(page);
    own->show();
    // A key that leads to no tab group. The page's own panel closes anyway, so nothing is left on
    // the layer.
    button(page, "openMail")->setCommandSubmodule("nodot");

    page->showPanel(button(page, "openMail"));

    EXPECT_TRUE(tabPanelsShown().empty());
}

TEST_F(WKPanelPagePanelTest, CloseClosesTheTabPanelHoldingThePage)
{
    WKPanelPage* page = WKPanelPage::create("ui/page-levy");
    ASSERT_NE(page, nullptr);
    WKTabPanel* own = WKTabPanel::create(engine::Rect(0, 0, 898, 510));
    own->addChild(page);
    own->show();

    page->close();

    EXPECT_EQ(own->getParent(), nullptr);
    // Exactly one sound: closing the panel must not add a second one to the page's own.
    ASSERT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().size(), 1u);
}

TEST_F(WKPanelPagePanelTest, CloseOfAPageOutsideAnyPanelOnlySounds)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    page->close();
    // No panel holds the page, so close must not remove the page itself from the scene.
    EXPECT_EQ(page->getParent(), harness_.scene());
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().size(), 1u);
}

TEST_F(WKPanelPagePanelTest, LayoutTargetOpensADetailPanelWithTheSendersData)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    WKButton* opener = detailButton(page);

    page->showPanel(opener);

    WKDetailPanel* detail = page->getDetailPanel();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getParent(), layer_);
    EXPECT_EQ(detail->getInfo(), opener->getDictValue());
    // The page is the detail panel's target, which is how the panel reports actions and changes
    // back to it.
    EXPECT_EQ(detail->getTarget(), page);
    ASSERT_NE(detail->getContentView(), nullptr);
    EXPECT_EQ(detail->getContentView()->getCcbFile(), "popup-shop");

    // The same button again: the page closes the detail panel it holds before it keeps the new
    // one, so there is at most one at a time.
    page->showPanel(opener);
    EXPECT_NE(page->getDetailPanel(), detail);
    EXPECT_EQ(detail->getParent(), nullptr) << "the earlier detail panel closed";
    page->getDetailPanel()->close();
    harness_.stepFrame();
}

TEST_F(WKPanelPagePanelTest, ActionInTheDetailPanelClosesItAndReloadsThePageOnce)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    page->showPanel(detailButton(page));
    WKDetailPanel* detail = page->getDetailPanel();
    ASSERT_NE(detail, nullptr);

    // Hands the reply straight to the detail panel, as if a control inside it had finished its
    // action.
    detail->__requestDidFinish("buy", replyFixture("page-reply.xml"), nullptr);

    EXPECT_EQ(detail->getParent(), nullptr);
    EXPECT_EQ(queriesAfter(1), std::vector<std::string>{"city!levy.action?areaId=3&type=1&"});
    // An action and the closing of a changed panel can both reload the page, as the next test
    // shows, so the test makes sure that they do not add up to two requests.
    EXPECT_TRUE(noRequestBeyond(1));
    harness_.stepFrame();
}

TEST_F(WKPanelPagePanelTest, ChangedDetailPanelClosedByThePlayerReloadsThePage)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    page->showPanel(detailButton(page));
    WKDetailPanel* detail = page->getDetailPanel();
    // Set by hand in place of an action inside the panel. The close button then has to make the
    // page load its data again.
    detail->hasChanged = true;

    detail->closeButtonAction();

    EXPECT_EQ(queriesAfter(1), std::vector<std::string>{"city!levy.action?areaId=3&type=1&"});
    harness_.stepFrame();
}

TEST_F(WKPanelPagePanelTest, PageThatGoesClosesItsDetailPanelWithoutCallBack)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    page->showPanel(detailButton(page));
    // A weak reference, since the panel may be destroyed along with the page.
    engine::WeakRef<WKDetailPanel> detail = page->getDetailPanel();
    // As in the test above, a changed panel would call the page back on closing. Here the page is
    // going away, so that call must not happen.
    detail->hasChanged = true;

    page->removeFromParent();
    harness_.drain();

    // Passes both when the panel has been destroyed and when it still exists but is off the layer.
    EXPECT_EQ(detail.get() ? detail->getParent() : nullptr, nullptr);
    EXPECT_TRUE(noRequestBeyond(0)) << "no page data for a page that is gone";
    harness_.stepFrame();
}

// --- Help ---

class WKPanelPageHelpTest : public WKPanelPagePanelTest {
protected:
    WKPanelPageHelpTest() : alertLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        // A second layer for alerts only, apart from the base fixture's layer_, so alertShown
        // never meets the panels the page opens.
        harness_.scene()->addChild(alertLayer_);
        WKAlertPanel::setAlertLayer(alertLayer_);
    }
    ~WKPanelPageHelpTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    WKAlertPanel* alertShown()
    {
        for (engine::Node* child : alertLayer_->getChildren()) {
            if (auto* alert = dynamic_cast<WKAlertPanel*>(child)) return alert;
        }
        // Null means that no alert is open, which the tests use to check that none was shown.
        return nullptr;
    }

    WKPanelLayer* alertLayer_;
};

TEST_F(WKPanelPageHelpTest, UnexplainedLayoutOffersTheTutorialsExplanation)
{
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    page->showHelp();

    WKAlertPanel* question = alertShown();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getTextLabel()->getString(), "主公，您需要妾身为您讲解征收功能吗？");
    EXPECT_EQ(page->getChildByTag(0), nullptr) << "no help picture meanwhile";

    // Accepting records the layout as explained. The key is "ccb_help_" plus the layout name, and
    // it is written to the user defaults, where the next test puts it by hand.
    question->acceptButtonTapped(nullptr);
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isCcbHelpSet("page-levy"));
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("ccb_help_page-levy"), "1");
    harness_.stepFrame();
}

TEST_F(WKPanelPageHelpTest, ExplainedLayoutShowsTheHelpPictureUntilTapped)
{
    // Marks the layout as explained before help is asked for, so showHelp skips the question and
    // goes straight to the picture.
    engine::UserDefault::sharedUserDefault()->setStringForKey("ccb_help_page-levy", "1");
    WKPanelPage* page = levyPage();
    ASSERT_NE(page, nullptr);
    page->showHelp();

    EXPECT_EQ(alertShown(), nullptr);
    // The picture is a button with tag 0, the same tag the test above checks to show that no
    // picture is up.
    auto* help = dynamic_cast<WKButton*>(page->getChildByTag(0));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getZOrder(), 11);
    EXPECT_EQ(help->getPosition(), engine::Point(-58, 2));
    EXPECT_EQ(help->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(help->getContentSize(), engine::Size(30, 40));
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().size(), 1u);

    // Sends the tap event directly, so the test does not depend on where the picture lies. The
    // picture removes itself from the page.
    help->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(page->getChildByTag(0), nullptr);
}

TEST_F(WKPanelPageHelpTest, PageWithoutHelpPictureShowsNothing)
{
    WKPanelPage* page = WKPanelPage::create();
    // A page without a help image leaves before the sound is played, so neither a sound nor a
    // question comes from it.
    page->showHelp();
    EXPECT_TRUE(engine::AudioEngine::sharedEngine()->getPlayedEffects().empty());
    EXPECT_EQ(alertShown(), nullptr);
}

}  // namespace
