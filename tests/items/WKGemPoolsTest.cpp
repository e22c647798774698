/*
 * Tests the gem sockets of an equipment item: when each shows, which picture its gem gets and how
 * the second one is unlocked. Each test builds an item record with `item`, passes it to
 * `reloadData` and reads the resulting sockets, button and dictionaries. Visibility depends on the
 * player's level as well as on the record, so the level must be set before the reload. The last
 * tests tap the unlock button and follow it to an explanation, or through a confirmation to the
 * request.
 */
#include "equipFixture.h"

#include "items/WKGemPools.h"
#include "core/keyPaths.h"
#include "prompts/WKAlertPanel.h"

#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The sockets on the equipment page, for a player of level 101.
class WKGemPoolsTest : public itemstest::EquipFixture {
protected:
    WKGemPoolsTest()
    {
        player_->setPlayerlevel(101);
        pools_ = WKGemPools::create();
        // Without a page the pools stay parentless and live through the `pools_` reference alone;
        // tests that need the page assert it themselves.
        if (page_) page_->addChild(pools_);
    }
    // Runs before the base fixture is torn down, so the pools leave the page while the fixture
    // still has it.
    ~WKGemPoolsTest() override { pools_->removeFromParent(); }

    // An item record: name, "enable2baoshi", "reallevel", "holelevel", enchant values, status,
    // and gem levels of the two sockets (none when both are 0).
    static engine::Dictionary* item(const char* name, int enable, int level, int holeLevel, int enchant,
                                    int holeEnchant, int status, int gem1 = 0, int gem2 = 0)
    {
        engine::Dictionary* record = engine::Dictionary::create();
        // Every value is stored as text, numbers included, so the code under test has to convert
        // them itself.
        auto put = [record](const char* key, const std::string& value) {
            record->setObject(engine::String::create(value), key);
        };
        put("storeid", "801");
        put("equipname", name);
        put("equiptype", "5");
        put("enable2baoshi", std::to_string(enable));
        put("reallevel", std::to_string(level));
        put("holelevel", std::to_string(holeLevel));
        put("enchanting", std::to_string(enchant));
        put("holeenchanting", std::to_string(holeEnchant));
        put("status", std::to_string(status));
        // With both levels 0 the "baoshidto" entry is left out entirely, which is different from
        // gems of level 0. One non-zero level is enough to write both keys: levels 0 and 3 store
        // "0" and "3".
        if (gem1 || gem2) {
            engine::Dictionary* property = engine::Dictionary::create();
            property->setObject(engine::String::create(std::to_string(gem1)), "baoshilv");
            property->setObject(engine::String::create(std::to_string(gem2)), "baoshilv2");
            property->setObject(engine::String::create("5"), "gold");
            engine::Dictionary* gems = engine::Dictionary::create();
            gems->setObject(property, "property");
            record->setObject(gems, "baoshidto");
        }
        return record;
    }

    engine::Ref<WKGemPools> pools_;
};

// The level limit is crossed both ways. At 100 the socket is not even created, at 101 it is
// created and visible, and back at 100 the existing object is kept but hidden, which is why the
// last check reads visibility and not null.
TEST_F(WKGemPoolsTest, AtLevel100NoSocketShows)
{
    player_->setPlayerlevel(100);
    pools_->reloadData(item("三顾", 1, 5, 10, 5, 5, 0, 3));
    EXPECT_EQ(pools_->getGem1(), nullptr);
    player_->setPlayerlevel(101);
    pools_->reloadData(item("三顾", 1, 5, 10, 5, 5, 0, 3));
    ASSERT_NE(pools_->getGem1(), nullptr);
    EXPECT_TRUE(pools_->getGem1()->isVisible());
    player_->setPlayerlevel(100);
    pools_->reloadData(item("三顾", 1, 5, 10, 5, 5, 0, 3));
    EXPECT_FALSE(pools_->getGem1()->isVisible());
}

struct ColourCase {
    int level;
    const char* picture;
};

// The rows sit on the edges of the colour ranges: 8 is the last of its colour, 9 to 12 share the
// next, 13 to 16 the one after, and 17 starts another.
const ColourCase kColours[] = {{8, "zhuangbei/lvbaoshi.jpg"},    {9, "zhuangbei/huangbaoshi.jpg"},
                               {12, "zhuangbei/huangbaoshi.jpg"}, {13, "zhuangbei/hongbaoshi.jpg"},
                               {16, "zhuangbei/hongbaoshi.jpg"},  {17, "zhuangbei/zibaoshi.jpg"}};

// GoogleTest finds this by argument-dependent lookup and prints the level in failures instead of
// the struct's raw bytes.
void PrintTo(const ColourCase& row, std::ostream* out) { *out << "level " << row.level; }

// The base is already a `testing::Test`, so only the parameter interface is added; `TestWithParam`
// would bring in a second `Test`.
class WKGemColourTest : public WKGemPoolsTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(WKGemColourTest, TheGemColourFollowsItsLevel)
{
    // The second socket is disabled here and the item's level is 1, which shows that the first
    // socket's gem does not depend on the unlock conditions.
    pools_->reloadData(item("铁剑", 0, 1, 0, 1, 0, 0, GetParam().level));
    ASSERT_NE(pools_->getGem1(), nullptr);
    EXPECT_TRUE(shows(pools_->getGem1()->getGem(), GetParam().picture));
    engine::Dictionary* socket = pools_->getGem1()->getRootDict();
    EXPECT_EQ(text(socket, "current"), std::to_string(GetParam().level));
    EXPECT_EQ(text(socket, "poolid"), "1");
    EXPECT_EQ(text(socket, "storeid"), "801");
    EXPECT_EQ(text(dictForKey(socket, "mybaoshi"), "name"), "棱彩石");
}

INSTANTIATE_TEST_SUITE_P(Colours, WKGemColourTest, testing::ValuesIn(kColours),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// In `state`, 0 means no unlock button, 1 a button whose conditions are unmet and 2 one that can
// open the socket.
struct StateCase {
    const char* name;
    const char* item;
    int enable;
    int level;
    int holeLevel;
    int enchant;
    int holeEnchant;
    int status;
    int state;
};

// Reaching a requirement exactly is enough: 10 of 10 and 5 of 5 give 2, while level 5 of 10 or
// enchanting 4 of 5 gives 1. Level 0 of 0 still gives 1, so equality alone does not suffice. The
// last row differs from "CanOpen" only in status 1, an open socket, and returns to 0.
const StateCase kStates[] = {
    {"NotEnabled", "三顾", 0, 10, 10, 5, 5, 3, 0},
    {"LevelTooLow", "三顾", 1, 5, 10, 5, 5, 3, 1},
    {"NoLevel", "三顾", 1, 0, 0, 5, 5, 3, 1},
    {"EnchantTooLow", "三顾", 1, 10, 10, 4, 5, 3, 1},
    {"CanOpen", "三顾", 1, 10, 10, 5, 5, 3, 2},
    {"Open", "三顾", 1, 10, 10, 5, 5, 1, 0},
};

void PrintTo(const StateCase& row, std::ostream* out) { *out << row.name; }

class WKGemSocketStateTest : public WKGemPoolsTest, public testing::WithParamInterface<StateCase> {};

TEST_P(WKGemSocketStateTest, TheSecondSocketStateFollowsTheConditions)
{
    const StateCase& row = GetParam();
    engine::Dictionary* record =
        item(row.item, row.enable, row.level, row.holeLevel, row.enchant, row.holeEnchant, row.status);
    // The code is checked directly first and then through the button, whose string value must
    // carry the same number.
    EXPECT_EQ(WKGemPools::jiesuoCode(record), row.state);
    pools_->reloadData(record);
    WKButton* button = pools_->getJiesuoBtn();
    if (row.state > 0) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->getStringValue()->getString(), std::to_string(row.state));
        EXPECT_EQ(button->getPosition(), engine::Point(0, 121));
    } else if (button) {
        // For state 0 the button may be absent or merely hidden; both count as not shown.
        EXPECT_FALSE(button->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(States, WKGemSocketStateTest, testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKGemPoolsTest, AnItemNotAmongTheSixNeverShowsASecondSocket)
{
    // The record meets every condition, has the open status and even a second gem of level 4, so
    // only the item's name can keep the socket away.
    engine::Dictionary* record = item("铁剑", 1, 10, 10, 5, 5, 1, 3, 4);
    EXPECT_FALSE(WKGemPools::isShow2Baoshi(record));
    pools_->reloadData(record);
    EXPECT_EQ(pools_->getGem2(), nullptr);
    EXPECT_EQ(pools_->getJiesuoBtn(), nullptr);
}

TEST_F(WKGemPoolsTest, AnOpenSecondSocketShowsItsGem)
{
    // The gems have levels 3 and 17, which have different pictures, so showing the first gem in
    // the second socket would fail.
    pools_->reloadData(item("隆中对", 1, 10, 10, 5, 5, 1, 3, 17));
    ASSERT_NE(pools_->getGem2(), nullptr);
    EXPECT_TRUE(pools_->getGem2()->isVisible());
    EXPECT_TRUE(shows(pools_->getGem2()->getGem(), "zhuangbei/zibaoshi.jpg"));
    EXPECT_EQ(text(pools_->getGem2()->getRootDict(), "poolid"), "2");
}

// No gem data still creates the socket: the gem is null, "current" and "gold" read "0", and
// "mybaoshi" is absent rather than an empty dictionary.
TEST_F(WKGemPoolsTest, WithoutGemDataTheFirstSocketIsEmpty)
{
    pools_->reloadData(item("铁剑", 0, 1, 0, 1, 0, 0));
    ASSERT_NE(pools_->getGem1(), nullptr);
    EXPECT_EQ(pools_->getGem1()->getGem(), nullptr);
    engine::Dictionary* socket = pools_->getGem1()->getRootDict();
    EXPECT_EQ(text(socket, "current"), "0");
    EXPECT_EQ(text(socket, "gold"), "0");
    EXPECT_EQ(socket->objectForKey("mybaoshi"), nullptr);
}

// The text lists both conditions, the met one too: level 5 of 10 falls short while enchanting 5 of
// 5 does not. No request may leave.
TEST_F(WKGemPoolsTest, UnmetConditionsAreExplained)
{
    pools_->reloadData(item("三顾", 1, 5, 10, 5, 5, 3));
    ASSERT_NE(pools_->getJiesuoBtn(), nullptr);
    // Sounds are compared with the count just before the tap, so earlier ones do not matter.
    const int sounds = support::buttonSounds();
    pools_->jiesuoTapped(nullptr, 0);
    EXPECT_EQ(support::buttonSounds(), sounds + 1);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"解锁条件:\n物品等级: 5->10\n智: 5->5"});
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

TEST_F(WKGemPoolsTest, OpeningTheSocketIsSentOnlyAfterTheConfirmation)
{
    ASSERT_NE(page_, nullptr);
    // The page runs the control's action, as a layout binds the value-changed event.
    engine::ControlSelector action = page_->onResolveCCBCCControlSelector(page_, "controlAction");
    ASSERT_NE(action, nullptr);
    // The page's action has to be attached before the dialog is accepted, because the request is
    // expected to go out through it.
    pools_->addTargetWithActionForControlEvents(page_, action, engine::kControlEventValueChanged);
    pools_->reloadData(item("三顾", 1, 10, 10, 5, 5, 3));
    pools_->jiesuoTapped(nullptr, 0);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{WKGemPools::kUnlockConfirm});
    EXPECT_TRUE(noRequestBeyond(0));
    // The reply is queued before accepting, so it is ready when the request is made.
    answer("addHole", "taken-off.xml");
    lastAlert()->acceptButtonTapped(nullptr);
    // The fixture's start-up requests are in the transport's count, so the unlock is the one after
    // them. The 801 in the expected command is the "storeid" written by `item`.
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 1));
    EXPECT_EQ(sent(), std::vector<std::string>{"equip!addHole?storeId=801&#addHole"});
}

}  // namespace
