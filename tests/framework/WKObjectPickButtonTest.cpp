/*
 * Drives a button that opens an object picker and takes over the object picked there. A page read
 * from a layout supplies the button in its "slot" control. Rebinding the page gives the button its
 * data, a tap opens the picker with that data and requests the list, and the picker then reports
 * back to the button as its delegate. The button stores the result, closes the picker and notifies
 * its target. Replies are mostly handed straight to the picker's page, while the scripted HTTP
 * records what was requested.
 */
#include "framework/WKObjectPickButton.h"

#include "framework/WKPanelLayer.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKPanelPage.h"
#include "framework/frameworkTestSupport.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <vector>

namespace {

using frameworktest::dictFromJson;

// Reduces a request URL to the part a test can compare. It cuts everything through "root/" and
// then the trailing digits, so "root/general!generalList.action?pos=2&123" becomes
// "general!generalList.action?pos=2&". The closing "&" stops the stripping, which is why the 2 of
// pos survives.
std::string queryOf(const support::RecordedRequest& request)
{
    std::string url = request.url;
    const size_t start = url.find("root/");
    // The 5 is the length of "root/"; a URL without that text keeps its beginning.
    if (start != std::string::npos) url.erase(0, start + 5);
    while (!url.empty() && isdigit(static_cast<unsigned char>(url.back()))) url.pop_back();
    return url;
}

// Counts the calls a picker button makes on its target and the page's control actions.
class CountingPage : public WKPanelPage {
public:
    void controlAction(engine::Object* sender) override
    {
        ++actions;
        WKPanelPage::controlAction(sender);
    }
    int actions = 0;
};

// Stands in for the button's target and remembers the number of calls and the last event mask.
// Tests create it with new and so have to release it themselves.
class Receiver : public engine::Object {
public:
    void picked(engine::Object*, unsigned events)
    {
        ++calls;
        lastEvents = events;
    }
    int calls = 0;
    unsigned lastEvents = 0;
};

class WKObjectPickButtonTest : public testing::Test {
protected:
    WKObjectPickButtonTest()
        : layouts_(harness_),
          panelLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640))),
          alertLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        frameworktest::registerFrameworkLoaders(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        // Both layouts have to be in place before the page below is created; the picker's own
        // layout is read later, on the tap.
        for (const char* fixture : {"picker-generals", "pick-button-page"}) layouts_.install(fixture);
        harness_.scene()->addChild(panelLayer_);
        harness_.scene()->addChild(alertLayer_);
        // An opened picker is attached to this default parent, which is how the tests recognize it
        // as shown.
        WKPanel::setDefaultParent(panelLayer_);
        WKAlertPanel::setAlertLayer(alertLayer_);
        // A page that cannot be read leaves page_ and button_ null, so tests using the slot assert
        // button_ before touching either.
        page_ = WKPanelPage::create("ui/pick-button-page");
        if (page_) {
            harness_.scene()->addChild(page_);
            button_ = dynamic_cast<WKObjectPickButton*>(page_->getControls()->objectForKey("slot"));
        }
    }
    // The default parent and the alert layer are static settings that would otherwise still name
    // this test's layers when the next test starts. This body runs before the members are
    // destroyed, so the harness is still alive here.
    ~WKObjectPickButtonTest() override
    {
        WKPanel::setDefaultParent(nullptr);
        WKAlertPanel::setAlertLayer(nullptr);
    }

    // The page rebinds the slot with a general in it.
    void bindSlot(const char* json = R"({"generalid":"7","pos":"2","tong":"80"})")
    {
        page_->reloadControls(dictFromJson(json));
    }

    // Declared first because members are built in this order and destroyed in reverse: layouts_
    // takes the harness in its constructor and must not outlive it.
    support::Harness harness_;
    frameworktest::FrameworkLayouts layouts_;
    WKPanelLayer* panelLayer_;
    WKPanelLayer* alertLayer_;
    WKPanelPage* page_ = nullptr;
    WKObjectPickButton* button_ = nullptr;
};

TEST_F(WKObjectPickButtonTest, LoaderKeepsThePickersPropertiesForThePicker)
{
    ASSERT_NE(button_, nullptr);
    ASSERT_NE(button_->getPickerCcb(), nullptr);
    EXPECT_EQ(button_->getPickerCcb()->getString(), "picker-generals");
    ASSERT_NE(button_->getModule(), nullptr);
    EXPECT_EQ(button_->getModule()->getString(), "general");
    ASSERT_NE(button_->getCommand(), nullptr);
    EXPECT_EQ(button_->getCommand()->getString(), "generalList");
    EXPECT_EQ(button_->getScheme(), 1);
    EXPECT_EQ(button_->getBtnScheme(), WKButtonSchemeNone) << "the integer scheme is the picker's";
    EXPECT_TRUE(button_->getCommandSubmodule().empty()) << "no command of its own";
    EXPECT_TRUE(button_->getCommandModule().empty());
    EXPECT_EQ(button_->getFloatingMessageScheme(), 3);
    EXPECT_EQ(support::compactJson(button_->getPostKeysValues()), R"({"pos":"pos"})");
}

// Follows the slot's data into the picker. The generalid "7" becomes the picker's general ID, and
// the post mapping {"pos":"pos"} looks up pos in the slot's data, giving {"pos":"2"} and finally
// "pos=2&" in the list request.
TEST_F(WKObjectPickButtonTest, TapOpensThePickerWithTheSlotsDataAndAsksForTheList)
{
    ASSERT_NE(button_, nullptr);
    bindSlot();
    button_->buttonTapped();

    WKObjectPicker* picker = button_->getPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getParent(), panelLayer_);
    EXPECT_EQ(picker->getDelegate(), static_cast<WKObjectPickerDelegate*>(button_));
    EXPECT_EQ(picker->getScheme(), 1);
    EXPECT_EQ(picker->getGeneralID(), 7);
    WKInfoPanelPage* content = picker->getContentView();
    // Compares pointers: the picker's page shares the button's dictionary and does not get a copy.
    EXPECT_EQ(content->getRootDict(), button_->getRootDict());
    EXPECT_EQ(support::compactJson(content->getOtherPosts()), R"({"pos":"2"})");
    EXPECT_EQ(button_->getDictValue(), button_->getRootDict());
    EXPECT_EQ(button_->getRootDict()->valueForKey("generalid")->getString(), "7");
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_EQ(queryOf(harness_.http().requests()[0]), "general!generalList.action?pos=2&");
    EXPECT_EQ(harness_.http().requests()[0].tag, "page data");
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().at(0).file, "music/anniu.mp3");
}

TEST_F(WKObjectPickButtonTest, SecondTapAfterClosingShowsTheSamePickerAndAsksAgain)
{
    ASSERT_NE(button_, nullptr);
    bindSlot();
    button_->buttonTapped();
    WKObjectPicker* picker = button_->getPicker();
    picker->closeButtonAction();
    // The check for a detached picker comes after one frame, so that closing has had time to
    // finish.
    harness_.stepFrame();
    EXPECT_EQ(picker->getParent(), nullptr);

    button_->buttonTapped();

    EXPECT_EQ(button_->getPicker(), picker);
    EXPECT_EQ(picker->getParent(), panelLayer_);
    // The count includes the request of the first tap, so two in total means the list was fetched
    // again and not reused.
    EXPECT_TRUE(harness_.http().waitForRequests(2));
}

// bindSlot() is left out on purpose, so the button has no root dictionary. The picker must still
// open, but without data its page gets no request command and nothing is sent.
TEST_F(WKObjectPickButtonTest, TapWithoutPageDataOpensAnEmptyPicker)
{
    ASSERT_NE(button_, nullptr);
    button_->buttonTapped();
    ASSERT_NE(button_->getPicker(), nullptr);
    EXPECT_EQ(button_->getPicker()->getContentView()->getRootDict(), nullptr);
    EXPECT_EQ(button_->getPicker()->getContentView()->getRequestCommand(), nullptr) << "no list request";
    EXPECT_LT(harness_.sentRequests(), 1u);
}

struct PickCase {
    const char* name;
    const char* candidate;
    const char* value;
};

// The value comes from generalid when that is filled and otherwise from playerid. An empty
// generalid counts as absent, so the third row still yields "p7".
const PickCase kPickCases[] = {
    {"GeneralIdWinsOverPlayerId", R"({"playerid":"p7","generalid":"15"})", "15"},
    {"PlayerIdAlone", R"({"playerid":"p7"})", "p7"},
    {"EmptyGeneralIdKeepsThePlayerId", R"({"playerid":"p7","generalid":""})", "p7"},
};

class WKObjectPickButtonPickTest : public WKObjectPickButtonTest, public testing::WithParamInterface<PickCase> {};

// Runs the whole chain of a pick: the page's control action goes to the picker, the picker tells
// the button, and the button stores the candidate, closes the picker and calls its target once.
TEST_P(WKObjectPickButtonPickTest, PickedCandidateBecomesTheButtonsDataAndValue)
{
    ASSERT_NE(button_, nullptr);
    Receiver* receiver = new Receiver();
    button_->setTarget(receiver);
    button_->setTargetAction(engine::selector<engine::ControlSelector>(&Receiver::picked));
    bindSlot();
    button_->buttonTapped();
    WKObjectPicker* picker = button_->getPicker();
    engine::Dictionary* candidate = dictFromJson(GetParam().candidate);
    // Loads the candidate as the page's data, so that the "pick" control below acts on it.
    picker->getContentView()->reloadControls(candidate);

    picker->getContentView()->controlAction(picker->getContentView()->getControls()->objectForKey("pick"));

    // Checks identity, not equal content: the button holds the very dictionary that was picked.
    EXPECT_EQ(button_->getDictValue(), candidate);
    ASSERT_NE(button_->getStringValue(), nullptr);
    EXPECT_EQ(button_->getStringValue()->getString(), GetParam().value);
    EXPECT_EQ(picker->getParent(), nullptr) << "the button closes the picker";
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->lastEvents, engine::kControlEventTouchUpInside);
    receiver->release();
    harness_.stepFrame();
}

INSTANTIATE_TEST_SUITE_P(Candidates, WKObjectPickButtonPickTest, testing::ValuesIn(kPickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses a button made in code that never opened a picker, so the delegate call has to work without
// one. The page is registered for the value-changed event only and must hear of the pick exactly
// once.
TEST_F(WKObjectPickButtonTest, PickRaisesValueChangedForTheOwningView)
{
    auto* page = engine::createAutoreleased<CountingPage>();
    WKObjectPickButton* button = WKObjectPickButton::create();
    // The page resolves the action by its name, the way a layout would bind it.
    button->addTargetWithActionForControlEvents(
        page, page->onResolveCCBCCControlSelector(page, "controlAction"), engine::kControlEventValueChanged);
    page->addChild(button);
    harness_.scene()->addChild(page);

    button->objectPickerDidFinishPickingObject(dictFromJson(R"({"generalid":"3"})"));

    EXPECT_EQ(page->actions, 1);
}

// A finished command picks no object. The button still closes the picker and calls its target, but
// its dictionary becomes null while the text value is left alone.
TEST_F(WKObjectPickButtonTest, CommandFinishedInThePickerIsAPickOfNothing)
{
    ASSERT_NE(button_, nullptr);
    Receiver* receiver = new Receiver();
    button_->setTarget(receiver);
    button_->setTargetAction(engine::selector<engine::ControlSelector>(&Receiver::picked));
    bindSlot();
    button_->buttonTapped();
    // Set to "9", unlike the slot's generalid "7", so an untouched value can be told from one
    // taken again from the slot's data.
    button_->setStringValue(engine::String::create("9"));
    WKObjectPicker* picker = button_->getPicker();
    WKInfoPanelPage* content = picker->getContentView();
    content->controlAction(content->getControls()->objectForKey("equip"));

    // Hands the reply over directly, so the outcome does not depend on an answer from the scripted
    // HTTP.
    content->requestDidFinish("equip", dictFromJson(R"({"state":"1"})"), nullptr);

    EXPECT_EQ(button_->getDictValue(), nullptr);
    EXPECT_EQ(button_->getStringValue()->getString(), "9") << "the value keeps its previous text";
    EXPECT_EQ(picker->getParent(), nullptr);
    EXPECT_EQ(receiver->calls, 1);
    receiver->release();
    harness_.stepFrame();
}

// The picker's command takes its "slot" parameter from a control on the page that opened the
// picker, not from the picker's own page.
TEST_F(WKObjectPickButtonTest, PickerCommandPostsAValueOfTheOpenersScreen)
{
    ASSERT_NE(button_, nullptr);
    auto* field = dynamic_cast<WKControlConfig*>(page_->getControls()->objectForKey("slotField"));
    ASSERT_NE(field, nullptr);
    bindSlot();
    // The ampersand would split the query if it were sent raw; it has to arrive as %26.
    field->setStringValue(engine::String::create("a&b"));
    button_->buttonTapped();
    // Waiting for the list request first fixes the order, so the command is found at index 1
    // below.
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    WKInfoPanelPage* content = button_->getPicker()->getContentView();

    content->controlAction(content->getControls()->objectForKey("equip"));

    ASSERT_TRUE(harness_.http().waitForRequests(2));
    EXPECT_EQ(queryOf(harness_.http().requests()[1]), "general!equip.action?slot=a%26b&");
}

struct RebindCase {
    const char* name;
    WKObjectPickerScheme scheme;
    bool hidden;
    bool follows;
};

// Scheme 1 follows the page only while the button is visible. Schemes 2 and 4 follow even when
// hidden.
const RebindCase kRebindCases[] = {
    {"VisibleSchemeOneFollows", 1, false, true},
    {"HiddenSchemeOneKeepsItsSlot", 1, true, false},
    {"HiddenSchemeTwoFollowsAnyway", 2, true, true},
    {"HiddenSchemeFourFollowsAnyway", 4, true, true},
};

class WKObjectPickButtonRebindTest : public WKObjectPickButtonTest, public testing::WithParamInterface<RebindCase> {};

TEST_P(WKObjectPickButtonRebindTest, PageRebindForgetsThePickOnlyWhenTheSlotFollows)
{
    ASSERT_NE(button_, nullptr);
    button_->setScheme(GetParam().scheme);
    bindSlot();
    engine::Dictionary* first = button_->getRootDict();
    button_->setStringValue(engine::String::create("15"));
    // Visibility has to be set before the second reload, because it is consulted while the page
    // rebinds.
    button_->setVisible(!GetParam().hidden);

    engine::Dictionary* second = dictFromJson(R"({"generalid":"8"})");
    page_->reloadControls(second);

    EXPECT_EQ(button_->getRootDict(), GetParam().follows ? second : first);
    EXPECT_EQ(button_->getGeneralId(), GetParam().follows ? 8 : 7);
    // Following the page also forgets the earlier pick, so the "15" set above becomes null; a
    // button that keeps its slot keeps the text.
    EXPECT_EQ(button_->getStringValue() == nullptr, GetParam().follows);
    if (!GetParam().follows) {
        EXPECT_EQ(button_->getDictValue(), second) << "only the data value follows the page";
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, WKObjectPickButtonRebindTest, testing::ValuesIn(kRebindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing must not depend on the user: a picker left open would have a delegate that no longer
// exists.
TEST_F(WKObjectPickButtonTest, ButtonThatGoesClosesItsPicker)
{
    ASSERT_NE(button_, nullptr);
    bindSlot();
    button_->buttonTapped();
    // A weak reference observes the picker without keeping it alive, which the last check relies
    // on.
    engine::WeakRef<WKObjectPicker> picker = button_->getPicker();
    ASSERT_NE(picker.get(), nullptr);

    // The page refers to the button as a child, in its control table and in its reload list. All
    // three entries are dropped so that none of them keeps it alive past the next frame.
    button_->removeFromParent();
    page_->getControls()->removeObjectForKey("slot");
    page_->getControlsNeedToReload()->removeObject(button_);
    engine::WeakRef<WKObjectPickButton> gone(button_);
    harness_.stepFrame();

    EXPECT_EQ(gone.get(), nullptr) << "the button went";
    // Accepts a picker that is already destroyed as well as one that is merely detached; only one
    // still on a layer fails.
    EXPECT_EQ(picker.get() ? picker->getParent() : nullptr, nullptr) << "its picker closed";
    harness_.drain();
    EXPECT_EQ(picker.get(), nullptr) << "and was let go";
}

}  // namespace
