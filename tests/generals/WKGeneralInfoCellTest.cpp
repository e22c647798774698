/*
 * Reads the general card from three layouts and checks what it does with a general, an item and a
 * trade technology. reloadControls writes its results into the row it is given, so the tests keep
 * that row and read the added keys from it, or look at the labels bound to them. A general's
 * attributes come from a table that the fixture puts into the shared player data before a card is
 * read. The last tests cover the selection, the children tagged 100 to 103: after a reload the
 * first showing waits a moment, so the order of reload, show and frame step matters.
 */
#include "generals/WKGeneralInfoCell.h"

#include "core/WKPlayerDataManager.h"
#include "app/loaderRegistration.h"
#include "framework/WKControlConfig.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "widgets/layoutNodes.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds a row as a reply would give it, with each value stored as a string; a key given twice
// keeps its later value.
engine::Dictionary* dictOf(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    engine::Dictionary* dict = engine::Dictionary::create();
    for (const auto& [key, value] : pairs) dict->setObject(engine::String::create(value), key);
    return dict;
}

std::string textOf(engine::Dictionary* dict, const char* key)
{
    auto* text = dict ? dynamic_cast<engine::String*>(dict->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string("<none>");
}

class WKGeneralInfoCellTest : public testing::Test {
protected:
    WKGeneralInfoCellTest() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/strip");
        registerLayoutLoaders();
        for (const char* name : {"general_card", "general_card_scheme2", "general_card_trade"}) {
            std::string json =
                support::readFile(support::Harness::fixtureRoot() + "generals/strip/" + name + ".json");
            EXPECT_TRUE(!json.empty() && layouts_.write(std::string("ui/") + name, json)) << name;
        }
        // The generals table as read from the generals file: "general" + id.
        engine::Dictionary* table = engine::Dictionary::create();
        table->setObject(dictOf({{"wujiangid", "7"}, {"wujiangming", "关羽"}, {"bingzhong", "骑兵"},
                                 {"bingzhongid", "2"}, {"tong", "95"}, {"yong", "97"}, {"zhi", "75"},
                                 {"tedian", "战鼓"}, {"zhanfa", "青龙"}, {"zhaomujiage", "5000"}, {"yanse", "4"}}),
                         "general7");
        table->setObject(dictOf({{"wujiangid", "8"}, {"wujiangming", "张飞"}, {"tedian", "长枪"}}), "general8");
        // The manager is shared by the tests, so each test hands it a new table. The specialty
        // tests add their own entry to it through getGeneralInfo.
        WKPlayerDataManager::sharedInstance()->setGeneralInfo(table);
    }

    // Returns null when the layout's root is not this class. Reading a second card makes card_
    // point to the new one, while the earlier card stays in the scene.
    WKGeneralInfoCell* readCard(const char* layout)
    {
        card_ = dynamic_cast<WKGeneralInfoCell*>(nodeFromCcb(layout));
        if (card_) harness_.scene()->addChild(card_);
        return card_.get();
    }

    // The bound label the layout names `name`.
    engine::LabelTTF* labelNamed(const std::string& name) const
    {
        // Looks at the direct children alone, and the first match decides: if it is not a label
        // the result is null, even if a later child has the same name.
        for (engine::Node* child : card_->getChildren()) {
            auto* config = dynamic_cast<WKControlConfig*>(child);
            if (config && config->getName() == name) return dynamic_cast<engine::LabelTTF*>(child);
        }
        return nullptr;
    }

    // The card must have a child with this tag, as the result of the lookup is used unchecked.
    bool visible(int tag) const { return card_->getChildByTag(tag)->isVisible(); }

    std::vector<bool> selectionShown() const
    {
        // The order is that of the expected vectors below: 100, 101, 102, 103.
        return {visible(100), visible(101), visible(102), visible(103)};
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    // Declared last and so released first, while the harness and its scene still exist.
    engine::Ref<WKGeneralInfoCell> card_;
};

// The same class is read from two layouts, and the scheme follows the layout: 0 for the first, 2
// for the second.
TEST_F(WKGeneralInfoCellTest, LayoutSchemeSetsTheCardsScheme)
{
    ASSERT_NE(readCard("general_card"), nullptr);
    EXPECT_EQ(card_->getScheme(), 0);
    ASSERT_NE(readCard("general_card_scheme2"), nullptr);
    EXPECT_EQ(card_->getScheme(), 2);
}

TEST_F(WKGeneralInfoCellTest, GeneralRowTakesTheTablesAttributesAndBecomesTheRoot)
{
    ASSERT_NE(readCard("general_card"), nullptr);
    // The two ids differ on purpose: the lookup uses id, finding "general7", and generalid is then
    // overwritten with the table's 7. A lookup by generalid would search for "general77", which
    // the table does not have.
    engine::Dictionary* row = dictOf({{"id", "7"}, {"generalid", "77"}});
    card_->reloadControls(row);

    EXPECT_EQ(textOf(row, "generalid"), "7");
    EXPECT_EQ(textOf(row, "wujiangming"), "关羽");
    EXPECT_EQ(textOf(row, "bingzhong"), "骑兵");
    EXPECT_EQ(textOf(row, "tong"), "95");
    EXPECT_EQ(textOf(row, "zhi"), "75");
    EXPECT_EQ(textOf(row, "zhaomujiage"), "5000");
    // Neither the row nor the table entry holds this key, so the card supplies the text itself.
    EXPECT_EQ(textOf(row, "renwujieshao"), "asdasds");
    // The table's 战鼓 is not copied as it stands but turned into the name of its icon.
    EXPECT_EQ(textOf(row, "tedian"), "wujiang_pic_xiaogu");
    EXPECT_EQ(card_->getRootDict(), row);
    auto* name = labelNamed("name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "关羽");
}

// There is no "general99" in the table, so nothing is added or replaced. Even the specialty 头盔
// stays as it is, although it would become an icon name for a known general.
TEST_F(WKGeneralInfoCellTest, UnknownGeneralLeavesTheRowUnchanged)
{
    ASSERT_NE(readCard("general_card"), nullptr);
    engine::Dictionary* unknown = dictOf({{"id", "99"}, {"generalid", "99"}, {"tedian", "头盔"}});
    card_->reloadControls(unknown);
    EXPECT_EQ(unknown->count(), 3u);
    EXPECT_EQ(textOf(unknown, "generalid"), "99");
    EXPECT_EQ(textOf(unknown, "tedian"), "头盔");
    EXPECT_EQ(textOf(unknown, "renwujieshao"), "<none>");
}

struct SpecialtyCase {
    const char* name;
    const char* specialty;
    const char* icon;
};

// Four specialties have an icon of their own; 长枪 stands for any other text, which falls back to
// the shield.
const SpecialtyCase kSpecialtyCases[] = {
    {"Helmet", "头盔", "wujiang_pic_xiaotoukui"}, {"Chariot", "战车", "wujiang_pic_xiaoche"},
    {"Drum", "战鼓", "wujiang_pic_xiaogu"},       {"Book", "兵书", "wujiang_pic_xiaoshu"},
    {"OtherIsTheShield", "长枪", "wujiang_pic_xiaodun"},
};

void PrintTo(const SpecialtyCase& row, std::ostream* out) { *out << row.name; }

class WKGeneralInfoCellSpecialtyTest : public WKGeneralInfoCellTest,
                                       public testing::WithParamInterface<SpecialtyCase> {};

TEST_P(WKGeneralInfoCellSpecialtyTest, SpecialtyBecomesItsIconName)
{
    // The entry must be in the table before the reload looks it up. The row below holds nothing
    // but the id, so the specialty can come only from here.
    WKPlayerDataManager::sharedInstance()->getGeneralInfo()->setObject(
        dictOf({{"wujiangid", "9"}, {"tedian", GetParam().specialty}}), "general9");
    ASSERT_NE(readCard("general_card"), nullptr);
    engine::Dictionary* row = dictOf({{"id", "9"}});
    card_->reloadControls(row);
    EXPECT_EQ(textOf(row, "tedian"), GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(Specialties, WKGeneralInfoCellSpecialtyTest, testing::ValuesIn(kSpecialtyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Item rows ---

struct ItemCase {
    const char* name;
    // With 1 the item counts as pieces: 玄铁 with num 3 becomes 玄铁碎片X3.
    const char* chip;
    const char* num;
    // Above 0 the row names a gem: num gives the stars and this the count, so num 2 with 5 gems
    // reads 2星宝石X5 and the item's own name is not used.
    const char* gems;
    const char* quality;
    // Three parts split by colons, the second being the currency and the third the amount. Without
    // the third part, as in "item:gold", neither new_price nor isgold is written.
    const char* price;
    // The line is 1 below 7200000 and 0 from that value on, so 7199999 and 7200000 test the two
    // sides of the limit; 0 and empty text count as below it.
    const char* time;
    const char* newName;
    // Quality 6 gives 非常稀有, 5 gives 稀有 and 4 gives 优质, while 3 and 1 both give 普通 in white.
    const char* newQuality;
    engine::Color3B colour;
    const char* newPrice;  // "<none>" when the row gets no price
    const char* isGold;
    const char* line;
};

// Counts above 10000 are cut to whole 万: 10001 becomes 1万 and 25999 becomes 2万, while 10000 itself
// is written out. Copper prices lose their remainder the same way, so 15000 reads 1万银币 and 25999
// reads 2万银币.
const ItemCase kItemCases[] = {
    {"ChipCountsPieces", "1", "3", "0", "6", "item:gold:30", "7199999", "玄铁碎片X3", "非常稀有", {232, 77, 172},
     "30金币", "1", "1"},
    {"GemsNameStarsAndCount", "0", "2", "5", "5", "item:copper:15000", "7200000", "2星宝石X5", "稀有",
     {221, 77, 91}, "1万银币", "0", "0"},
    {"TenThousandStaysWhole", "0", "10000", "0", "4", "item:copper:25999", "0", "10000玄铁", "优质", {80, 169, 226},
     "2万银币", "0", "1"},
    {"AboveTenThousandInWan", "0", "10001", "0", "3", "item:gold", "", "1万玄铁", "普通", {255, 255, 255}, "<none>",
     "<none>", "1"},
    {"WanRoundsDown", "0", "25999", "0", "1", "", "9000000", "2万玄铁", "普通", {255, 255, 255}, "<none>", "<none>",
     "0"},
};

void PrintTo(const ItemCase& row, std::ostream* out) { *out << row.name; }

class WKGeneralInfoCellItemTest : public WKGeneralInfoCellTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(WKGeneralInfoCellItemTest, ItemRowGetsNameQualityPriceAndLine)
{
    const ItemCase& c = GetParam();
    ASSERT_NE(readCard("general_card_scheme2"), nullptr);
    // itemquality is 1 in all cases while quality varies, so the expected quality name and colour
    // can follow only from quality.
    engine::Dictionary* row = dictOf({{"itemquality", "1"}, {"name", "玄铁"}, {"chip", c.chip}, {"num", c.num},
                                      {"baoshinum", c.gems}, {"quality", c.quality}, {"price", c.price},
                                      {"time", c.time}});
    card_->reloadControls(row);
    EXPECT_EQ(textOf(row, "new_name"), c.newName);
    EXPECT_EQ(textOf(row, "new_quality"), c.newQuality);
    auto* label = dynamic_cast<engine::LabelTTF*>(card_->getChildByTag(118));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), c.colour);
    EXPECT_EQ(textOf(row, "new_price"), c.newPrice);
    EXPECT_EQ(textOf(row, "isgold"), c.isGold);
    EXPECT_EQ(textOf(row, "line"), c.line);
    // The label shows the composed name, so new_name has to be written before the labels are
    // filled.
    auto* shown = labelNamed("itemName");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), c.newName);
}

INSTANTIATE_TEST_SUITE_P(Items, WKGeneralInfoCellItemTest, testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Trade technologies ---

struct TradeCase {
    const char* name;
    // The first digit is the kind and the second the level: 13 is kind 1 at level 3, shown as 哄抬卖价
    // Lv.3.
    const char* tech;
    const char* pic;
    const char* techName;
};

// The picture is the kind's digit even when the kind is unknown: 71 still gets picture 7, while
// its name is stored as empty text instead of being left out.
const TradeCase kTradeCases[] = {
    {"RaisedPrices", "13", "1", "哄抬卖价 Lv.3"}, {"OverseasTrade", "21", "2", "海外贸易 Lv.1"},
    {"Monopoly", "35", "3", "垄断经营 Lv.5"},     {"Success", "42", "4", "成功 Lv.2"},
    {"CriticalHit", "59", "5", "暴击 Lv.9"},      {"UnknownKindHasNoName", "71", "7", ""},
};

void PrintTo(const TradeCase& row, std::ostream* out) { *out << row.name; }

class WKGeneralInfoCellTradeTest : public WKGeneralInfoCellTest, public testing::WithParamInterface<TradeCase> {};

TEST_P(WKGeneralInfoCellTradeTest, TradeTechnologyGetsPictureAndName)
{
    ASSERT_NE(readCard("general_card_trade"), nullptr);
    // Made visible beforehand so that the last check proves the reload hides it, whatever state
    // the layout gave it.
    card_->getChildByTag(100)->setVisible(true);
    engine::Dictionary* row = dictOf({{"tech", GetParam().tech}});
    card_->reloadControls(row);
    EXPECT_EQ(textOf(row, "tech_pic"), GetParam().pic);
    EXPECT_EQ(textOf(row, "tech_name"), GetParam().techName);
    EXPECT_FALSE(visible(100));
}

INSTANTIATE_TEST_SUITE_P(Kinds, WKGeneralInfoCellTradeTest, testing::ValuesIn(kTradeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Selection ---

TEST_F(WKGeneralInfoCellTest, FirstShowAfterAReloadWaitsAMomentAndASecondActsAtOnce)
{
    ASSERT_NE(readCard("general_card"), nullptr);
    engine::Dictionary* row = dictOf({{"id", "7"}, {"online", "0"}});
    // Whether the general is online is taken from this value when the selection is shown, so it is
    // set before showSelect.
    card_->setDictValue(row);
    card_->reloadControls(row);

    card_->showSelect();
    EXPECT_EQ(selectionShown(), (std::vector<bool>{false, false, false, false}));
    // The state changes at once although the marks are still hidden; they follow with the next
    // frame.
    EXPECT_TRUE(card_->isSelectShown());
    harness_.stepFrame();
    EXPECT_EQ(selectionShown(), (std::vector<bool>{true, true, false, true}));

    // Hiding does not wait: the marks are gone without a frame step.
    card_->hideSelect();
    EXPECT_EQ(selectionShown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(card_->isSelectShown());
    card_->showSelect();
    harness_.stepFrame();
    // Hidden by hand so that the next showSelect has something to restore. No frame is stepped
    // after it, so a delayed showing would fail the check.
    card_->getChildByTag(100)->setVisible(false);
    // Shown since the last reload: the next showing comes at once.
    card_->showSelect();
    EXPECT_TRUE(visible(100));
}

TEST_F(WKGeneralInfoCellTest, HidingBeforeTheMomentPassesKeepsTheCardUnmarked)
{
    ASSERT_NE(readCard("general_card"), nullptr);
    // No dictionary value is set here, yet a showing would still turn on 100 and 103, so the check
    // below would notice a showing that was not cancelled.
    card_->reloadControls(dictOf({{"id", "7"}}));
    card_->showSelect();
    card_->hideSelect();
    // Lets the moment pass in which the showing asked for before the hide would have taken effect.
    harness_.stepFrame();
    EXPECT_EQ(selectionShown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(card_->isSelectShown());
}

struct OnlineCase {
    const char* name;
    const char* layout;
    // Empty text differs from null: the value is then set but has no "online" key, which counts as
    // offline.
    const char* online;  // null: no dictionary value
    std::vector<bool> shown;  // 100, 101, 102, 103
};

// 100 and 103 are shown in all five cases. Of the two buttons, 101 stands for offline and 102 for
// online; scheme 2 shows 101 for an online general as well, and without a value neither appears.
const OnlineCase kOnlineCases[] = {
    {"OfflineShowsTheFirstButton", "general_card", "0", {true, true, false, true}},
    {"OnlineShowsTheSecondButton", "general_card", "1", {true, false, true, true}},
    {"MissingOnlineCountsAsOffline", "general_card", "", {true, true, false, true}},
    {"NoValueShowsNeitherButton", "general_card", nullptr, {true, false, false, true}},
    {"SchemeTwoOnlineShowsBoth", "general_card_scheme2", "1", {true, true, true, true}},
};

void PrintTo(const OnlineCase& row, std::ostream* out) { *out << row.name; }

class WKGeneralInfoCellOnlineTest : public WKGeneralInfoCellTest, public testing::WithParamInterface<OnlineCase> {};

TEST_P(WKGeneralInfoCellOnlineTest, ShownButtonsFollowOnlineAndScheme)
{
    const OnlineCase& c = GetParam();
    ASSERT_NE(readCard(c.layout), nullptr);
    engine::Dictionary* row = dictOf({{"id", "8"}});
    // The null test must come first, as the second part reads the text's first character.
    if (c.online && *c.online) row->setObject(engine::String::create(c.online), "online");
    if (c.online) card_->setDictValue(row);
    card_->reloadControls(row);
    card_->showSelect();
    // The reload makes the first showing wait, so without this step the four children would still
    // be hidden.
    harness_.stepFrame();
    EXPECT_EQ(selectionShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, WKGeneralInfoCellOnlineTest, testing::ValuesIn(kOnlineCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
