/*
 * Checks how a WKControlConfig takes layout properties, acts on its control at a rebind and
 * answers tutorial lookups that had to wait for data. Properties go in through the
 * onHandlePropType calls and are read back with getters, lists and dictionaries as compact JSON.
 * The rebinding tests then pass replies to reloadData and look at visibility, enabled state and
 * selection. The tutorial tests share the guide manager singleton, so they load a known guide file
 * first and read the effect from its command list.
 */
#include "framework/WKControlConfig.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKControl.h"
#include "framework/boundControls.h"
#include "framework/frameworkTestSupport.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/shellHooks.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using frameworktest::BoundControl;
using frameworktest::BoundNode;

using frameworktest::dictFromJson;

// Turns a missing string into visible text, so a failed comparison prints "(null)" instead of
// reading through a null pointer.
std::string text(engine::String* value) { return value ? value->getString() : "(null)"; }

// A list that fills from a reply: it answers tutorial lookups only once its data is there.
class BoundList : public engine::Node, public WKControlConfig {
public:
    static BoundList* create() { return engine::createAutoreleased<BoundList>(); }
    // While data is awaited the index is only noted and the caller gets null. Clearing the waiting
    // flag later has the lookup made again, this time against the real children.
    engine::Node* getChildByIndex(int index) override
    {
        if (getWaitingForData()) {
            setPendingChildIndex(index);
            return nullptr;
        }
        // The sign is tested before the cast to unsigned. With one child, index 0 is answered
        // while 3 and -1 both give null.
        if (index < 0 || static_cast<unsigned>(index) >= getChildrenCount()) return nullptr;
        return getChildren()[static_cast<size_t>(index)];
    }
    // Gives the tests a view of the noted index; it reads -1 once a lookup has been answered.
    int pendingIndex() const { return getPendingChildIndex(); }
};

// harness_ is declared before shellHooks_, so it is built first and torn down last, and the hooks
// live entirely inside its lifetime.
class WKControlConfigTest : public testing::Test {
protected:
    // Passes null for the arguments other than name and value, so the handler has to work from
    // those two alone. The result says whether the property was taken; tests that only need the
    // property set ignore it.
    bool string(WKControlConfig* config, const char* name, const char* value)
    {
        return config->onHandlePropTypeString(nullptr, nullptr, name, value, nullptr);
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

// These starting values matter to other tests: a new part is already waiting for data, so
// BoundList notes an index without further setup, and -1 stands for no gold confirm id.
TEST_F(WKControlConfigTest, DefaultsOfANewBindingPart)
{
    BoundNode* node = BoundNode::create();
    EXPECT_TRUE(node->getFirstReload());
    EXPECT_FALSE(node->getReloadPage());
    EXPECT_TRUE(node->getReloadPageWhenFinish());
    EXPECT_EQ(node->getGoldConfirmID(), -1);
    EXPECT_TRUE(node->getWaitingForData());
    EXPECT_FALSE(node->getShouldDisable());
    EXPECT_EQ(node->getStringValue(), nullptr);
    EXPECT_EQ(node->getShowConditions(), nullptr);
}

TEST_F(WKControlConfigTest, ValuesAreStoredAsText)
{
    BoundNode* node = BoundNode::create();
    node->setValue(2);
    EXPECT_EQ(text(node->getStringValue()), "2");
    node->setValue(1.5f);
    // A float is written with six decimals, so 1.5 does not become "1.5"; a condition that
    // compares text would see the long form. The int 2 above gets no decimals.
    EXPECT_EQ(text(node->getStringValue()), "1.500000");
    node->setValue(engine::String::create("甲"));
    EXPECT_EQ(text(node->getStringValue()), "甲");
}

// The two bases sit at different addresses inside one object, so going from one to the other needs
// a cast that knows the whole object, not a reinterpretation of the pointer. A node that lacks the
// binding part gives null, which callers have to expect.
TEST_F(WKControlConfigTest, CrossCastsBetweenTheTwoBases)
{
    BoundControl* control = BoundControl::create();
    EXPECT_EQ(configOf(control), static_cast<WKControlConfig*>(control));
    EXPECT_EQ(nodeOf(configOf(control)), static_cast<engine::Node*>(control));
    EXPECT_EQ(configOf(engine::Node::create()), nullptr);
}

// Picks the getter named by a table row. Lists and dictionaries are compared as compact JSON,
// which also fixes the order of list items. A misspelt field name returns a text that matches no
// expected value, so the row fails rather than passing unnoticed.
std::string fieldText(WKControlConfig* config, const std::string& field)
{
    if (field == "AlertText") return config->getAlertText();
    if (field == "GoldAlertText") return config->getGoldAlertText();
    if (field == "CommandModule") return config->getCommandModule();
    if (field == "CommandSubmodule") return config->getCommandSubmodule();
    if (field == "Key") return config->getKey();
    if (field == "Keys") return support::compactJson(config->getKeys());
    if (field == "Name") return config->getName();
    if (field == "Opposites") return support::compactJson(config->getOpposites());
    if (field == "RelatedControls") return support::compactJson(config->getRelatedControls());
    if (field == "ShowWhenExistsKey") return config->getShowWhenExistsKey();
    if (field == "ShowConditions") return support::compactJson(config->getShowConditions());
    if (field == "EnableConditions") return support::compactJson(config->getEnableConditions());
    if (field == "SelectedConditions") return support::compactJson(config->getSelectedConditions());
    if (field == "PostKeysValues") return support::compactJson(config->getPostKeysValues());
    if (field == "OtherPosts") return support::compactJson(config->getOtherPosts());
    if (field == "Tip") return config->getTip();
    if (field == "FloatingMessageAnimation") return config->getFloatingMessageAnimation();
    return "unknown field " + field;
}

// One case of the property table. The name becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores, as GoogleTest demands.
struct StringPropertyRow {
    const char* name;
    const char* property;
    const char* value;
    const char* field;  // read back by `fieldText`
    const char* expected;
};

// A condition such as "level>=10" becomes key "level" and value "10", plus an entry named after
// the operator and set to "1"; a plain "=" adds no such entry, as "id=cur" shows. Comma lists keep
// empty items and spaces, so "a,,b " gives three items. A pair needs exactly one colon: "a:b:c"
// adds nothing yet still leaves an empty dictionary, and "a,b:c" keeps only b.
const StringPropertyRow kStringProperties[] = {
    {"Alert", "alert", "确定吗？", "AlertText", "确定吗？"},
    {"GoldAlert", "gold alert", "花费&金币", "GoldAlertText", "花费&金币"},
    {"CommandModule", "command module", "city", "CommandModule", "city"},
    {"Command", "command", "levy", "CommandSubmodule", "levy"},
    {"Key", "key", "player.gold", "Key", "player.gold"},
    {"Keys", "keys", "a,,b ", "Keys", R"(["a","","b "])"},
    {"Name", "name", "levyButton", "Name", "levyButton"},
    {"NameZeroRegistersNothing", "name", "0", "Name", ""},
    {"Opposites", "opposites", "x,y", "Opposites", R"(["x","y"])"},
    {"RelatedControls", "related controls", "list", "RelatedControls", R"(["list"])"},
    {"ShowWhenExists", "show when exists", "!reward,item", "ShowWhenExistsKey", "!reward,item"},
    {"ShowWhen", "show when", "level>=10", "ShowConditions", R"([{"key":"level","value":"10",">=":"1"}])"},
    {"EnableWhen", "enable when", "a!=0", "EnableConditions", R"([{"key":"a","value":"0","!=":"1"}])"},
    {"SelectedWhen", "selected when", "id=cur", "SelectedConditions", R"([{"key":"id","value":"cur"}])"},
    {"PostKeyValues", "post key-values", "a:b,c:d", "PostKeysValues", R"({"a":"b","c":"d"})"},
    {"PostKeyValuesTwoColonsAddNothing", "post key-values", "a:b:c", "PostKeysValues", "{}"},
    {"PostKeyValuesItemWithoutColon", "post key-values", "a,b:c", "PostKeysValues", R"({"b":"c"})"},
    {"PostKeyValuesLaterNameWins", "post key-values", "a:b,a:c", "PostKeysValues", R"({"a":"c"})"},
    {"OtherPost", "other post", "type:1", "OtherPosts", R"({"type":"1"})"},
    {"Tip", "tip", "敬请期待", "Tip", "敬请期待"},
    {"FloatingAnimation", "floating message animation ccb", "shengji", "FloatingMessageAnimation", "shengji"},
};

// Builds a fresh harness and hooks for each row, so nothing set by one property can reach the next
// case.
class WKControlConfigStringPropertyTest : public testing::TestWithParam<StringPropertyRow> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

TEST_P(WKControlConfigStringPropertyTest, IsTakenIntoItsField)
{
    BoundNode* node = BoundNode::create();
    // True means the binding part has consumed the property, so the loader should not go on to the
    // engine with it.
    EXPECT_TRUE(node->onHandlePropTypeString(nullptr, nullptr, GetParam().property, GetParam().value, nullptr));
    EXPECT_EQ(fieldText(node, GetParam().field), GetParam().expected);
}

// The generator replaces GoogleTest's running numbers with the row names, so a failure points at
// its row even after rows are added or moved.
INSTANTIATE_TEST_SUITE_P(Properties, WKControlConfigStringPropertyTest, testing::ValuesIn(kStringProperties),
                         [](const auto& info) { return std::string(info.param.name); });

// False hands the property on. Names are matched exactly and by kind: "Name" differs from "name",
// "alert" is a string property and is refused as a check, and "scheme" does not stand for
// "floating message scheme".
TEST_F(WKControlConfigTest, UnknownOrMisspeltPropertiesAreLeftToTheLoader)
{
    BoundNode* node = BoundNode::create();
    EXPECT_FALSE(string(node, "Name", "x"));
    EXPECT_FALSE(string(node, "title|1", "x"));
    EXPECT_FALSE(string(node, "first reload", "x"));
    EXPECT_FALSE(node->onHandlePropTypeCheck(nullptr, nullptr, "visible", false, nullptr));
    EXPECT_FALSE(node->onHandlePropTypeCheck(nullptr, nullptr, "alert", false, nullptr));
    EXPECT_FALSE(node->onHandlePropTypeInteger(nullptr, nullptr, "tag", 3, nullptr));
    EXPECT_FALSE(node->onHandlePropTypeInteger(nullptr, nullptr, "scheme", 101, nullptr));
    // The refused "Name" must leave no trace; the cast selects the binding part's getName.
    EXPECT_EQ(static_cast<WKControlConfig*>(node)->getName(), "");
}

// The values sent are the opposite of the defaults, so a handler that returned true without
// storing anything would fail here.
TEST_F(WKControlConfigTest, CheckPropertiesSetTheirFlags)
{
    BoundNode* node = BoundNode::create();
    EXPECT_TRUE(node->onHandlePropTypeCheck(nullptr, nullptr, "first reload", false, nullptr));
    EXPECT_TRUE(node->onHandlePropTypeCheck(nullptr, nullptr, "reload page", true, nullptr));
    EXPECT_TRUE(node->onHandlePropTypeCheck(nullptr, nullptr, "reload page when finish", false, nullptr));
    EXPECT_FALSE(node->getFirstReload());
    EXPECT_TRUE(node->getReloadPage());
    EXPECT_FALSE(node->getReloadPageWhenFinish());
}

TEST_F(WKControlConfigTest, IntegerPropertiesSetTheirNumbers)
{
    BoundNode* node = BoundNode::create();
    const char* names[] = {"floating message scheme", "floating message type", "gold confirm id",
                           "related in subview",      "gold alert myself",     "chongzhi price"};
    // Each name gets its own number by position, from 1 for the first to 6 for the last, so two
    // setters swapped by mistake would show. The order of the names has to match the expectations
    // below.
    int number = 1;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(node->onHandlePropTypeInteger(nullptr, nullptr, name, number++, nullptr));
    }
    EXPECT_EQ(node->getFloatingMessageScheme(), 1);
    EXPECT_EQ(node->getFloatingMessageType(), 2);
    EXPECT_EQ(node->getGoldConfirmID(), 3);
    EXPECT_EQ(node->getRelatedInSubview(), 4);
    EXPECT_EQ(node->getGoldAlertMyself(), 5);
    EXPECT_EQ(node->getChongZHiPrice(), 6);
}

// A repeated property adds to the list instead of replacing it, so a layout can spread its
// conditions over several entries.
TEST_F(WKControlConfigTest, SecondConditionPropertyAppendsToTheList)
{
    BoundNode* node = BoundNode::create();
    string(node, "show when", "level>=10");
    string(node, "show when", "vip!=0");
    EXPECT_EQ(support::compactJson(node->getShowConditions()),
              R"([{"key":"level","value":"10",">=":"1"},{"key":"vip","value":"0","!=":"1"}])");
}

// Text without a colon, such as "nothing", yields no pair but still creates the dictionary, so
// non-null does not mean there is something to post. Later properties of the same name merge into
// the existing dictionary.
TEST_F(WKControlConfigTest, PairListsAppendAndAreCreatedEvenWhenNothingCounts)
{
    BoundNode* node = BoundNode::create();
    string(node, "other post", "nothing");
    ASSERT_NE(node->getOtherPosts(), nullptr);
    EXPECT_EQ(node->getOtherPosts()->count(), 0u);
    string(node, "post key-values", "a:b");
    string(node, "post key-values", "c:d");
    EXPECT_EQ(support::compactJson(node->getPostKeysValues()), R"({"a":"b","c":"d"})");
}

// --- Rebinding ---

TEST_F(WKControlConfigTest, ShowWhenDecidesVisibility)
{
    // Both comma-separated conditions have to hold. Level 25 passes >=10 but fails <=20 and hides
    // the node; 15 passes both and shows it again, so the decision is made anew at each rebind.
    BoundNode* node = BoundNode::create();
    string(node, "show when", "level>=10,level<=20");
    node->reloadData(dictFromJson(R"({"level":"25"})"));
    EXPECT_FALSE(node->isVisible());
    node->reloadData(dictFromJson(R"({"level":"15"})"));
    EXPECT_TRUE(node->isVisible());
}

// Starts hidden and disabled on purpose: if an empty condition list counted as fulfilled and were
// applied, the rebind would turn both states back on.
TEST_F(WKControlConfigTest, NoConditionsLeaveTheControlAsItIs)
{
    BoundControl* control = BoundControl::create();
    control->setVisible(false);
    control->setEnabled(false);
    control->reloadData(dictFromJson(R"({"level":"1"})"));
    EXPECT_FALSE(control->isVisible());
    EXPECT_FALSE(control->isEnabled());
    EXPECT_FALSE(control->getShouldDisable());
}

// getShouldDisable moves opposite to the enabled state: 50 fails >=100 and gives disabled and
// true, 150 passes and gives enabled and false.
TEST_F(WKControlConfigTest, EnableWhenSetsTheStateAndShouldDisable)
{
    BoundControl* control = BoundControl::create();
    string(control, "enable when", "gold>=100");
    control->reloadData(dictFromJson(R"({"gold":"50"})"));
    EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(control->getShouldDisable());
    control->reloadData(dictFromJson(R"({"gold":"150"})"));
    EXPECT_TRUE(control->isEnabled());
    EXPECT_FALSE(control->getShouldDisable());
}

TEST_F(WKControlConfigTest, EnableWhenFallsBackOnThePlayerRecord)
{
    // The reply below is empty, so "vip" has to come from the player record, where it sits under
    // "player" with the value 3; 3 differs from 0 and the condition holds.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setDict(dictFromJson(R"({"player":{"vip":"3"}})"));
    BoundControl* control = BoundControl::create();
    string(control, "enable when", "vip!=0");
    control->reloadData(dictFromJson("{}"));
    EXPECT_TRUE(control->isEnabled());
}

// A plain node has no enabled state to set. The condition fails with 50, and even then the disable
// flag stays untouched.
TEST_F(WKControlConfigTest, EnableWhenOnAPlainNodeChangesNothing)
{
    BoundNode* node = BoundNode::create();
    string(node, "enable when", "gold>=100");
    node->reloadData(dictFromJson(R"({"gold":"50"})"));
    EXPECT_FALSE(node->getShouldDisable());
}

// In the first reply level 5 would show the node, but "reward" is present and "!reward" hides it.
// In the second, level 0 would hide it, but "reward" is absent and "item" is there. An empty
// "item" still counts as existing, since the key decides and not its content.
TEST_F(WKControlConfigTest, ShowWhenExistsDecidesOverShowWhen)
{
    BoundNode* node = BoundNode::create();
    string(node, "show when", "level>=1");
    string(node, "show when exists", "!reward,item");
    node->reloadData(dictFromJson(R"({"level":"5","reward":"1","item":"1"})"));
    EXPECT_FALSE(node->isVisible());
    node->reloadData(dictFromJson(R"({"level":"0","item":""})"));
    EXPECT_TRUE(node->isVisible()) << "the exists check comes last";
}

// Selection follows the data in both directions: id 2 selects the button, and the next reply with
// id 3 clears it again.
TEST_F(WKControlConfigTest, SelectedWhenSelectsAButton)
{
    WKButton* button = WKButton::create();
    string(button, "selected when", "id=2");
    button->reloadData(dictFromJson(R"({"id":"2"})"));
    EXPECT_TRUE(button->isSelected());
    button->reloadData(dictFromJson(R"({"id":"3"})"));
    EXPECT_FALSE(button->isSelected());
}

// Selection needs a WKButton. On another control the fulfilled condition neither selects nor
// starts on the picture in "path", which the tag still at -1 shows.
TEST_F(WKControlConfigTest, SelectedWhenOnAnotherControlHasNoEffect)
{
    BoundControl* control = BoundControl::create();
    string(control, "selected when", "id=2");
    control->reloadData(dictFromJson(R"({"id":"2","path":"sample.png"})"));
    EXPECT_FALSE(control->isSelected());
    EXPECT_EQ(control->getTag(), -1);
    EXPECT_TRUE(control->isVisible());
}

// The tag 10000 marks that the selected background has been tried, and it is set even when the
// picture name is refused. The second reply also carries a folder and would log again if the mark
// were not honoured.
TEST_F(WKControlConfigTest, SelectedBackgroundComesOnceFromThePath)
{
    WKButton* button = WKButton::create();
    string(button, "selected when", "id=2");
    button->reloadData(dictFromJson(R"({"id":"2","path":"pictures/red.png"})"));
    EXPECT_EQ(button->getTag(), 10000);
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(testing::HasSubstr("pictures/red.png")))
        << "a folder in a reply's picture name is refused";
    // Cleared so that the check below sees lines from the second rebind alone.
    harness_.clearLog();
    button->reloadData(dictFromJson(R"({"id":"2","path":"../x.png"})"));
    EXPECT_TRUE(harness_.logLines().empty()) << "tried once only";
}

TEST_F(WKControlConfigTest, SelectedBackgroundOfAPlainName)
{
    // The reply may give only a plain file name, so the folder has to come from the search path
    // for "sample.png" to be found.
    engine::FileUtils::sharedFileUtils()->addSearchPath("pictures");
    WKButton* button = WKButton::create();
    string(button, "selected when", "id=2");
    // Before the rebind the selected state has no sprite of its own and shares the normal one.
    // Comparing the two afterwards therefore proves that a new background was set.
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateSelected),
              button->getBackgroundSpriteForState(engine::kControlStateNormal));
    button->reloadData(dictFromJson(R"({"id":"2","path":"sample.png"})"));
    EXPECT_EQ(button->getTag(), 10000);
    engine::Scale9Sprite* selected = button->getBackgroundSpriteForState(engine::kControlStateSelected);
    ASSERT_NE(selected, nullptr);
    EXPECT_NE(selected, button->getBackgroundSpriteForState(engine::kControlStateNormal));
}

// A bare config has no node behind it, so there is nothing to show or hide. Each kind of argument
// to reloadData has to cope with that without a crash or a log line.
TEST_F(WKControlConfigTest, ConfigOutsideANodeIgnoresRebinds)
{
    WKControlConfig config;
    config.setShowWhenConditionsFromString("a=1");
    config.reloadData(dictFromJson(R"({"a":"1"})"));
    config.reloadData("text");
    config.reloadData(engine::String::create("text"));
    config.reloadData(2);
    config.reloadData(2.0f);
    // A bare nullptr would fit several pointer overloads, so the cast picks the one for arrays.
    config.reloadData(static_cast<engine::Array*>(nullptr));
    EXPECT_TRUE(harness_.logLines().empty());
}

// --- Tutorial lookups ---

class WKControlConfigGuideTest : public WKControlConfigTest {
protected:
    // The search path has to be added before the guide file is loaded by its plain name. The
    // loaded guide holds three commands: in the tests below a count of 3 means the tutorial goes
    // on, 0 that it was abandoned.
    WKControlConfigGuideTest()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("player");
        guide()->loadGuideFile("level_30");
        list_ = BoundList::create();
    }
    WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }

    // Holds the list itself, because create returns an autoreleased object and no scene keeps this
    // one alive.
    engine::Ref<BoundList> list_;
};

TEST_F(WKControlConfigGuideTest, ChildAskedForWhileWaitingIsAnsweredWhenTheDataComes)
{
    EXPECT_EQ(list_->getChildByIndex(3), nullptr);
    EXPECT_EQ(list_->pendingIndex(), 3);
    // Index 3 needs at least four children, so this is the smallest list in which the noted lookup
    // succeeds.
    for (int i = 0; i < 4; ++i) list_->addChild(engine::Node::create());

    guide()->setIsInPanelScale(true);  // makes the run of the current line observable
    list_->setWaitingForData(false);
    EXPECT_TRUE(guide()->getIsNeedScaleOverCall()) << "found: the current line runs";
    EXPECT_EQ(guide()->getCommandList()->count(), 3u);
    EXPECT_EQ(list_->pendingIndex(), -1);
}

// With a single child the repeated lookup of index 3 gives null. The tutorial cannot point at its
// target then, so its commands are dropped instead of leaving the player stuck.
TEST_F(WKControlConfigGuideTest, ChildStillMissingAbandonsTheTutorial)
{
    list_->getChildByIndex(3);
    list_->addChild(engine::Node::create());
    list_->setWaitingForData(false);
    EXPECT_EQ(guide()->getCommandList()->count(), 0u);
}

// The first answer finds no child and empties the command list, hence the reload of the guide
// file. If the index survived that answer, the second round of waiting would look it up again and
// empty the list once more.
TEST_F(WKControlConfigGuideTest, PendingIndexIsAnsweredOnce)
{
    list_->getChildByIndex(3);
    list_->setWaitingForData(false);
    guide()->loadGuideFile("level_30");
    list_->setWaitingForData(true);
    list_->setWaitingForData(false);
    EXPECT_EQ(guide()->getCommandList()->count(), 3u) << "no second answer";
}

// Without a noted index the lookup has to be skipped altogether: asking for child -1 would give
// null, which counts as a missing child and would abandon the tutorial.
TEST_F(WKControlConfigGuideTest, NoPendingIndexTellsTheTutorialNothing)
{
    list_->setWaitingForData(false);
    EXPECT_EQ(guide()->getCommandList()->count(), 3u);
    EXPECT_FALSE(list_->getWaitingForData());
}

}  // namespace
