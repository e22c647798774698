/*
 * Exercises the picker on its own, with a recording delegate in place of the button that normally
 * opens it. Its content page hands control actions and replies back to the picker, which turns
 * them into delegate calls, closes itself or shows an alert. A reply to the page's data request is
 * first reshaped according to the picker's scheme and then becomes the page's data. The last tests
 * cover the sorting behind that reshaping, whose comparators read their key from a global that has
 * to be set before they run.
 */
#include "framework/WKObjectPicker.h"

#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/frameworkTestSupport.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frameworktest::dictFromJson;
using frameworktest::replyFixture;

// Keeps what the picker tells it, in order: "pick:<json>" and "close:<json>".
class RecordingDelegate : public engine::Object, public WKObjectPickerDelegate {
public:
    // A null object is recorded as "pick:null", which lets tests tell a pick of nothing from no
    // call at all.
    void objectPickerDidFinishPickingObject(engine::Object* object) override
    {
        calls.push_back("pick:" + support::compactJson(object));
    }
    void objectPickerClosePickingObject(engine::Object* object) override
    {
        calls.push_back("close:" + support::compactJson(object));
    }
    std::vector<std::string> calls;
};

class WKObjectPickerTest : public testing::Test {
protected:
    WKObjectPickerTest()
        : layouts_(harness_),
          panelLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640))),
          alertLayer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        frameworktest::registerFrameworkLoaders(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        layouts_.install("picker-generals");
        harness_.scene()->addChild(panelLayer_);
        harness_.scene()->addChild(alertLayer_);
        WKPanel::setDefaultParent(panelLayer_);
        WKAlertPanel::setAlertLayer(alertLayer_);
        // The fixture owns this reference and gives it up in the destructor. The picker does not
        // keep its delegate alive.
        delegate_ = new RecordingDelegate();
    }
    ~WKObjectPickerTest() override
    {
        delegate_->release();
        WKPanel::setDefaultParent(nullptr);
        WKAlertPanel::setAlertLayer(nullptr);
    }

    // Creates a picker and shows it without data, which attaches it to panelLayer_. Returns null
    // when creation fails.
    WKObjectPicker* shownPicker()
    {
        WKObjectPicker* picker = WKObjectPicker::create("picker-generals", delegate_);
        if (picker) picker->show(nullptr);
        return picker;
    }

    // Looks a control up by its name in the picker's page; the result is null if it is absent or
    // is not a WKButton.
    WKButton* buttonOf(WKObjectPicker* picker, const char* name)
    {
        return dynamic_cast<WKButton*>(picker->getContentView()->getControls()->objectForKey(name));
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    frameworktest::FrameworkLayouts layouts_;
    WKPanelLayer* panelLayer_;
    WKPanelLayer* alertLayer_;
    RecordingDelegate* delegate_;
};

// The two false flags are what route the page's work to the picker: with them off, the page leaves
// control actions and reloads to its owner. The picker needs no show() for this, since create()
// already builds the page. A layout that does not exist yields null, not an empty picker.
TEST_F(WKObjectPickerTest, PickerHandsThePagesActionsAndRepliesToItself)
{
    WKObjectPicker* picker = WKObjectPicker::create("picker-generals", delegate_);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getDelegate(), delegate_);
    ASSERT_NE(picker->getContentView(), nullptr);
    EXPECT_FALSE(picker->getContentView()->getProceedControlActionBySelf());
    EXPECT_FALSE(picker->getContentView()->getProceedReloadingBySelf());
    EXPECT_EQ(WKObjectPicker::create("no-such-picker", delegate_), nullptr);
}

TEST_F(WKObjectPickerTest, TappedCandidateGoesToTheDelegateOnceAndThePickerStays)
{
    WKObjectPicker* picker = shownPicker();
    ASSERT_NE(picker, nullptr);
    // The page's current data is the candidate, so it has to be loaded before the "pick" control
    // is used.
    picker->getContentView()->reloadControls(dictFromJson(R"({"generalid":"15"})"));

    picker->getContentView()->controlAction(buttonOf(picker, "pick"));

    EXPECT_EQ(delegate_->calls, std::vector<std::string>{R"(pick:{"generalid":"15"})"});
    EXPECT_EQ(picker->getParent(), panelLayer_) << "closing is the delegate's decision";
}

// Follows a command from the tap to its reply. The button is disabled while the request is pending
// and enabled again by the reply, which also closes the picker. This way of closing reports only
// the pick of nothing, so the delegate is not told twice.
TEST_F(WKObjectPickerTest, CommandReplyClosesThePickerWithAPickOfNothing)
{
    WKObjectPicker* picker = shownPicker();
    ASSERT_NE(picker, nullptr);
    WKButton* equip = buttonOf(picker, "equip");
    picker->getContentView()->controlAction(equip);
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_FALSE(equip->isEnabled());

    // The tag "equip" marks this as the command's reply; a "page data" tag would have it treated
    // as a new list.
    picker->getContentView()->requestDidFinish("equip", dictFromJson("{}"), nullptr);

    EXPECT_EQ(delegate_->calls, std::vector<std::string>{"pick:null"}) << "no closing notice";
    EXPECT_EQ(picker->getParent(), nullptr);
    EXPECT_TRUE(equip->isEnabled());
    harness_.stepFrame();
}

// An error text with neither tag nor reply must leave the picker usable: the delegate hears
// nothing, the button works again and the player can retry.
TEST_F(WKObjectPickerTest, FailedCommandShowsTheErrorAndKeepsThePickerOpen)
{
    WKObjectPicker* picker = shownPicker();
    WKButton* equip = buttonOf(picker, "equip");
    picker->getContentView()->controlAction(equip);

    picker->getContentView()->requestDidFinish(nullptr, nullptr, "宝石已满");

    EXPECT_TRUE(delegate_->calls.empty());
    EXPECT_EQ(picker->getParent(), panelLayer_);
    EXPECT_TRUE(equip->isEnabled());
    size_t alerts = 0;
    // Counts by type, so other nodes on the alert layer do not disturb the result.
    for (engine::Node* child : alertLayer_->getChildren()) alerts += dynamic_cast<WKAlertPanel*>(child) ? 1 : 0;
    EXPECT_EQ(alerts, 1u);
}

// Closing by the close button is reported as "close", not as a pick. The same object can be shown
// again afterwards, provided somebody holds a reference while it has no parent.
TEST_F(WKObjectPickerTest, ClosingSendsTheClosingNoticeAndKeepsThePicker)
{
    WKObjectPicker* picker = shownPicker();
    picker->retain();  // as its opener keeps it
    picker->closeButtonAction();
    harness_.stepFrame();
    EXPECT_EQ(delegate_->calls, std::vector<std::string>{"close:null"});
    EXPECT_EQ(picker->getParent(), nullptr);
    picker->show(nullptr);
    EXPECT_EQ(picker->getParent(), panelLayer_) << "shown again";
    picker->close();
    // Gives back the reference taken above; the picker is not used after this.
    picker->release();
    harness_.stepFrame();
}

TEST_F(WKObjectPickerTest, DelegateThatGoesIsNotCalled)
{
    auto* gone = new RecordingDelegate();
    WKObjectPicker* picker = WKObjectPicker::create("picker-generals", gone);
    // Drops the only reference, so the delegate is destroyed while the picker still exists. The
    // picker's delegate then has to read as null.
    gone->release();
    EXPECT_EQ(picker->getDelegate(), nullptr);
    picker->getContentView()->reloadControls(dictFromJson(R"({"generalid":"15"})"));
    // Picking and closing would both call the delegate; neither may reach the destroyed object.
    picker->getContentView()->controlAction(buttonOf(picker, "pick"));
    picker->close();
    harness_.stepFrame();
}

// --- Reshaping of the candidate list ---

struct ReshapeCase {
    const char* name;
    WKObjectPickerScheme scheme;
    const char* rootDict;    // the page's data before the reply
    const char* schemeDict;  // null for none
    // The general to leave out of the list under scheme 1.
    int generalID;
    const char* reply;     // fixture
    const char* keys;      // the reply entries compared, "|" between them
    const char* expected;  // compact JSON of those entries
};

// Compared as a whole, so the introduction has to match character for character.
const char* const kXiyuIntro =
    "孙权堂妹，自幼研习祖传之兵法，颇有心得。黄巾寇起，江南大乱，湖匪猖獗。女眷之船被困于潘阳湖，汐雨命军士缚棉布于长矛之端，浸以油脂，以火点燃，投掷敌船，火随风势，贼军大乱。";

// Scheme 1 drops general 7 and sorts the rest by number, largest first: 100, 12, 9, where text
// order would put "9" ahead. Scheme 2 copies tong, yong and zhi as base values; without them the
// bonuses are "0". Scheme 3 writes storeid and poolid into each gem, whether the reply holds an
// array or a single dictionary, and a missing id becomes empty text. Scheme 0 changes nothing.
const ReshapeCase kReshapeCases[] = {
    {"OtherGeneralsSortedByIdWithoutTheCurrent", 1, "{}", nullptr, 7, "picker-generals-reply.xml", "general_new",
     R"({"general_new":[{"generalid":"100","name":"马超"},{"generalid":"12","name":"张辽"},{"generalid":"9","name":"赵云"}]})"},
    {"OtherGeneralsOfTheCurrentAloneIsEmpty", 1, "{}", nullptr, 7, "picker-current-general-reply.xml", "general_new",
     R"({"general_new":[]})"},
    {"OtherGeneralsWithoutListAddsNothing", 1, "{}", nullptr, 7, "picker-gem-reply.xml", "general_new",
     R"({"general_new":null})"},
    {"AttributeBonusesAgainstTheBaseValues", 2, R"({"tong":"100","yong":"90","zhi":"70"})", nullptr, 0,
     "picker-general-reply.xml", "general|tong",
     R"({"general":{"originalattr":{"plusleader":"20","plusforces":"5","plusintelligence":"-10"},)"
     R"("baseleader":"100","baseforces":"90","baseintelligence":"70"},"tong":"100"})"},
    {"AttributeBonusesWithoutBaseValues", 2, "{}", nullptr, 0, "picker-other-general-reply.xml", "general",
     R"({"general":{"originalattr":{"plusleader":"0","plusforces":"0","plusintelligence":"0"},)"
     R"("baseleader":"","baseforces":"","baseintelligence":""}})"},
    {"GemsStampedWithTheSlot", 3, "{}", R"({"storeid":"s1","poolid":"p2","mybaoshi":"8"})", 0, "picker-gems-reply.xml",
     "baoshilist|mybaoshi",
     R"({"baoshilist":{"baoshi":[{"id":"1","type":"ruby","storeid":"s1","poolid":"p2"},)"
     R"({"id":"2","type":"jade","storeid":"s1","poolid":"p2"}]},)"
     R"("mybaoshi":"8"})"},
    {"LoneGemStampedWithEmptyMissingIds", 3, "{}", R"({"storeid":"s1"})", 0, "picker-gem-reply.xml", "baoshilist",
     R"({"baoshilist":{"baoshi":{"id":"5","type":"ruby","storeid":"s1","poolid":""}}})"},
    {"GemsWithoutSchemeDictStayUnchanged", 3, "{}", nullptr, 0, "picker-gem-reply.xml", "baoshilist",
     R"({"baoshilist":{"baoshi":{"id":"5","type":"ruby"}}})"},
    {"OtherGeneralGetsNoIntroduction", 4, "{}", nullptr, 0, "picker-other-general-reply.xml", "generaldto",
     R"({"generaldto":{"generalname":"关羽","generalid":"7"}})"},
    {"NoSchemeLeavesTheReply", 0, "{}", nullptr, 7, "picker-generals-reply.xml", "general_new",
     R"({"general_new":null})"},
};

class WKObjectPickerReshapeTest : public WKObjectPickerTest, public testing::WithParamInterface<ReshapeCase> {};

// The scheme, the general ID and the dictionaries are all set before the reply is delivered,
// because the reshaping happens during that call. It changes the reply in place, which is why the
// test can read the results from its own pointer.
TEST_P(WKObjectPickerReshapeTest, PageDataReplyIsReshapedByTheScheme)
{
    const ReshapeCase& row = GetParam();
    WKObjectPicker* picker = WKObjectPicker::create("picker-generals", delegate_);
    ASSERT_NE(picker, nullptr);
    picker->setScheme(row.scheme);
    picker->setGeneralID(row.generalID);
    if (row.schemeDict) picker->setSchemeDict(dictFromJson(row.schemeDict));
    picker->getContentView()->setRootDict(dictFromJson(row.rootDict));
    engine::Dictionary* reply = replyFixture(row.reply);
    ASSERT_NE(reply, nullptr);

    // Only this tag stands for the page's list; the null error marks the request as successful.
    picker->getContentView()->requestDidFinish("page data", reply, nullptr);

    // Rebuilds a JSON object from the listed entries alone. For "general|tong" the first pass ends
    // at 7 and takes "general", the second starts at 8, finds no further bar and takes "tong" up
    // to 12.
    std::string json = "{";
    std::string keys = row.keys;
    size_t start = 0;
    // After the last key, start is one past the length (13 for "general|tong"), which ends the
    // loop.
    while (start <= keys.size()) {
        size_t end = keys.find('|', start);
        if (end == std::string::npos) end = keys.size();
        const std::string key = keys.substr(start, end - start);
        // An entry the reply lacks prints as null, so a row can also demand that nothing was
        // added.
        json += (start ? "," : "") + ("\"" + key + "\":") + support::compactJson(reply->objectForKey(key));
        start = end + 1;
    }
    EXPECT_EQ(json + "}", row.expected);
    EXPECT_EQ(picker->getContentView()->getRootDict(), reply) << "the page shows the reshaped reply";
}

INSTANTIATE_TEST_SUITE_P(Schemes, WKObjectPickerReshapeTest, testing::ValuesIn(kReshapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No base values are given here, so the introduction must not depend on them.
TEST_F(WKObjectPickerTest, AttributeSchemeAddsTheIntroductionOfANamedGeneral)
{
    WKObjectPicker* picker = WKObjectPicker::create("picker-generals", delegate_);
    picker->setScheme(2);
    engine::Dictionary* reply = replyFixture("picker-general-reply.xml");
    picker->getContentView()->requestDidFinish("page data", reply, nullptr);
    auto* general = dynamic_cast<engine::Dictionary*>(reply->objectForKey("generaldto"));
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->valueForKey("intro")->getString(), kXiyuIntro);
}

// --- Comparators ---

struct CompareCase {
    const char* name;
    const char* left;   // null: the entry is missing
    const char* right;
    int ascending;  // the sign of the ascending comparator
};

const CompareCase kCompareCases[] = {
    {"CloserThanAThousandthAreEqual", "5.0001", "5.0002", 0},
    {"NumbersByValueNotText", "12", "9", 1},
    {"NegativeNumber", "-3", "2", -1},
    {"PlusSign", "+7", "10", -1},
    {"TextsByBytes", "abc", "abd", -1},
    {"NumberBeforeText", "9", "abc", -1},
    {"TextAfterNumberWhicheverIsLeft", "abc", "9", 1},
    {"MissingCountsAsZero", nullptr, "0", 0},
    {"HugeValuesDoNotOverflow", "99999999999", "-99999999999", 1},
    {"ExponentPastTheDoubleRange", "1e999", "5", 1},
};

class WKObjectPickerCompareTest : public testing::TestWithParam<CompareCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

// Comparators promise only a sign, not a particular magnitude, so results are reduced to -1, 0 or
// 1 before comparing.
int sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Checks each pair in both directions. A comparator whose reversed pair did not give the opposite
// sign would break the sort that uses it.
TEST_P(WKObjectPickerCompareTest, ComparatorsOrderBothWays)
{
    engine::Dictionary* left = engine::Dictionary::create();
    engine::Dictionary* right = engine::Dictionary::create();
    if (GetParam().left) left->setObject(engine::String::create(GetParam().left), "v");
    if (GetParam().right) right->setObject(engine::String::create(GetParam().right), "v");
    // The comparators take the addresses of array slots, not the objects, hence these pointer
    // variables.
    engine::Object* a = left;
    engine::Object* b = right;
    // The Ref keeps the key alive for as long as the global names it.
    engine::Ref<engine::String> key = engine::String::create("v");
    _currentListSortKey2 = key;
    EXPECT_EQ(sign(WKListCompSmall2Big2(&a, &b)), GetParam().ascending);
    EXPECT_EQ(sign(WKListCompSmall2Big2(&b, &a)), -GetParam().ascending) << "the reverse pair gives the reverse sign";
    EXPECT_EQ(sign(WKListCompBig2Small2(&a, &b)), -GetParam().ascending);
    // Cleared by hand, since the comparators are called here without sortUsingKey(), which would
    // do it.
    _currentListSortKey2 = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Values, WKObjectPickerCompareTest, testing::ValuesIn(kCompareCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The single "." does not parse as a number, so it sorts with the texts and precedes "a" by its
// byte value. "+7" keeps its sign in the output but is placed by its value, between -2 and 9.
TEST_F(WKObjectPickerTest, SortOfMixedValuesPutsNumbersFirstThenTexts)
{
    engine::Array* list = engine::Array::create();
    for (const char* value : {"b", "10", "-2", "a", "+7", ".", "9"}) {
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create(value), "v");
        list->addObject(entry);
    }
    // Sorts the array's own storage in place; the false asks for the smallest first.
    WKObjectPicker::sortUsingKey(list->data(), list->count(), engine::String::create("v"), false);
    std::string order;
    for (engine::Object* entry : *list) order += static_cast<engine::Dictionary*>(entry)->valueForKey("v")->getString() + " ";
    EXPECT_EQ(order, "-2 +7 9 10 . a b ");
    EXPECT_EQ(_currentListSortKey2, nullptr) << "the key does not outlive the sort";
}

}  // namespace
