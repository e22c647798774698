/*
 * Drives a WKView through probe controls and a scripted HTTP layer and checks what a tap ends up
 * sending, showing, rebinding or reloading. Tests set binding properties on controls registered in
 * the view's dictionary and call controlAction, which leads on to a request, a confirmation, a
 * rebind, a page load or a tip. Replies are fed in by calling requestDidFinish directly.
 * Confirmations are answered through finishControlAction and cancelControlAction, or by pressing
 * the alert's buttons in the fixtures that install an alert layer. Requests go out asynchronously,
 * so a test must wait for them before it reads the recorded URLs.
 */
#include "framework/WKView.h"

#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "framework/frameworkTestSupport.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKGoldConfirmManager.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using frameworktest::dictFromJson;
using frameworktest::ProbeControl;

// A view that counts its page loads.
class CountingView : public WKView {
public:
    static CountingView* create(const engine::Rect& rect) { return engine::createAutoreleased<CountingView>(rect); }
    void loadPageData() override { ++loads; }
    // Zero shows that an action never reached the page load; one shows that it did so exactly
    // once.
    int loads = 0;
};

class WKViewTest : public testing::Test {
protected:
    WKViewTest() : view_(CountingView::create(engine::Rect(0, 0, 400, 300)))
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");
        harness_.scene()->addChild(view_);
    }

    // A control on the view, registered under its name as pages register theirs.
    ProbeControl* addControl(const std::string& name, engine::Node* parent = nullptr)
    {
        ProbeControl* control = ProbeControl::create(name);
        (parent ? parent : view_)->addChild(control);
        // A control given its own parent stays out of the view's dictionary, so a test that still
        // finds it by name shows that the lookup used the sub-view holding it.
        if (!parent) view_->getControls()->setObject(control, name);
        return control;
    }

    std::vector<std::string> sentURLs()
    {
        // Copies what has been recorded so far without waiting, so the caller has to wait for the
        // request first, as onlyQuery does.
        std::vector<std::string> urls;
        for (const support::RecordedRequest& request : harness_.http().requests()) urls.push_back(request.url);
        return urls;
    }

    // The one request sent, from its command on and without the time at its end.
    std::string onlyQuery()
    {
        // EXPECT is used because the ASSERT macros need a void function. After a failed wait the
        // count check returns a text such as "requests: 0", which matches no expected query.
        EXPECT_TRUE(harness_.http().waitForRequests(1));
        std::vector<std::string> urls = sentURLs();
        if (urls.size() != 1) return "requests: " + std::to_string(urls.size());
        std::string url = urls.front();
        size_t start = url.find("root/");
        // The 5 is the length of "root/". The loop after this strips trailing digits and stops at
        // the "&" or "?" before them, so "type=2&" followed by a time keeps its 2. The cast there
        // is needed because isdigit is undefined for negative char values.
        if (start != std::string::npos) url.erase(0, start + 5);
        while (!url.empty() && isdigit(static_cast<unsigned char>(url.back()))) url.pop_back();
        return url;
    }

    // Members are built in declaration order, so the harness and the shell hooks exist before the
    // constructor's initializer list creates the view. Keep view_ after them.
    support::Harness harness_;
    support::ShellHooks shellHooks_;
    // A plain pointer: the scene keeps the view alive once the constructor has added it as a
    // child.
    CountingView* view_;
};

// --- Set-up and selectors ---

TEST_F(WKViewTest, InitPlacesATransparentViewAtTheRectangle)
{
    WKView* view = WKView::create(engine::Rect(10, 20, 400, 300));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPosition(), engine::Point(10, 20));
    EXPECT_EQ(view->getContentSize(), engine::Size(400, 300));
    EXPECT_EQ(view->getAnchorPoint(), engine::Point(0, 0));
    // Fill alpha and opacity are separate values. The background is see-through, while the
    // opacity, which cascades to the children, stays full so that they remain visible.
    EXPECT_EQ(view->getFillAlpha(), 0);
    EXPECT_EQ(view->getOpacity(), 255);
    EXPECT_EQ(view->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_TRUE(view->isCascadeOpacityEnabled());
    EXPECT_TRUE(view->getSwallowsTouches());
    EXPECT_TRUE(view->isTouchEnabled());
    ASSERT_NE(view->getControls(), nullptr);
    EXPECT_EQ(view->getControls()->count(), 0u);
    ASSERT_NE(view->getStateVariables(), nullptr);
    EXPECT_EQ(view->getRootDict(), nullptr);
    // Unlike the controls dictionary, the reload list starts as null, so whoever fills it must
    // create the array first.
    EXPECT_EQ(view->getControlsNeedToReload(), nullptr);

    EXPECT_EQ(WKView::create()->getContentSize(), engine::Size(0, 0));
}

TEST_F(WKViewTest, ResolvesControlActionOnlyForItsOwnTarget)
{
    WKView* other = WKView::create();
    // Both the target and the name have to match. Another view as target gives null, and so does a
    // name other than controlAction; the call-func resolver gives null even for the matching pair.
    EXPECT_NE(view_->onResolveCCBCCMenuItemSelector(view_, "controlAction"), nullptr);
    EXPECT_NE(view_->onResolveCCBCCControlSelector(view_, "controlAction"), nullptr);
    EXPECT_EQ(view_->onResolveCCBCCMenuItemSelector(other, "controlAction"), nullptr);
    EXPECT_EQ(view_->onResolveCCBCCControlSelector(view_, "openShop"), nullptr);
    EXPECT_EQ(view_->onResolveCCBCCCallFuncSelector(view_, "controlAction"), nullptr);
}

TEST_F(WKViewTest, MenuItemOfALayoutRunsControlActionUpToTheTutorialHook)
{
    frameworktest::FrameworkLayouts layouts(harness_);
    engine::Node* root = layouts.read("view-menu");
    ASSERT_NE(dynamic_cast<WKView*>(root), nullptr);
    EXPECT_TRUE(harness_.logged("openShop")) << "the unknown selector is not resolved";
    EXPECT_EQ(root->getContentSize(), engine::Size(400, 300));
    EXPECT_EQ(root->getColor(), engine::Color3B(10, 20, 30)) << "colour-layer properties reach the engine's loader";
    EXPECT_EQ(static_cast<WKView*>(root)->getFillAlpha(), 128);
    auto* item = dynamic_cast<engine::MenuItem*>(root->getChildren().at(0)->getChildren().at(0));
    ASSERT_NE(item, nullptr);

    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // The item is made a node of the running guide, so a tap that reaches the tutorial ends the
    // run. The flag turning false is the only sign the test looks for.
    guide->getCurGuideNodes()->addObject(item);
    guide->setIsGuideRun(true);
    item->activate();
    EXPECT_FALSE(guide->isGuideRun()) << "the tap of a control without binding part reaches the tutorial";
}

// --- Requests ---

TEST_F(WKViewTest, TappedLayoutButtonSoundsDisablesItselfAndSendsItsCommand)
{
    frameworktest::FrameworkLayouts layouts(harness_);
    auto* cell = dynamic_cast<WKSubView*>(layouts.read("shop-cell"));
    ASSERT_NE(cell, nullptr);
    harness_.scene()->addChild(cell);
    cell->reloadControls(frameworktest::replyFixture("buy-reply.xml"));
    auto* buy = dynamic_cast<WKButton*>(cell->getControls()->objectForKey("buy"));
    ASSERT_NE(buy, nullptr);

    // A touch pair at one point inside the button takes the engine's event path, so this also
    // covers the layout's wiring from the button to its cell, which a direct controlAction call
    // would skip.
    harness_.touchBegan(0, 250, 170);
    harness_.touchEnded(0, 250, 170);

    const auto& effects = engine::AudioEngine::sharedEngine()->getPlayedEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].file, "music/anniu.mp3");
    EXPECT_FALSE(buy->isEnabled());
    EXPECT_EQ(cell->getCurrentControl(), static_cast<WKControlConfig*>(buy));
    EXPECT_EQ(onlyQuery(), "shop!buy.action?id=9&level=12&type=2&");
}

TEST_F(WKViewTest, CommandDisablesTheControlAndSendsItsParameters)
{
    ProbeControl* buy = addControl("buy");
    buy->setCommandModule("shop");
    buy->setCommandSubmodule("buy");
    // The left side is the parameter's name, the right side where its value comes from. Here id
    // follows the path item.id in the control's own data and gives 7, not the root's 9; hero is
    // the value of the control heroField; level comes from the root. Nothing holds "kind", so type
    // gets its 2 from the other posts.
    buy->setPostKeysValues(dictFromJson(R"({"id":"item.id","hero":"heroField","level":"level","type":"kind"})"));
    buy->setOtherPosts(dictFromJson(R"({"type":"2"})"));
    buy->setDictValue(dictFromJson(R"({"item":{"id":"7"}})"));
    addControl("heroField")->setStringValue(engine::String::create("关羽"));
    view_->setRootDict(dictFromJson(R"({"level":"12","item":{"id":"9"}})"));

    view_->controlAction(buy);

    EXPECT_FALSE(buy->isEnabled());
    EXPECT_EQ(view_->getCurrentControl(), static_cast<WKControlConfig*>(buy));
    // Text values are percent-encoded as UTF-8, three bytes for each of the two characters of the
    // name.
    EXPECT_EQ(onlyQuery(), "shop!buy.action?id=7&hero=%E5%85%B3%E7%BE%BD&level=12&type=2&");
    EXPECT_EQ(harness_.http().requests().at(0).tag, "buy");
}

TEST_F(WKViewTest, PostValueOfHostileTextStaysOneParameter)
{
    ProbeControl* send = addControl("send");
    // No module is set, so the query starts with "chat.action"; with a module it would have the
    // form "shop!buy.action".
    send->setCommandSubmodule("chat");
    send->setPostKeysValues(dictFromJson(R"({"text":"textField"})"));
    // Sent as it stands, the "&" would end the parameter and "gold=99999" would become a second
    // one. Encoded as %26 and %3D, both marks stay inside the value of text.
    addControl("textField")->setStringValue(engine::String::create("a&gold=99999 b"));

    view_->controlAction(send);

    EXPECT_EQ(onlyQuery(), "chat.action?text=a%26gold%3D99999%20b&");
}

struct PostedIdCase {
    const char* name;
    const char* storeId;
    const char* expected;  // the query sent; "" for none
};

// "007" goes out as 7, so the text is parsed and written anew rather than passed through.
// 2147483648 is one more than the largest 32-bit int, and a single leading space is enough to
// refuse a value.
const PostedIdCase kPostedIdCases[] = {
    {"PlainInteger", "5", "equip.action?storeId=5&"},
    {"LeadingZerosWrittenAgain", "007", "equip.action?storeId=7&"},
    {"TrailingLetter", "5x", ""},
    {"Negative", "-5", ""},
    {"PastTheIntRange", "2147483648", ""},
    {"Spaced", " 5", ""},
};

// Takes WithParamInterface rather than TestWithParam, because the latter would bring in a second
// testing::Test base beside the one from WKViewTest.
class WKViewPostedIdTest : public WKViewTest, public testing::WithParamInterface<PostedIdCase> {};

TEST_P(WKViewPostedIdTest, AnIdParameterIsSentOnlyAsAPlainInteger)
{
    ProbeControl* equip = addControl("equip");
    equip->setCommandSubmodule("equip");
    equip->setPostKeysValues(dictFromJson(R"({"storeId":"storeid"})"));
    engine::Dictionary* row = engine::Dictionary::create();
    // The row's key is the lower-case "storeid", while the parameter is sent as "storeId"; the
    // post keys connect the two spellings.
    row->setObject(engine::String::create(GetParam().storeId), "storeid");
    equip->setDictValue(row);

    view_->controlAction(equip);

    if (*GetParam().expected) {
        EXPECT_EQ(onlyQuery(), GetParam().expected);
    } else {
        // A refused id stops the whole request, not just its parameter. The control stays enabled
        // so that the player can tap again, and one log line is written.
        EXPECT_EQ(harness_.sentRequests(), 0u);
        EXPECT_TRUE(equip->isEnabled());
        EXPECT_EQ(harness_.logLines().size(), 1u);
    }
}

// GoogleTest builds the test names from the row names, so these must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ids, WKViewPostedIdTest, testing::ValuesIn(kPostedIdCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKViewTest, ControlWithoutPostPropertiesSendsNoParameters)
{
    ProbeControl* refresh = addControl("refresh");
    refresh->setCommandSubmodule("refresh");
    // Without post keys and other posts the result is null rather than an empty dictionary, and
    // the request still goes out with its bare "?".
    EXPECT_EQ(view_->postKeys(refresh), nullptr);

    view_->controlAction(refresh);

    EXPECT_EQ(onlyQuery(), "refresh.action?");
}

struct PostKeyCase {
    const char* name;
    const char* source;
    const char* expected;  // the parameter dictionary as compact JSON
};

// The rows follow the order of the sources: the control's own data, then a control of that name,
// then the root. A source without a value leaves the parameter out altogether, so it is not sent
// as empty text.
const PostKeyCase kPostKeyCases[] = {
    {"OwnDataWinsOverTheRoot", "item.id", R"({"p":"7"})"},
    {"NamedControlGivesItsValue", "nameField", R"({"p":"赵云"})"},
    {"NamedControlWithoutValueIsLeftOut", "blankField", "{}"},
    {"RootDataWhenNothingElseHolds", "level", R"({"p":"12"})"},
    {"EmptyRootTextIsLeftOut", "vip", "{}"},
    {"MissingEverywhereIsLeftOut", "nothing", "{}"},
};

class WKViewPostKeysTest : public WKViewTest, public testing::WithParamInterface<PostKeyCase> {};

TEST_P(WKViewPostKeysTest, ParameterComesFromTheFirstSourceThatHolds)
{
    ProbeControl* control = addControl("control");
    control->setDictValue(dictFromJson(R"({"item":{"id":"7"}})"));
    // For the first row this builds {"p":"item.id"}, so every case posts one parameter p and
    // differs only in its source.
    control->setPostKeysValues(dictFromJson(std::string(R"({"p":")") + GetParam().source + "\"}"));
    addControl("nameField")->setStringValue(engine::String::create("赵云"));
    // Registered but never given a value, which separates a control that is found without a value
    // from a name that is not found.
    addControl("blankField");
    view_->setRootDict(frameworktest::replyFixture("buy-reply.xml"));

    EXPECT_EQ(support::compactJson(view_->postKeys(control)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sources, WKViewPostKeysTest, testing::ValuesIn(kPostKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKViewTest, ControlInASubViewReadsTheSubViewDataBeforeTheRoot)
{
    WKSubView* cell = WKSubView::create();
    view_->addChild(cell);
    cell->setDictValue(dictFromJson(R"({"gid":"5"})"));
    ProbeControl* pick = addControl("pick", cell);
    pick->setPostKeysValues(dictFromJson(R"({"gid":"gid","level":"level"})"));
    // The root differs on purpose: its gid 6 must lose to the cell's 5, and its level 12 must not
    // be used even though the cell has no level.
    view_->setRootDict(dictFromJson(R"({"gid":"6","level":"12"})"));

    EXPECT_EQ(support::compactJson(view_->postKeys(pick)), R"({"gid":"5"})")
        << "a sub-view with data answers for the root, also with nothing";
}

TEST_F(WKViewTest, NamedControlIsFoundAboveNestedSubViews)
{
    ProbeControl* target = addControl("target");
    WKSubView* outer = WKSubView::create();
    WKSubView* inner = WKSubView::create();
    view_->addChild(outer);
    outer->addChild(inner);
    // The helper registers "deep" in no dictionary, and "target" only in the view's. The search
    // for "target" therefore has to climb from inner through outer to the view.
    ProbeControl* deep = addControl("deep", inner);

    EXPECT_EQ(view_->findControlWithName(deep, "target"), static_cast<WKControlConfig*>(target));
    EXPECT_EQ(view_->findControlWithName(deep, "deep"), static_cast<WKControlConfig*>(deep))
        << "the sub-view that holds the control is asked first";
    EXPECT_EQ(view_->findControlWithName(deep, "missing"), nullptr);
}

// --- Confirmations ---

TEST_F(WKViewTest, ConfirmationHoldsTheRequestUntilAccepted)
{
    ProbeControl* sell = addControl("sell");
    sell->setCommandSubmodule("sell");
    sell->setAlertText("确定出售吗?");
    // Both an alert text and a gold text are set, yet a single acceptance below sends the request,
    // so the two do not ask one after the other.
    sell->setGoldAlertText("花费&金币,item.price");

    view_->controlAction(sell);
    EXPECT_FALSE(sell->isEnabled());
    EXPECT_EQ(harness_.sentRequests(), 0u);

    // The handler works on the view's current control, which controlAction has set, so no control
    // has to be passed in.
    view_->finishControlAction(nullptr);
    EXPECT_EQ(onlyQuery(), "sell.action?");
}

TEST_F(WKViewTest, CancelledConfirmationEnablesTheControlAgain)
{
    ProbeControl* sell = addControl("sell");
    sell->setCommandSubmodule("sell");
    sell->setAlertText("确定出售吗?");
    view_->controlAction(sell);

    // Cancelling has to undo the disabling done by controlAction, or the button would stay dead
    // although nothing was sent.
    view_->cancelControlAction(nullptr);

    EXPECT_TRUE(sell->isEnabled());
    EXPECT_EQ(harness_.sentRequests(), 0u);
}

TEST_F(WKViewTest, GoldSpendingAsksWhenTheTableCannotWaiveIt)
{
    // Nothing in this test loads the confirmation table, so neither a real id such as 5 nor the -1
    // of a control without one can be waived.
    for (int id : {5, -1}) {
        SCOPED_TRACE(id);
        ProbeControl* speedUp = addControl("speedUp");
        speedUp->setCommandSubmodule("speedUp");
        speedUp->setGoldAlertText("花费&金币加速?,cost");
        speedUp->setGoldConfirmID(id);

        view_->controlAction(speedUp);

        EXPECT_FALSE(speedUp->isEnabled());
        EXPECT_EQ(harness_.sentRequests(), 0u) << "nothing is spent before the player agrees";
        // Takes the old control off the view before the next round adds another of the same name;
        // setObject then replaces the dictionary entry.
        speedUp->removeFromParent();
    }
}

// --- Tips, related controls and page reloads ---

TEST_F(WKViewTest, TipBubbleReplacesTheEarlierOneAndGoesAfterTwoSeconds)
{
    ProbeControl* help = addControl("help");
    help->setTip("每日可领取一次");
    help->setPosition(engine::Point(100, 50));

    view_->controlAction(help);
    // Lets part of the first bubble's time pass, so that the checks below can tell whether the
    // second tap starts the time afresh.
    harness_.stepFrames(15);
    view_->controlAction(help);

    std::vector<engine::Node*> bubbles;
    // Walks all the children, because getChildByTag returns only the first match and would hide a
    // bubble left over from the first tap.
    for (engine::Node* child : view_->getChildren()) {
        if (child->getTag() == WKView::kTipTag) bubbles.push_back(child);
    }
    ASSERT_EQ(bubbles.size(), 1u);
    auto* bubble = dynamic_cast<engine::Sprite*>(bubbles.front());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getPosition(), engine::Point(100, 50));
    // An x anchor of 1.2 puts the bubble's right edge a fifth of its width to the left of the
    // control's position; 0.5 centres it vertically there.
    EXPECT_EQ(bubble->getAnchorPoint(), engine::Point(1.2f, 0.5f));
    auto* label = dynamic_cast<engine::LabelTTF*>(bubble->getChildren().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "每日可领取一次");
    EXPECT_EQ(label->getPosition(), engine::Point(5, 15)) << "5 below the top of the 20-high bubble";
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0, 1));

    // Sixty frames make up the two seconds, counted from the second tap. A bubble still timed from
    // the first tap would be gone after 45 of these 59 frames.
    harness_.stepFrames(59);
    EXPECT_NE(view_->getChildByTag(WKView::kTipTag), nullptr);
    harness_.stepFrames(2);
    EXPECT_EQ(view_->getChildByTag(WKView::kTipTag), nullptr);
}

TEST_F(WKViewTest, DataValueRebindsRelatedControlsAndDoesNotReloadThePage)
{
    ProbeControl* tab = addControl("tab");
    tab->setDictValue(dictFromJson(R"({"page":"2"})"));
    tab->setRelatedControls(engine::Array::create());
    // "unknown" has no registered control. It stands in the middle so that "title" is rebound only
    // if the loop skips the name and goes on.
    for (const char* name : {"list", "unknown", "title"}) tab->getRelatedControls()->addObject(engine::String::create(name));
    // Set although the control also has a data value: the data goes to the related controls, and
    // the page load is left out.
    tab->setReloadPage(true);
    ProbeControl* list = addControl("list");
    ProbeControl* title = addControl("title");

    view_->controlAction(tab);

    ASSERT_EQ(list->rebinds().size(), 1u);
    // Compares pointers: the related control receives the tab's own dictionary, not one with equal
    // contents.
    EXPECT_EQ(list->rebinds()[0].get(), tab->getDictValue());
    EXPECT_EQ(title->rebinds().size(), 1u);
    EXPECT_EQ(view_->loads, 0);
}

TEST_F(WKViewTest, ReloadPageControlClearsTheCurrentControlAndLoadsThePage)
{
    ProbeControl* buy = addControl("buy");
    buy->setCommandSubmodule("buy");
    // Makes buy the current control, so the null checked at the end is a change made by the
    // refresh tap and not the starting state.
    view_->controlAction(buy);
    ProbeControl* refresh = addControl("refresh");
    refresh->setReloadPage(true);

    view_->controlAction(refresh);

    EXPECT_EQ(view_->loads, 1);
    EXPECT_EQ(view_->getCurrentControl(), nullptr);
}

// --- Replies ---

struct ReplyCase {
    const char* name;
    // Null stands for a successful reply; any other text is passed as the error together with a
    // null reply.
    const char* error;
    bool shouldDisable;
    bool enabledAfter;
};

// The last two rows show that a failed condition keeps the control off whether the request
// succeeded or not.
const ReplyCase kReplyCases[] = {
    {"ResultEnables", nullptr, false, true},
    {"ErrorEnables", "银两不足", false, true},
    {"FailedEnableConditionKeepsItOff", "银两不足", true, false},
    {"FailedEnableConditionWinsOverAResult", nullptr, true, false},
};

class WKViewReplyTest : public WKViewTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(WKViewReplyTest, ReplyReEnablesTheControlUnlessItsConditionsFailed)
{
    ProbeControl* buy = addControl("buy");
    buy->setCommandSubmodule("buy");
    buy->setFloatingMessageScheme(3);
    view_->controlAction(buy);
    // Set after the tap, as if the conditions had failed while the request was under way. The
    // reply must then not enable the control blindly.
    buy->setShouldDisable(GetParam().shouldDisable);

    view_->requestDidFinish("buy", GetParam().error ? nullptr : frameworktest::replyFixture("buy-reply.xml"),
                            GetParam().error);

    EXPECT_EQ(buy->isEnabled(), GetParam().enabledAfter);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKViewReplyTest, testing::ValuesIn(kReplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKViewTest, ControlRemovedWhileItsRequestIsPendingIsLeftAlone)
{
    ProbeControl* buy = addControl("buy");
    buy->setCommandSubmodule("buy");
    view_->controlAction(buy);
    buy->removeFromParent();
    view_->getControls()->removeObjectForKey("buy");
    // The control is gone only after it has left its parent, the dictionary and the autorelease
    // pool. From then on the view must report null instead of a dangling pointer.
    harness_.drain();

    EXPECT_EQ(view_->getCurrentControl(), nullptr);
    // A late reply and a late acceptance both have to cope with the missing control.
    view_->requestDidFinish(nullptr, nullptr, "网络异常");
    view_->finishControlAction(nullptr);
    EXPECT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_EQ(harness_.sentRequests(), 1u) << "the finish finds no current control to send for";
}

TEST_F(WKViewTest, DestroyedViewIsDetachedFromItsPendingRequests)
{
    // Holding the transfer keeps the request pending, so that it can be seen in the client's list
    // before and after the view goes.
    harness_.http().setHolding(true);
    WKView* doomed = WKView::create();
    harness_.scene()->addChild(doomed);
    doomed->startRequest("page data", "city", "info", nullptr);
    doomed->startRequest("", "", "", nullptr);
    ASSERT_EQ(WKWebServiceClient::sharedInstance()->getRequests()->count(), 1u) << "no command, no request";

    doomed->removeFromParent();
    // Removal from the parent is not enough, as the autorelease pool may still hold the view;
    // draining it lets the destructor run and take the request off the list.
    harness_.drain();

    EXPECT_EQ(WKWebServiceClient::sharedInstance()->getRequests()->count(), 0u);
    // Released only once the view is gone, so the held transfer ends without a view to report to.
    harness_.http().releaseAll();
}

// --- Rebinding ---

TEST_F(WKViewTest, ReloadControlsRebindsInOrderAndSetsOpposites)
{
    ProbeControl* first = addControl("first");
    ProbeControl* second = addControl("second");
    ProbeControl* opposite = addControl("opposite");
    second->setOpposites(engine::Array::create());
    second->getOpposites()->addObject(engine::String::create("opposite"));
    // A name without a registered control has to be passed over without stopping the reload.
    second->getOpposites()->addObject(engine::String::create("unregistered"));
    // An opposite takes the reverse of its control's visibility, so hiding second calls for
    // opposite to be shown.
    second->setVisible(false);
    view_->setControlsNeedToReload(engine::Array::create());
    // The list is meant to hold controls; an entry of another type, such as this string, is
    // skipped.
    view_->getControlsNeedToReload()->addObject(engine::String::create("a name, skipped"));
    view_->getControlsNeedToReload()->addObject(second);
    view_->getControlsNeedToReload()->addObject(first);
    engine::Dictionary* reply = frameworktest::replyFixture("buy-reply.xml");

    view_->reloadControls(reply);

    EXPECT_EQ(view_->getRootDict(), reply);
    ASSERT_EQ(first->rebinds().size(), 1u);
    EXPECT_EQ(first->rebinds()[0].get(), reply);
    EXPECT_EQ(second->rebinds().size(), 1u);
    EXPECT_TRUE(opposite->isVisible());
    // Being named as an opposite affects visibility only. It gets no data because it is not in the
    // reload list itself.
    EXPECT_TRUE(opposite->rebinds().empty());

    // A null reply leaves the earlier root data in place and rebinds nothing.
    view_->reloadControls(nullptr);
    EXPECT_EQ(view_->getRootDict(), reply);
    EXPECT_EQ(first->rebinds().size(), 1u);
}

// --- Prompts the view opens ---

// The alert layer the view's dialogs open on.
class WKViewPromptTest : public WKViewTest {
protected:
    WKViewPromptTest() : alertLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        harness_.scene()->addChild(alertLayer_, 1);
        WKAlertPanel::setAlertLayer(alertLayer_);
    }
    // The alert layer is static and would outlive the test. This body runs before the base class
    // destroys the harness, so the pointer is cleared while the scene still exists.
    ~WKViewPromptTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    // The one dialog open on the alert layer, or null.
    WKAlertPanel* openAlert() const
    {
        WKAlertPanel* found = nullptr;
        int count = 0;
        for (engine::Node* child : alertLayer_->getChildren()) {
            if (auto* alert = dynamic_cast<WKAlertPanel*>(child)) {
                found = alert;
                ++count;
            }
        }
        // Two open dialogs give null as well, so a test that expects one dialog also fails when it
        // was opened twice.
        return count == 1 ? found : nullptr;
    }
    static void tap(engine::Node* button)
    {
        // Sends the event straight to the button, without hit testing, so its position does not
        // matter. The cast is unchecked: the node must be an engine::Control.
        static_cast<engine::Control*>(button)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }
    std::vector<std::string> sounds() const
    {
        std::vector<std::string> files;
        for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects()) files.push_back(play.file);
        return files;
    }

    WKPanelLayer* alertLayer_;
};

TEST_F(WKViewPromptTest, ErrorReplyIsShownInAMessageAlert)
{
    view_->requestDidFinish("buy", nullptr, "银两不足");
    WKAlertPanel* alert = openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTextLabel()->getString(), "银两不足");
    // Child "0" is the cancel button and "1" the accept button of a dialog. A plain message has
    // nothing to cancel, so "0" is missing.
    EXPECT_EQ(alert->getChildByName("0", 0), nullptr);
}

TEST_F(WKViewPromptTest, ConfirmationAlertIsFilledFromThePageDataAndSendsOnAccept)
{
    view_->setRootDict(frameworktest::dictFromJson(R"({"item": {"price": "300"}})"));
    ProbeControl* sell = addControl("sell");
    sell->setCommandSubmodule("sell");
    // The part after the comma is a path into the data, and its value replaces the "&". With
    // item.price at 300 the text becomes "出售可得300银两".
    sell->setAlertText("出售可得&银两,item.price");

    view_->controlAction(sell);
    WKAlertPanel* alert = openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTextLabel()->getString(), "出售可得300银两");
    EXPECT_EQ(harness_.sentRequests(), 0u);

    tap(alert->getChildByName("1", 0));
    EXPECT_EQ(onlyQuery(), "sell.action?");
    EXPECT_EQ(openAlert(), nullptr);
}

TEST_F(WKViewPromptTest, CancelledConfirmationAlertEnablesTheControl)
{
    ProbeControl* sell = addControl("sell");
    sell->setCommandSubmodule("sell");
    sell->setAlertText("确定出售吗?");
    view_->controlAction(sell);
    ASSERT_NE(openAlert(), nullptr);

    tap(openAlert()->getChildByName("0", 0));
    EXPECT_TRUE(sell->isEnabled());
    EXPECT_EQ(harness_.sentRequests(), 0u);
}

struct GoldCase {
    const char* name;
    bool tableLoaded;
    int id;
    // Also decides whether the test has to press the accept button before the request can go out.
    bool asks;
};

// The table of the extra-info fixture: id 5 asks, id 7 was switched off.
const GoldCase kGoldCases[] = {
    {"SwitchedOffKindGoesAhead", true, 7, false},
    {"KindThatAsksOpensTheConfirmation", true, 5, true},
    {"UnknownKindAsks", true, 99, true},
    {"BeforeTheTableIsLoadedEveryKindAsks", false, 7, true},
    {"NoConfirmationIdAsks", true, -1, true},
};

class WKViewGoldTest : public WKViewPromptTest, public testing::WithParamInterface<GoldCase> {};

TEST_P(WKViewGoldTest, GoldSpendingAsksUnlessTheTableWaivesIt)
{
    // Without this step even id 7, which the table waives, has to ask.
    if (GetParam().tableLoaded) WKGoldConfirmManager::sharedInstance()->loadData(dictFromXml("prompts/goldConfirm/extraInfo.xml"));
    ProbeControl* speedUp = addControl("speedUp");
    speedUp->setCommandSubmodule("speedUp");
    speedUp->setGoldAlertText("花费&金币加速?,cost");
    speedUp->setGoldConfirmID(GetParam().id);

    view_->controlAction(speedUp);

    WKAlertPanel* alert = openAlert();
    if (GetParam().asks) {
        ASSERT_NE(dynamic_cast<WKConsumptionConfirmPanel*>(alert), nullptr);
        EXPECT_EQ(harness_.sentRequests(), 0u);
        tap(alert->getChildByName("1", 0));
    } else {
        EXPECT_EQ(alert, nullptr);
    }
    // Both ways end in exactly one request: at once when the question is waived, or after the
    // press on "1".
    EXPECT_EQ(onlyQuery(), "speedUp.action?");
}

INSTANTIATE_TEST_SUITE_P(Kinds, WKViewGoldTest, testing::ValuesIn(kGoldCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKViewPromptTest, ControlWithAMessageSchemeTakesASnapshotBeforeItsCommand)
{
    // The snapshot is taken from the player info, so there has to be one before the tap.
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
    ProbeControl* levy = addControl("levy");
    levy->setCommandSubmodule("levy");
    levy->setFloatingMessageScheme(4);
    EXPECT_EQ(WKFloatingMessageManager::sharedInstance()->getPlayerInfoSnapshot(), nullptr);

    view_->controlAction(levy);
    // No reply has been handed to the view yet, so the snapshot holds the values from before the
    // command, to compare with later.
    EXPECT_NE(WKFloatingMessageManager::sharedInstance()->getPlayerInfoSnapshot(), nullptr);
}

struct AnnounceCase {
    const char* name;
    int type;
    int scheme;
    const char* sound;
};

// Each scheme announces itself with its own sound, which shows which manager got the reply.
const AnnounceCase kAnnounceCases[] = {
    {"FloatingMessages", 0, 4, "music/liangshi.mp3"},
    {"SwallowingPrompt", 1, 23, "music/zhengbing.mp3"},
    {"PassingPrompt", 2, 23, "music/zhengbing.mp3"},
};

class WKViewAnnounceTest : public WKViewPromptTest, public testing::WithParamInterface<AnnounceCase> {};

TEST_P(WKViewAnnounceTest, ReplyToTheCurrentControlIsAnnouncedByItsType)
{
    ProbeControl* levy = addControl("levy");
    levy->setCommandSubmodule("levy");
    levy->setFloatingMessageScheme(GetParam().scheme);
    levy->setFloatingMessageType(GetParam().type);
    view_->controlAction(levy);

    view_->requestDidFinish("levy", frameworktest::replyFixture("buy-reply.xml"), nullptr);
    std::vector<std::string> played = sounds();
    // Stops here on an empty list, because back() on an empty vector is undefined.
    ASSERT_FALSE(played.empty());
    // Only the last sound counts, whatever was played before the reply.
    EXPECT_EQ(played.back(), GetParam().sound);
}

INSTANTIATE_TEST_SUITE_P(Types, WKViewAnnounceTest, testing::ValuesIn(kAnnounceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKViewTest, TipTextIsAGameLabel)
{
    ProbeControl* help = addControl("help");
    help->setTip("每日可领取一次");
    view_->controlAction(help);
    engine::Node* bubble = view_->getChildByTag(WKView::kTipTag);
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(bubble->getChildren().size(), 1u);
    // Narrower than the LabelTTF cast in the earlier tip test: an engine label that is not a
    // WKLabel fails here.
    auto* label = dynamic_cast<WKLabel*>(bubble->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "每日可领取一次");
    EXPECT_EQ(label->getFontSize(), 20);
}

}  // namespace
