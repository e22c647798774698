/*
 * Checks a switch that offers to lift an item's luck to 100 for gold. Each test hands the button a
 * dictionary holding the luck, and reloadData adds to it the missing gold, the luck with the
 * switch on and the luck in effect. buttonAction flips the switch, which swaps the luck in effect,
 * the stored flag and the two pictures. The state of the switch must survive a reload, and the
 * pictures must be replaced, not piled up.
 */
#include "equipFixture.h"

#include "core/XmlParser.h"
#include "items/WKGoldEnchantSwitchButton.h"

#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

class WKGoldEnchantSwitchButtonTest : public itemstest::EquipFixture {
protected:
    WKGoldEnchantSwitchButtonTest()
    {
        button_ = WKGoldEnchantSwitchButton::create();
        main_->addChild(button_);
    }
    // Takes the button out of the shared scene before button_ gives up its own reference.
    ~WKGoldEnchantSwitchButtonTest() override { button_->removeFromParent(); }

    // Builds the smallest data the button accepts. The number is stored as text, as it would be in
    // a parsed reply.
    static engine::Dictionary* luck(int magic)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(std::to_string(magic)), "magic");
        return data;
    }
    // The pictures on the button, as their paths, the luck picture (below) first.
    std::vector<std::string> pictures() const
    {
        // Follows the order of the button's children, and the tests compare whole vectors. A
        // leftover picture, a missing one or a changed child order therefore all make them fail.
        std::vector<std::string> found;
        for (engine::Node* child : button_->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Children with a negative tag are passed over, so sprites that are not the luck or
            // switch picture do not get into the result.
            if (!sprite || child->getTag() < 0) continue;
            for (const char* path : {WKGoldEnchantSwitchButton::kOnPicture, WKGoldEnchantSwitchButton::kOffPicture,
                                     "ui/ccbResources/wupin/wunpin_pic_xiaoji.png",
                                     "ui/ccbResources/wupin/wunpin_pic_zhongji.png",
                                     "ui/ccbResources/wupin/wunpin_pic_daji.png",
                                     "ui/ccbResources/wupin/wunpin_pic_dajidali.png"}) {
                if (shows(sprite, path)) found.push_back(path);
            }
        }
        return found;
    }

    engine::Ref<WKGoldEnchantSwitchButton> button_;
};

struct VipCase {
    const char* name;
    int vip;
    bool enabled;
};

// The two sides of the limit: level 2 is still refused, level 3 is the first that may press.
const VipCase kVipCases[] = {{"Vip2Disabled", 2, false}, {"Vip3Enabled", 3, true}};

void PrintTo(const VipCase& row, std::ostream* out) { *out << row.name; }

class WKGoldEnchantSwitchVipTest : public WKGoldEnchantSwitchButtonTest, public testing::WithParamInterface<VipCase> {};

TEST_P(WKGoldEnchantSwitchVipTest, OnlyPlayersAboveVip2CanPressIt)
{
    // Set before the reload, so the enabled state that is checked was worked out with this level.
    player_->setVip(GetParam().vip);
    button_->reloadData(luck(60));
    EXPECT_EQ(button_->isEnabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Vip, WKGoldEnchantSwitchVipTest, testing::ValuesIn(kVipCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LuckCase {
    const char* name;
    int magic;
    const char* picture;
};

// The rows pin the steps between the pictures: 94 is the last small one, 95 and 96 are medium, 98
// is big and 99 already shows the best.
const LuckCase kLuckCases[] = {
    {"Small94", 94, "ui/ccbResources/wupin/wunpin_pic_xiaoji.png"},
    {"Medium95", 95, "ui/ccbResources/wupin/wunpin_pic_zhongji.png"},
    {"Medium96", 96, "ui/ccbResources/wupin/wunpin_pic_zhongji.png"},
    {"Big98", 98, "ui/ccbResources/wupin/wunpin_pic_daji.png"},
    {"Best99", 99, "ui/ccbResources/wupin/wunpin_pic_dajidali.png"},
};

void PrintTo(const LuckCase& row, std::ostream* out) { *out << row.name; }

class WKGoldEnchantSwitchLuckTest : public WKGoldEnchantSwitchButtonTest, public testing::WithParamInterface<LuckCase> {};

TEST_P(WKGoldEnchantSwitchLuckTest, TheLuckPictureFollowsTheLuck)
{
    // A first reload puts a picture up, so the second has something to replace. Exactly one luck
    // picture may remain, next to the off picture.
    button_->reloadData(luck(60));
    button_->reloadData(luck(GetParam().magic));
    EXPECT_EQ(pictures(), (std::vector<std::string>{GetParam().picture, WKGoldEnchantSwitchButton::kOffPicture}));
}

INSTANTIATE_TEST_SUITE_P(Luck, WKGoldEnchantSwitchLuckTest, testing::ValuesIn(kLuckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Luck 0 lacks the full hundred, so the gold asked is 100.
TEST_F(WKGoldEnchantSwitchButtonTest, NoLuckShowsNoPictureUntilTheFirstTap)
{
    button_->reloadData(luck(0));
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(text(button_->getDictValue(), "gold"), "100");
}

// With luck 60 the gold is 100 - 60 = 40, and magic1 holds the luck that gold would buy, 60 + 40 =
// 100. Pressing moves magic_new from 60 to 100 and back. The gold stays 40 in both states, because
// it is the price and not the amount still missing.
TEST_F(WKGoldEnchantSwitchButtonTest, SwitchingOnAndOffMovesTheLuckInEffect)
{
    button_->reloadData(luck(60));
    EXPECT_EQ(text(button_->getDictValue(), "magic_new"), "60");
    EXPECT_EQ(text(button_->getDictValue(), "gold"), "40");
    EXPECT_EQ(text(button_->getDictValue(), "magic1"), "100");
    button_->buttonAction(nullptr, 0);
    EXPECT_EQ(text(button_->getDictValue(), "magic_new"), "100");
    EXPECT_EQ(text(button_->getDictValue(), "use_gold"), "1");
    EXPECT_EQ(text(button_->getDictValue(), "gold"), "40");
    EXPECT_EQ(button_->getStringValue()->getString(), "1");
    EXPECT_EQ(pictures(), (std::vector<std::string>{"ui/ccbResources/wupin/wunpin_pic_dajidali.png", WKGoldEnchantSwitchButton::kOnPicture}));
    button_->buttonAction(nullptr, 0);
    EXPECT_EQ(text(button_->getDictValue(), "magic_new"), "60");
    EXPECT_EQ(text(button_->getDictValue(), "use_gold"), "0");
    EXPECT_EQ(pictures(), (std::vector<std::string>{"ui/ccbResources/wupin/wunpin_pic_xiaoji.png", WKGoldEnchantSwitchButton::kOffPicture}));
}

// The new data has luck 95, yet the luck in effect stays 100 because the switch is still on. The
// picture follows the luck in effect, so it is the best one and not the medium one that 95 alone
// would give.
TEST_F(WKGoldEnchantSwitchButtonTest, AReloadWhileOnKeepsTheSwitchAndOnePictureOfEach)
{
    button_->reloadData(luck(60));
    button_->buttonAction(nullptr, 0);
    button_->reloadData(luck(95));
    EXPECT_EQ(text(button_->getDictValue(), "magic_new"), "100");
    EXPECT_EQ(text(button_->getDictValue(), "use_gold"), "1");
    EXPECT_EQ(pictures(), (std::vector<std::string>{"ui/ccbResources/wupin/wunpin_pic_dajidali.png", WKGoldEnchantSwitchButton::kOnPicture}));
}

// 100 - 130 would be -30; a surplus of luck costs nothing and must not turn into a negative price.
TEST_F(WKGoldEnchantSwitchButtonTest, GoldIsNeverBelowZero)
{
    button_->reloadData(luck(130));
    EXPECT_EQ(text(button_->getDictValue(), "gold"), "0");
}

TEST_F(WKGoldEnchantSwitchButtonTest, EachChangeSendsTheValueChangedEvent)
{
    support::EventCounter changes;
    button_->addTargetWithActionForControlEvents(
        &changes, engine::selector<engine::ControlSelector>(&support::EventCounter::changed),
        engine::kControlEventValueChanged);
    button_->reloadData(luck(60));
    button_->buttonAction(nullptr, 0);
    // One event comes from the reload and one from the press.
    EXPECT_EQ(changes.count, 2);
    // The counter is a local variable and the button lives on until the fixture is destroyed, so
    // the target has to be taken off before the counter goes out of scope.
    button_->removeTargetWithActionForControlEvents(
        &changes, engine::selector<engine::ControlSelector>(&support::EventCounter::changed),
        engine::kControlEventValueChanged);
}

}  // namespace

namespace {

// The gold asked is what the luck lacks to 100, never below 0 and held to an int.
struct GoldCase {
    const char* name;
    const char* magic;
    const char* gold;
};

// "Smallest" would need 100 + 2147483648 = 2147483748, which no longer fits an int and is held to
// 2147483647. "9999999999" reads as 1410065407, far above 100, so the gold is 0. "1e10" reads as 1
// and leaves 99.
const GoldCase kGoldCases[] = {
    {"Largest", "2147483647", "0"},
    {"Smallest", "-2147483648", "2147483647"},
    {"PastTheRangeReadsItsLow32Bits", "9999999999", "0"},
    {"ExponentReadsItsDigits", "1e10", "99"},
    {"MinusOne", "-1", "101"},
};

class WKGoldEnchantSwitchGoldTest : public WKGoldEnchantSwitchButtonTest,
                                    public testing::WithParamInterface<GoldCase> {};

TEST_P(WKGoldEnchantSwitchGoldTest, TheGoldIsTheLuckMissingToAHundred)
{
    XmlParser parser;
    // Goes through the real parser, unlike luck(), because the reading of odd number texts is part
    // of what is tested.
    ASSERT_TRUE(parser.parse(std::string("<results><magic>") + GetParam().magic + "</magic></results>"));
    button_->reloadData(parser.getDictionary());
    EXPECT_EQ(text(button_->getDictValue(), "gold"), GetParam().gold);
}

INSTANTIATE_TEST_SUITE_P(Limits, WKGoldEnchantSwitchGoldTest, testing::ValuesIn(kGoldCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
