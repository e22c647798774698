/*
 * Exercises a text label that turns server data into display text and colour. A reload with a
 * dictionary first checks the show conditions, finds the value by key in the reply or the player
 * record, and then applies the scheme, the replacement table, the zero-fraction and limit rules
 * and the format, in which '&' marks a place to fill. Reloads with a number, a string or an array
 * skip the lookup and fill the format directly. Most rules are covered by tables of rows run
 * through one test body, while the single tests cover fallbacks, the range bar, the tap button and
 * the layout loader that feeds the same setters.
 */
#include "widgets/WKValueLabel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/textHelpers.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "widgets/WKValueLabelLoader.h"
#include "widgets/widgetTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Color3B;

// The colour of a label that nothing has tinted; rows that expect it state that their scheme
// leaves the colour alone.
const Color3B kWhite(255, 255, 255);

using widgetstest::dictFromJson;

engine::Array* keyList(const char* text)
{
    return componentsOfString(text, ",");
}

// --- Data schemes: each a reply, the key shown, and the text and colour it gives ---

struct SchemeCase {
    const char* name;
    int scheme;
    // A dot steps into a nested dictionary, as in "merchandise.equiptype".
    const char* key;
    const char* reply;
    const char* text;
    Color3B color;
};

// Must stay in the namespace of SchemeCase, where GoogleTest looks it up to describe a failing
// row.
void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

// In scheme 27 the first character picks the skill and the next one is the level, so "23" gives
// 海外贸易 Lv.3. Scheme 29 adds an offset for the stage: 老兵 turns 7 into 17 and 神启 turns 3 into 203,
// while the largest int is held there instead of wrapping round. Scheme 28 tints by level plus
// two, so level 2 gets the colour that quality 4 has in scheme 7. For 棱彩石 in scheme 4 the colour
// comes from equiplevel 9, not from quality 2.
const SchemeCase kSchemeCases[] = {
    {"Scheme4ChipOfANamedItemLosesItsBookMarks", 4, "name", R"({"name":"《青龙刀》","chip":"1","quality":"5"})",
     "青龙刀碎片", {221, 77, 91}},
    {"Scheme4PrismStoneTakesItsGemLevelColour", 4, "name", R"({"name":"棱彩石","equiplevel":"9","quality":"2"})",
     "棱彩石", {241, 160, 15}},
    {"Scheme4ChipOnlyForNameKeys", 4, "desc", R"({"desc":"《注》","chip":"1","quality":"3"})", "注",
     {97, 211, 135}},
    {"Scheme5EquipmentTypeName", 5, "equiptype", R"({"equiptype":"3"})", "战法攻击", {232, 119, 44}},
    {"Scheme5UnknownTypeStays", 5, "equiptype", R"({"equiptype":"9"})", "9", {128, 181, 96}},
    {"Scheme6EquipmentTypeInitial", 6, "equiptype", R"({"equiptype":"6"})", "智", {186, 217, 117}},
    {"Scheme7MerchandiseChip", 7, "merchandise.merchandisename",
     R"({"merchandise":{"merchandisename":"玉佩","chip":"1","merchandisequality":"4"}})", "玉佩碎片",
     {241, 160, 15}},
    {"Scheme13QualityGrade", 13, "name", R"({"name":"赵云","quality":"4"})", "赵云", {233, 134, 47}},
    {"Scheme17MerchandiseTypeName", 17, "merchandise.equiptype", R"({"merchandise":{"equiptype":"2"}})",
     "普通防御力", {232, 119, 44}},
    {"Scheme18GeneralQuality", 18, "generaldto.name", R"({"generaldto":{"name":"关羽","generalquality":"6"}})",
     "关羽", {232, 77, 172}},
    {"Scheme27TradeSkillWithLevel", 27, "skill", R"({"skill":"23"})", "海外贸易 Lv.3", kWhite},
    {"Scheme27WholeSecondCharacter", 27, "skill", R"({"skill":"5五"})", "暴击 Lv.五", kWhite},
    {"Scheme27OneCharacterEndsAfterLv", 27, "skill", R"({"skill":"1"})", "哄抬卖价 Lv.", kWhite},
    {"Scheme27UnknownSkillIsEmpty", 27, "skill", R"({"skill":"93"})", "", kWhite},
    {"Scheme28LevelPlusTwo", 28, "name", R"({"name":"铁","level":"2"})", "铁", {241, 160, 15}},
    {"Scheme28MissingLevelReadsZero", 28, "name", R"({"name":"铁"})", "铁", {80, 169, 226}},
    {"Scheme28TopLevelStaysInRange", 28, "name", R"({"name":"铁","level":"2147483647"})", "铁", {185, 185, 185}},
    {"Scheme29StageOffset", 29, "equiplevel", R"({"equipstagename":"老兵","equiplevel":"7"})", "17", kWhite},
    {"Scheme29LastStage", 29, "equiplevel", R"({"equipstagename":"神启","equiplevel":"3"})", "203", kWhite},
    {"Scheme29LastStageOfTheTopLevelIsHeldAtTheLimit", 29, "equiplevel",
     R"({"equipstagename":"神启","equiplevel":"2147483647"})", "2147483647", kWhite},
    {"Scheme29UnknownStageKeepsValue", 29, "equiplevel", R"({"equipstagename":"路人","equiplevel":"7"})", "7",
     kWhite},
    {"Scheme30TokenPercent", 30, "name", R"({"name":"令","tokenid":"3","effect":"20"})", "当前迁移CD减少20%",
     kWhite},
    {"Scheme30TokenEffectAsText", 30, "name", R"({"name":"令","tokenid":"5","effect":"1.5"})",
     "减少目标超过60万的威望的1.5%", kWhite},
    {"Scheme30UnknownTokenKeepsValue", 30, "name", R"({"name":"令","tokenid":"8","effect":"1"})", "令", kWhite},
    {"Scheme31TrainingLevel", 31, "name", R"({"name":"x","trainposlevel":"3"})", "白金", {241, 160, 15}},
    {"Scheme31AboveFourIsSupreme", 31, "name", R"({"name":"x","trainposlevel":"7"})", "至尊", {185, 185, 185}},
    {"Scheme32TreasureQuality", 32, "name", R"({"name":"鼎","playerarchinfo":{"treasurequality":"5"}})", "鼎",
     {221, 77, 91}},
    {"Scheme32WithoutArchiveKeepsColour", 32, "name", R"({"name":"鼎"})", "鼎", kWhite},
    {"Scheme33ColourCode", 33, "name", R"({"name":"x","yanse":"2"})", "x", {80, 169, 226}},
    {"Scheme33OtherCode", 33, "name", R"({"name":"x","yanse":"9"})", "x", {234, 218, 172}},
    {"Scheme8IsNoDataScheme", 8, "name", R"({"name":"x","quality":"5"})", "x", kWhite},
};

class WKValueLabelSchemeTest : public testing::TestWithParam<SchemeCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKValueLabelSchemeTest, SchemeRewritesAndTintsTheValue)
{
    const SchemeCase& row = GetParam();
    WKValueLabel* label = WKValueLabel::create();
    ASSERT_NE(label, nullptr);
    label->setScheme(row.scheme);
    // The bare "&" adds no text of its own, but a format has to be present: without one the raw
    // value is shown and the scheme's rewriting is lost.
    label->setFormat(engine::String::create("&"));
    label->setKey(row.key);
    // Scheme, format and key must all be set by now, since the reload is the step that combines
    // them.
    label->reloadData(dictFromJson(row.reply));
    EXPECT_EQ(label->getString(), row.text);
    EXPECT_EQ(label->getColor(), row.color);
}

INSTANTIATE_TEST_SUITE_P(Schemes, WKValueLabelSchemeTest, testing::ValuesIn(kSchemeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Format, replacement, dot and limit rules for one key ---

struct FormatCase {
    const char* name;
    const char* format;    // null: none
    const char* replaces;  // the layout table syntax, or null
    // Nonzero keeps a fraction of zeros, so "12.0" stays "12.0" instead of becoming "12".
    int haveDot;
    // 1 shortens values from ten thousand up; 0 and 2 leave them in full.
    int limit;
    const char* value;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

// The limit cuts and does not round: 123456 / 10000 gives 12万. A replacement table listed for the
// key blanks a text it does not contain, so "3" against "1:一" ends empty, while a table for
// another key has no effect. The zero-fraction rule needs a real number, so "3.0.0" is kept, and
// it is skipped when there is no format. A value containing "null" anywhere becomes a single
// space, which differs from the empty string of an unlisted replacement.
const FormatCase kFormatCases[] = {
    {"RawValueWithoutFormat", nullptr, nullptr, 0, 0, "12.0", "12.0"},
    {"FormatFillsItsFirstPlace", "等级:&级", nullptr, 0, 0, "5", "等级:5级"},
    {"SecondPlaceOfOneKeyStays", "&/&", nullptr, 0, 0, "3", "3/&"},
    {"CaretBecomesALineBreak", "&^次", nullptr, 0, 0, "5", "5\n次"},
    {"FormatWithoutPlaceShowsAsWritten", "固定", nullptr, 0, 0, "5", "固定"},
    {"ZeroFractionDropped", "&", nullptr, 0, 0, "12.0", "12"},
    {"TwoZeroFractionDropped", "&", nullptr, 0, 0, "1.00", "1"},
    {"RealFractionKept", "&", nullptr, 0, 0, "2.05", "2.05"},
    {"ZeroFractionInsideTextDropped", "共&万", nullptr, 0, 0, "3.0", "共3万"},
    {"DotsOfNoNumberKept", "&", nullptr, 0, 0, "3.0.0", "3.0.0"},
    {"HaveDotKeepsZeroFraction", "&", nullptr, 1, 0, "12.0", "12.0"},
    {"ReplacesMapsAListedText", "&", "v=1:一,2:二", 0, 0, "1", "一"},
    {"ReplacesBlanksAnUnlistedText", "&", "v=1:一", 0, 0, "3", ""},
    {"ReplacesOfAnotherKeyLeaveTheText", "&", "w=3:三", 0, 0, "3", "3"},
    {"LimitAbbreviatesTenThousands", "&", nullptr, 0, 1, "123456", "12万"},
    {"LimitLeaves9999", "&", nullptr, 0, 1, "9999", "9999"},
    {"LimitDropsWhatFollowsTheNumber", nullptr, nullptr, 0, 1, "20000银", "2万"},
    {"LimitTwoNeverAbbreviates", "&", nullptr, 0, 2, "123456", "123456"},
    {"ValueHoldingNullIsBlank", "&", nullptr, 0, 0, "张null", " "},
    {"RawValueHoldingNullIsBlank", nullptr, nullptr, 0, 0, "null", " "},
};

class WKValueLabelFormatTest : public testing::TestWithParam<FormatCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKValueLabelFormatTest, OneKeyShowsItsValueByTheRules)
{
    const FormatCase& row = GetParam();
    WKValueLabel* label = WKValueLabel::create();
    // A null format is left unset instead of being passed as an empty one, so that these rows take
    // the raw-value path.
    if (row.format) label->setFormat(engine::String::create(row.format));
    if (row.replaces) {
        label->setReplaces(engine::Dictionary::create());
        // Through the loader's syntax, as layouts give it.
        engine::Ref<WKValueLabelLoader> loader(WKValueLabelLoader::loader());
        loader->onHandlePropTypeString(label, nullptr, "replaces", row.replaces, nullptr);
    }
    label->setHaveDot(row.haveDot);
    label->setLimit(row.limit);
    label->setKey("v");
    engine::Dictionary* data = engine::Dictionary::create();
    // The value goes in as a string object, so a text such as "12.0" reaches the label exactly as
    // the row writes it.
    data->setObject(engine::String::create(row.value), "v");
    label->reloadData(data);
    EXPECT_EQ(label->getString(), row.text);
}

INSTANTIATE_TEST_SUITE_P(Rules, WKValueLabelFormatTest, testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The pipeline's other paths ---

class WKValueLabelTest : public testing::Test {
protected:
    WKValueLabelTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("widgets"); }

    WKValueLabel* labelWithFormat(const char* format)
    {
        WKValueLabel* label = WKValueLabel::create();
        label->setFormat(engine::String::create(format));
        return label;
    }

    support::Harness harness_;
};

TEST_F(WKValueLabelTest, NewLabelAndNewKeyShowABlank)
{
    WKValueLabel* label = WKValueLabel::create();
    ASSERT_NE(label, nullptr);
    // The blank is one space, not an empty string; the tests below rely on that difference.
    EXPECT_EQ(label->getString(), " ");
    EXPECT_EQ(label->getFontName(), "Helvetica");
    EXPECT_EQ(label->getFontSize(), 20);
    label->reloadData("已");
    label->setKey("level");
    EXPECT_EQ(label->getString(), " ");
}

TEST_F(WKValueLabelTest, MissingValueFallsBackToThePlayerRecord)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setDict(dictFromJson(R"({"player":{"nation":"蜀"}})"));
    WKValueLabel* label = labelWithFormat("国家:&");
    label->setKey("nation");
    // An empty value is treated like an absent one, so the player record supplies 蜀 and the format
    // still applies.
    label->reloadData(dictFromJson(R"({"nation":""})"));
    EXPECT_EQ(label->getString(), "国家:蜀");
    label->setKey("level");
    label->reloadData(dictFromJson(R"({"other":"1"})"));
    // With the value missing in both places the whole text is a blank; the fixed part of the
    // format is not shown on its own.
    EXPECT_EQ(label->getString(), " ");
}

TEST_F(WKValueLabelTest, NullDataShowsABlankEvenWhenThePlayerRecordHasTheValue)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setDict(dictFromJson(R"({"player":{"nation":"蜀"}})"));
    WKValueLabel* label = labelWithFormat("&");
    label->setKey("nation");
    // The cast picks the dictionary overload, since a bare nullptr would fit several. Null data
    // ends the reload before the player record is consulted, unlike a dictionary that merely lacks
    // the key.
    label->reloadData(static_cast<engine::Dictionary*>(nullptr));
    EXPECT_EQ(label->getString(), " ");
}

TEST_F(WKValueLabelTest, KeysFillThePlacesInOrder)
{
    WKValueLabel* label = labelWithFormat("&/&");
    label->setKeys(keyList("a,b"));
    label->reloadData(dictFromJson(R"({"a":"3","b":"10"})"));
    EXPECT_EQ(label->getString(), "3/10");
    label->reloadData(dictFromJson(R"({"a":"3","b":""})"));
    // One missing value blanks the entire label, so a half-filled "3/" never appears here.
    EXPECT_EQ(label->getString(), " ");
}

TEST_F(WKValueLabelTest, KeysGoThroughTheirSchemeReplacementAndDotRule)
{
    WKValueLabel* label = labelWithFormat("&:&");
    label->setScheme(5);
    engine::Ref<WKValueLabelLoader> loader(WKValueLabelLoader::loader());
    // The table lists "1.0" with its fraction, so replacement has to come before the zero-fraction
    // rule. If "1.0" were cut to "1" first, it would match no entry and the second place would end
    // up blank.
    loader->onHandlePropTypeString(label, nullptr, "replaces", "rate=1.0:满", nullptr);
    label->setKeys(keyList("equiptype,rate"));
    label->reloadData(dictFromJson(R"({"equiptype":"2","rate":"1.0"})"));
    EXPECT_EQ(label->getString(), "普通防御:满");
    // The tint comes from the first key, equiptype 2; the second key has no colour in scheme 5 and
    // leaves it standing.
    EXPECT_EQ(label->getColor(), Color3B(128, 181, 96));
}

TEST_F(WKValueLabelTest, KeysWithoutAFormatShowABlank)
{
    WKValueLabel* label = WKValueLabel::create();
    label->setKeys(keyList("a"));
    label->reloadData(dictFromJson(R"({"a":"3"})"));
    // Several keys cannot be shown without places to put them, whereas a single key would fall
    // back to its raw value.
    EXPECT_EQ(label->getString(), " ");
}

TEST_F(WKValueLabelTest, ReplaceFormatChoosesTheFormatAndKeepsTheLastChoice)
{
    WKValueLabel* label = WKValueLabel::create();
    engine::Ref<WKValueLabelLoader> loader(WKValueLabelLoader::loader());
    // Reads as: look at "state" in the reply, and use the first format for 1 and the second for 0.
    loader->onHandlePropTypeString(label, nullptr, "replace format", "state=1:已开启&,0:未开启&", nullptr);
    label->setKey("name");
    label->reloadData(dictFromJson(R"({"name":"城门","state":"0"})"));
    EXPECT_EQ(label->getString(), "未开启城门");
    label->reloadData(dictFromJson(R"({"name":"城门","state":"7"})"));
    // State 7 matches no rule. The format chosen by the previous reload was stored in the label,
    // so it is used again.
    EXPECT_EQ(label->getString(), "未开启城门");
    ASSERT_NE(label->getFormat(), nullptr);
    EXPECT_EQ(label->getFormat()->getString(), "未开启&");
}

TEST_F(WKValueLabelTest, ReplaceFormatWithoutAMatchAndNoFormatShowsTheRawValue)
{
    WKValueLabel* label = WKValueLabel::create();
    label->setScheme(4);
    engine::Ref<WKValueLabelLoader> loader(WKValueLabelLoader::loader());
    loader->onHandlePropTypeString(label, nullptr, "replace format", "state=1:开&", nullptr);
    label->setKey("name");
    // State 2 matches no rule and no format was ever set, so the book marks that scheme 4 would
    // strip remain in the text.
    label->reloadData(dictFromJson(R"({"name":"《书》","state":"2","quality":"3"})"));
    EXPECT_EQ(label->getString(), "《书》");
    EXPECT_EQ(label->getColor(), Color3B(97, 211, 135));  // the scheme step ran before the rule
}

TEST_F(WKValueLabelTest, NoFormatShowsTheRawValueWithoutSchemeColour)
{
    WKValueLabel* label = WKValueLabel::create();
    label->setScheme(13);
    label->setKey("name");
    label->reloadData(dictFromJson(R"({"name":"赵云","quality":"4"})"));
    EXPECT_EQ(label->getString(), "赵云");
    // With neither a format nor a format rule the scheme step is not reached, so quality 4 gives
    // no tint. The mere presence of a rule, as in the test above, is enough to change that.
    EXPECT_EQ(label->getColor(), kWhite);
}

TEST_F(WKValueLabelTest, HiddenLabelKeepsItsTextAndColour)
{
    WKValueLabel* label = labelWithFormat("&");
    label->setShowWhenConditionsFromString("open=1");
    label->setKey("v");
    label->reloadData(dictFromJson(R"({"open":"1","v":"甲"})"));
    EXPECT_EQ(label->getString(), "甲");
    // The failed condition hides the label and stops the reload before the text is touched, so the
    // old 甲 remains rather than 乙.
    label->reloadData(dictFromJson(R"({"open":"0","v":"乙"})"));
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getString(), "甲");
}

TEST_F(WKValueLabelTest, DirectFormsFillTheFormatWithoutRules)
{
    WKValueLabel* label = labelWithFormat("第&关^共&关");
    label->setLimit(1);
    label->reloadData(3);
    // One value fills only the first place and the second '&' stays visible. Filling starts again
    // from the stored format on each call, so the next value does not pile up on this text.
    EXPECT_EQ(label->getString(), "第3关\n共&关");
    label->reloadData(2.5f);
    // The float is written with six decimals, and the zero-fraction rule does not trim it.
    EXPECT_EQ(label->getString(), "第2.500000关\n共&关");
    label->reloadData(componentsOfString("4,9", ","));
    EXPECT_EQ(label->getString(), "第4关\n共9关");
    // Null text is ignored, so the result of the array reload stays.
    label->reloadData(static_cast<const char*>(nullptr));
    EXPECT_EQ(label->getString(), "第4关\n共9关");
}

// These overloads need a format to fill. Unlike a dictionary reload, they neither show the raw
// value nor blank the label when there is none.
TEST_F(WKValueLabelTest, DirectFormsWithoutAFormatChangeNothing)
{
    WKValueLabel* label = WKValueLabel::create("军功", "Helvetica", 18);
    label->reloadData(7);
    label->reloadData(1.5f);
    label->reloadData("x");
    label->reloadData(componentsOfString("4,9", ","));
    EXPECT_EQ(label->getString(), "军功");
}

TEST_F(WKValueLabelTest, TextThatDoesNotRenderIsHalvedBetweenCharacters)
{
    WKValueLabel* label = WKValueLabel::create();
    // Cutting bytes in half would leave a broken first character and end empty.
    label->setString("你你\xff\xff");
    EXPECT_EQ(label->getString(), "你");
    // These are continuation bytes with no start of a character among them, so the shortening has
    // nowhere to stop and must end cleanly at the empty string.
    label->setString("\x80\x80\x80");
    EXPECT_EQ(label->getString(), "");
}

struct RangeCase {
    const char* name;
    const char* value;
    float width;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class WKValueLabelRangeTest : public testing::TestWithParam<RangeCase> {
protected:
    WKValueLabelRangeTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("widgets"); }
    support::Harness harness_;
};

// The label is 200 wide with a range of 1000: 250 / 1000 * 200 = 50, and 5000 is held at the full
// 200.
const RangeCase kRangeCases[] = {
    {"QuarterOfTheRange", "250", 50},
    {"PastTheRangeIsCapped", "5000", 200},
};

TEST_P(WKValueLabelRangeTest, BarIsRightAlignedAndAsWideAsTheShare)
{
    // The width is fixed at 200, so the expected shares do not depend on the text. The height of 0
    // leaves it to the font, giving the 25 whose half is the bar's y of 12.5.
    WKValueLabel* label = WKValueLabel::create(" ", "Helvetica", 20, engine::Size(200, 0), engine::TextAlignment::Left);
    // The range goes in first because setting the text is what builds the bar, and without a range
    // it builds none.
    label->setRange(1000);
    label->setString(GetParam().value);
    auto* bar = dynamic_cast<engine::Sprite*>(label->getChildByTag(WKValueLabel::kRangeBarTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getZOrder(), -1);
    EXPECT_EQ(bar->getTextureRect(), engine::Rect(0, 0, GetParam().width, 28));
    EXPECT_EQ(bar->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(bar->getPosition(), engine::Point(200, 12.5f));
}

INSTANTIATE_TEST_SUITE_P(Values, WKValueLabelRangeTest, testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKValueLabelTest, ValueBelowOneKeepsThePreviousBar)
{
    WKValueLabel* label = WKValueLabel::create(" ", "Helvetica", 20, engine::Size(200, 0), engine::TextAlignment::Left);
    label->setString("500");
    EXPECT_EQ(label->getChildByTag(WKValueLabel::kRangeBarTag), nullptr);  // no range, no bar
    label->setRange(1000);
    label->setString("500");
    label->setString("0");
    auto* bar = dynamic_cast<engine::Sprite*>(label->getChildByTag(WKValueLabel::kRangeBarTag));
    ASSERT_NE(bar, nullptr);
    // 500 / 1000 * 200 = 100, and the "0" that followed left this width untouched.
    EXPECT_EQ(bar->getTextureRect(), engine::Rect(0, 0, 100, 28));
}

// A tap target that counts what reaches it.
class TapTarget : public engine::Object {
public:
    static TapTarget* create()
    {
        auto* target = new TapTarget();
        target->autorelease();
        return target;
    }
    void onTap(engine::Object* sender, unsigned event)
    {
        senders.push_back(sender);
        events.push_back(event);
    }
    // Plain pointers for comparing identity; they keep no sender alive.
    std::vector<engine::Object*> senders;
    std::vector<unsigned> events;
};

TEST_F(WKValueLabelTest, TapButtonCallsTheHandlerAndFollowsTheLabelSize)
{
    WKValueLabel* label = WKValueLabel::create("银两", "Helvetica", 20);
    // The label holds its target weakly, so the test must own a reference for as long as taps are
    // expected.
    engine::Ref<TapTarget> target(TapTarget::create());
    label->setTouchHandle(target, nullptr);
    // Without a selector no button is added, so a label with nothing to call does not gain a tap
    // area.
    EXPECT_EQ(label->getChildByTag(WKValueLabel::kTapButtonTag), nullptr);

    label->setTouchHandle(target, engine::selector<engine::ControlSelector>(&TapTarget::onTap));
    auto* button = dynamic_cast<engine::ControlButton*>(label->getChildByTag(WKValueLabel::kTapButtonTag));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(40, 25));
    label->setContentSize(engine::Size(120, 30));
    // The button copies the label's size when it is made and must be resized along with it later,
    // or the tap area would no longer cover the label.
    EXPECT_EQ(button->getContentSize(), engine::Size(120, 30));

    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ASSERT_EQ(target->senders.size(), 1u);
    // The handler receives the inner button as sender, not the label; a handler that needs the
    // label has to get to it from there.
    EXPECT_EQ(target->senders[0], button);
    EXPECT_EQ(target->events[0], engine::kControlEventTouchUpInside);
}

TEST_F(WKValueLabelTest, TapAfterTheTargetHasGoneCallsNothing)
{
    WKValueLabel* label = WKValueLabel::create("银两", "Helvetica", 20);
    label->retain();
    {
        TapTarget* target = TapTarget::create();
        label->setTouchHandle(target, engine::selector<engine::ControlSelector>(&TapTarget::onTap));
        // The target has only its autorelease reference and is destroyed here, while the label
        // survives through the retain above.
        harness_.drain();
    }
    auto* button = dynamic_cast<engine::ControlButton*>(label->getChildByTag(WKValueLabel::kTapButtonTag));
    ASSERT_NE(button, nullptr);
    // The button outlives the target, so the tap still arrives and has to be dropped on the way to
    // the handler.
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(label->getTarget(), nullptr);
    label->release();
}

// --- Loader ---

class WKValueLabelLoaderTest : public testing::Test {
protected:
    // harness_ is declared before layouts_ and is therefore built first and destroyed last, which
    // the reference passed here depends on.
    WKValueLabelLoaderTest() : layouts_(harness_)
    {
        library_->registerDefaultNodeLoaders();
        library_->registerNodeLoader("WKValueLabel", WKValueLabelLoader::loader());
    }

    // Copies the named fixture into the layout store under the same name and reads it back as a
    // node tree. The result can be null, so callers check it before use.
    engine::Node* read(const std::string& fixture)
    {
        std::string text = support::readFile(support::Harness::fixtureRoot() + "widgets/" + fixture + ".json");
        // ASSERT_TRUE cannot be used here, because it returns without a value and this method
        // returns a node.
        EXPECT_TRUE(layouts_.write(fixture, text));
        engine::LayoutReader reader(library_);
        return reader.readNodeGraphFromFile(fixture);
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::Ref<engine::NodeLoaderLibrary> library_{engine::NodeLoaderLibrary::library()};
};

TEST_F(WKValueLabelLoaderTest, LayoutPropertiesReachTheLabelAndItsBindingPart)
{
    // Set before the read, because the loader turns the capacity named in the layout into a number
    // while loading; the 5000 comes back as the range below.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setMaxCopper(5000);
    engine::Node* root = read("value-labels");
    ASSERT_NE(root, nullptr);

    auto* copper = dynamic_cast<WKValueLabel*>(root->getChildByTag(1));
    ASSERT_NE(copper, nullptr);
    EXPECT_EQ(copper->getFontSize(), 18);
    // The cast names the base class whose getName is meant.
    EXPECT_EQ(static_cast<WKControlConfig*>(copper)->getName(), "copper");
    EXPECT_EQ(copper->getKey(), "player.copper");
    ASSERT_NE(copper->getFormat(), nullptr);
    EXPECT_EQ(copper->getFormat()->getString(), "银两:&");
    ASSERT_NE(copper->getReplaces(), nullptr);
    // The dotted key is one entry name in this table; it is not split into steps as it is when
    // looking up a value.
    engine::Dictionary* table = dynamic_cast<engine::Dictionary*>(copper->getReplaces()->objectForKey("player.copper"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->valueForKey("0")->getString(), "无");
    EXPECT_NE(copper->getReplaces()->objectForKey("other"), nullptr);
    ASSERT_NE(copper->getReplaceFormat(), nullptr);
    EXPECT_EQ(copper->getReplaceFormat()->count(), 1u);
    EXPECT_EQ(copper->getRange(), 5000);
    EXPECT_EQ(copper->getHaveDot(), 1);
    EXPECT_EQ(copper->getLimit(), 1);
    EXPECT_EQ(copper->getScheme(), 12);
    EXPECT_TRUE(copper->getIsGeneral());
    EXPECT_FALSE(copper->getFirstReload());

    auto* pair = dynamic_cast<WKValueLabel*>(root->getChildByTag(2));
    ASSERT_NE(pair, nullptr);
    ASSERT_NE(pair->getKeys(), nullptr);
    EXPECT_EQ(pair->getKeys()->count(), 2u);
    EXPECT_EQ(pair->getRange(), 0);   // "silver" names no capacity
    EXPECT_EQ(pair->getScheme(), 4);  // the integer "format" is the scheme
    EXPECT_EQ(pair->getFormat()->getString(), "&/&");
}

TEST_F(WKValueLabelLoaderTest, TablesKeepTheLaterOfRepeatedNamesInTheOrderOfTheirLastAppearance)
{
    WKValueLabel* label = WKValueLabel::create();
    engine::Ref<WKValueLabelLoader> loader(WKValueLabelLoader::loader());
    // ';' separates tables, '=' ends a table's name, ',' separates entries and ':' splits an
    // entry. "bad" has no '=' and "2" has no ':', so both are dropped.
    loader->onHandlePropTypeString(label, nullptr, "replace format", "a=1:x;b=1:y;bad;a=1:z,2,3:w:v", nullptr);
    engine::Dictionary* rules = label->getReplaceFormat();
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->count(), 2u);
    // The second "a" removes the first one and is added at the end, so "b" now comes first.
    EXPECT_EQ(rules->begin()->getStrKey(), "b");
    auto* a = dynamic_cast<engine::Dictionary*>(rules->objectForKey("a"));
    ASSERT_NE(a, nullptr);
    // The later table replaces the earlier one whole, leaving the entries 1 and 3; nothing is
    // merged from the first "a".
    EXPECT_EQ(a->count(), 2u);
    EXPECT_EQ(a->valueForKey("1")->getString(), "z");
    // Only the part up to the second ':' counts, so "3:w:v" gives "w" and the "v" is ignored.
    EXPECT_EQ(a->valueForKey("3")->getString(), "w");
}

}  // namespace
