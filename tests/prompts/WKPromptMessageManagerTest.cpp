/*
 * Tests how a reply, a scheme number and an optional layout name become a prompt. promptWithDict
 * returns a description of what to show: a picture with frames and text lines, a panel layout to
 * open or a floating text, and for some schemes a sound. For several schemes it also writes keys
 * into the reply it was given, so those tests make the call and then read the same dictionary. One
 * test goes through showPromptMessagesWithDict instead and checks the sound that was played.
 */
#include "prompts/WKPromptMessageManager.h"

#include "core/XmlParser.h"
#include "support/Harness.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The background expected for the rows marked as picture prompts; the other rows expect an empty
// one.
const char kBackground[] = "ui/ccbResources/animate/animate_laodi.png";

// Replies shared with the floating schemes ("floating/...") or the prompt's own ("prompt/...").
engine::Dictionary* fixture(const char* name)
{
    return dictFromXml((std::string("prompts/") + name + ".xml").c_str());
}

// Joins the values in the order asked for, as in "lan=0 lv=1", so that one comparison covers
// several keys and a failure shows them together. valueForKey has to give a string object for each
// name, if only an empty one.
std::string keys(engine::Dictionary* reply, std::initializer_list<const char*> names)
{
    std::string out;
    for (const char* name : names)
        out += std::string(out.empty() ? "" : " ") + name + "=" + reply->valueForKey(name)->getString();
    return out;
}

class WKPromptMessageManagerTest : public testing::Test {
protected:
    support::Harness harness_;
};

// One call and the whole prompt expected from it. The empty fields count as much as the filled
// ones: they prove that a picture prompt does not also open a panel or float a text.
struct PromptCase {
    const char* name;
    int scheme;
    const char* reply;
    // The layout the caller asks for, or nullptr for none. It is given without the "ui/" that
    // panelLayout carries.
    const char* layoutName;
    bool picture;  // the picture prompt is shown (background set)
    // Only the number of frames; the tests further down check file names for taxes and
    // strengthening.
    size_t frames;
    std::vector<std::string> texts;
    const char* panelLayout;
    const char* floatingText;
    const char* sound;
};

// Some rows pair a scheme with a reply of another kind on purpose: scheme 3 with the tax reply
// lacks the levy data, so it keeps its four frames but has no lines. The layout name also works
// differently by scheme. It replaces the default panel for 11, is the only reason that 0 opens
// one, and is ignored by 2.
const PromptCase kPromptCases[] = {
    {"TaxShowsTheNonZeroGains",
     2,
     "floating/tax",
     nullptr,
     true,
     4,
     {"银币+120", "金币+5", "(军团贡献)+30"},
     "",
     "",
     ""},
    {"TaxWithNothingGainedStillAnimates", 2, "floating/taxNothing", nullptr, true, 4, {}, "", "", ""},
    {"LevyGains",
     3,
     "floating/levy",
     nullptr,
     true,
     4,
     {"银币+200", "金币+3", "威望+10", "民忠+2", "征收冷却时间15分钟", "征收次数+1"},
     "",
     "",
     ""},
    {"LevyWithoutItsDictionaryHasNoLines", 3, "floating/tax", nullptr, true, 4, {}, "", "", ""},
    {"StrengthenPlain", 14, "floating/empty", nullptr, true, 10, {"装备升级成功"}, "", "", "music/qianghua.mp3"},
    {"StrengthenCritical",
     14,
     "floating/strengthenCritical",
     nullptr,
     true,
     10,
     {"强化暴击，连升两级"},
     "",
     "",
     "music/qianghua.mp3"},
    {"Conscription", 23, "floating/empty", nullptr, true, 4, {"征兵成功"}, "", "", "music/zhengbing.mp3"},
    {"MerchantOpensTheTreasureHuntPanel",
     11,
     "prompt/merchantMet",
     nullptr,
     false,
     0,
     {},
     "ui/animation_xunbao",
     "",
     ""},
    {"GreatTreasureOpensItsPanel",
     52,
     "prompt/greatTreasure",
     nullptr,
     false,
     0,
     {},
     "ui/animation_qianjinxunbao",
     "",
     ""},
    {"WeavingOpensItsPanel", 30, "floating/empty", nullptr, false, 0, {}, "ui/animation_fangzhi", "", ""},
    {"SacrificeOpensItsPanel", 33, "prompt/sacrifice", nullptr, false, 0, {}, "ui/animation_jisi", "", ""},
    {"GivenLayoutReplacesTheDefault",
     11,
     "prompt/merchantMet",
     "animation_custom",
     false,
     0,
     {},
     "ui/animation_custom",
     "",
     ""},
    {"SchemeZeroWithALayoutOpensIt",
     0,
     "floating/empty",
     "animation_fangzhi",
     false,
     0,
     {},
     "ui/animation_fangzhi",
     "",
     ""},
    {"OtherSchemeWithoutALayoutShowsNothing", 5, "floating/empty", nullptr, false, 0, {}, "", "", ""},
    {"TaxIgnoresAGivenLayout", 2, "floating/taxNothing", "animation_custom", true, 4, {}, "", "", ""},
    {"JadeHarvestFloats", 37, "prompt/jadeHarvest", nullptr, false, 0, {}, "", "原石收取成功，额外获得3块璞玉！", ""},
    {"EmptyJadeHarvestFloatsItsPlainText", 37, "floating/empty", nullptr, false, 0, {}, "", "收取成功！", ""},
    {"EnfeoffmentFloats", 53, "floating/empty", nullptr, false, 0, {}, "", "册封成功", ""},
};

class WKPromptMessageManagerSchemeTest : public WKPromptMessageManagerTest,
                                         public testing::WithParamInterface<PromptCase> {};

TEST_P(WKPromptMessageManagerSchemeTest, ReplyBecomesTheSchemesPrompt)
{
    const PromptCase& row = GetParam();
    engine::Dictionary* reply = fixture(row.reply);
    // promptWithDict can also work with a null reply, so a fixture that failed to load has to be
    // caught here and not be taken for an empty one.
    ASSERT_NE(reply, nullptr);
    WKPromptMessageManager::Prompt prompt = WKPromptMessageManager::promptWithDict(reply, row.scheme, row.layoutName);
    EXPECT_EQ(prompt.background, row.picture ? kBackground : "");
    EXPECT_EQ(prompt.frames.size(), row.frames);
    EXPECT_EQ(prompt.texts, row.texts);
    EXPECT_EQ(prompt.panelLayout, row.panelLayout);
    EXPECT_EQ(prompt.floatingText, row.floatingText);
    EXPECT_EQ(prompt.sound, row.sound);
}

// The last argument names each test after its row, so a failure reads as
// Schemes/WKPromptMessageManagerSchemeTest.ReplyBecomesTheSchemesPrompt/TaxWithNothingGainedStillAnimates.
INSTANTIATE_TEST_SUITE_P(Schemes, WKPromptMessageManagerSchemeTest, testing::ValuesIn(kPromptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPromptMessageManagerTest, TaxPlaysTheFourTaxFrames)
{
    // The empty reply shows that the tax frames come from the scheme alone and need no gains.
    auto prompt = WKPromptMessageManager::promptWithDict(fixture("floating/empty"), 2, nullptr);
    EXPECT_EQ(prompt.frames, (std::vector<std::string>{"ui/ccbResources/animate/zhengshou/zhengshou1.png",
                                                       "ui/ccbResources/animate/zhengshou/zhengshou2.png",
                                                       "ui/ccbResources/animate/zhengshou/zhengshou3.png",
                                                       "ui/ccbResources/animate/zhengshou/zhengshou4.png"}));
}

// The ten frames are five pictures played twice, so index 4 is picture 5 and index 5 is picture 1
// again. A critical result changes the folder, not the number of frames.
TEST_F(WKPromptMessageManagerTest, CriticalStrengtheningPlaysItsFiveFramesTwice)
{
    auto prompt = WKPromptMessageManager::promptWithDict(fixture("floating/strengthenCritical"), 14, nullptr);
    ASSERT_EQ(prompt.frames.size(), 10u);
    EXPECT_EQ(prompt.frames[0], "ui/ccbResources/animate/qianghuabaoji/qianghuabaoji1.png");
    EXPECT_EQ(prompt.frames[4], "ui/ccbResources/animate/qianghuabaoji/qianghuabaoji5.png");
    EXPECT_EQ(prompt.frames[5], "ui/ccbResources/animate/qianghuabaoji/qianghuabaoji1.png");
    auto plain = WKPromptMessageManager::promptWithDict(fixture("floating/empty"), 14, nullptr);
    // Index 9 is the end of the second round, picture 5 of the plain folder.
    EXPECT_EQ(plain.frames[9], "ui/ccbResources/animate/qianghua/qianghua5.png");
}

// The keys field holds the exact text that keys() should build from the reply after the call.
struct MerchantCase {
    const char* name;
    int scheme;
    const char* reply;
    const char* keys;
};

// Scheme 11 names the merchant only when shangren is 1, while scheme 52 names one although
// shangren is empty. In these rows at most one of the flags lan, lv and huang is 1, and without a
// name the three are 0.
const MerchantCase kMerchantCases[] = {
    {"MetMerchantIsNamedWithItsColour", 11, "prompt/merchantMet", "shangren=1 name=西域马商 lan=0 lv=1 huang=0"},
    {"MerchantNotMetIsNotNamed", 11, "prompt/merchantPassedBy", "shangren=0 name= lan=0 lv=0 huang=0"},
    {"GreatTreasureSearchesWithoutAnEncounter", 52, "prompt/greatTreasure", "shangren= name=姬云裳 lan=0 lv=0 huang=1"},
    {"GreatTreasureWithoutAMerchant", 52, "floating/empty", "shangren= name= lan=0 lv=0 huang=0"},
};

class WKPromptMessageManagerMerchantTest : public WKPromptMessageManagerTest,
                                           public testing::WithParamInterface<MerchantCase> {};

TEST_P(WKPromptMessageManagerMerchantTest, MerchantKeysAreAddedToTheReply)
{
    engine::Dictionary* reply = fixture(GetParam().reply);
    // The returned prompt is not needed; the test is about what the call writes into reply.
    WKPromptMessageManager::promptWithDict(reply, GetParam().scheme, nullptr);
    EXPECT_EQ(keys(reply, {"shangren", "name", "lan", "lv", "huang"}), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Merchants, WKPromptMessageManagerMerchantTest, testing::ValuesIn(kMerchantCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPromptMessageManagerTest, SacrificeAddsTextCountCriticalAndColourPerKind)
{
    engine::Dictionary* reply = fixture("prompt/sacrifice");
    WKPromptMessageManager::promptWithDict(reply, 33, nullptr);
    // The reply fills only the first and fourth kinds. The other three still get their text keys,
    // which are empty.
    EXPECT_EQ(keys(reply, {"jisi1", "jisi2", "jisi3", "jisi4", "jisi5"}),
              "jisi1=感天动地, 获得100银币 jisi2= jisi3= jisi4=虔诚祭祀, 获得80玉石 jisi5=");
    EXPECT_EQ(keys(reply, {"yinbi", "yinbibaoji", "yinbicolor", "yushi", "yushibaoji", "yushicolor"}),
              "yinbi=1 yinbibaoji=1 yinbicolor=2 yushi=1 yushibaoji=1 yushicolor=4");
    // Kinds without a sacrifice read as "0" and not as empty text, so whoever reads the reply
    // finds a number for each key.
    EXPECT_EQ(keys(reply, {"jungong", "jungongbaoji", "jungongcolor", "baoshi", "baoshibaoji", "baoshicolor"}),
              "jungong=0 jungongbaoji=0 jungongcolor=0 baoshi=0 baoshibaoji=0 baoshicolor=0");
}

TEST_F(WKPromptMessageManagerTest, JadeHarvestCountsRawJadesWithoutTheirMarkup)
{
    engine::Dictionary* reply = fixture("prompt/jadeHarvest");
    WKPromptMessageManager::promptWithDict(reply, 37, nullptr);
    // This is the number that scheme 37 puts into its floating text, where the same reply reads
    // 额外获得3块璞玉.
    EXPECT_EQ(reply->valueForKey("ewai")->getString(), "3");
    engine::Dictionary* none = fixture("floating/empty");
    WKPromptMessageManager::promptWithDict(none, 37, nullptr);
    // With nothing extra the key is still written, as "0", and the prompt falls back to the plain
    // 收取成功！.
    EXPECT_EQ(none->valueForKey("ewai")->getString(), "0");
}

// 2147483647 is the largest signed 32-bit value. A larger amount must stop there, since wrapping
// round could show the player a negative or much smaller number.
TEST_F(WKPromptMessageManagerTest, ReplyAmountsBeyond32BitsAreHeldAtTheLimit)
{
    engine::Dictionary* sacrifice = fixture("prompt/sacrificeHuge");
    WKPromptMessageManager::promptWithDict(sacrifice, 33, nullptr);
    EXPECT_EQ(keys(sacrifice, {"jisi4"}), "jisi4=虔诚祭祀, 获得2147483647玉石");
    engine::Dictionary* harvest = fixture("prompt/jadeHarvestHuge");
    WKPromptMessageManager::promptWithDict(harvest, 37, nullptr);
    EXPECT_EQ(harvest->valueForKey("ewai")->getString(), "2147483647");
}

TEST_F(WKPromptMessageManagerTest, ShowingPlaysTheSchemesSound)
{
    // promptWithDict only names the sound file; this call on the shared instance is what plays it.
    WKPromptMessageManager::sharedInstance()->showPromptMessagesWithDict(fixture("floating/empty"), 23, nullptr, true);
    const auto& plays = engine::AudioEngine::sharedEngine()->getPlayedEffects();
    // Exactly one effect may have been played, and plays[0] must exist before it is read.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, "music/zhengbing.mp3");
}

// The panel and the plain text depend on the scheme, so they are still chosen without a reply.
// There is no dictionary to add keys to, and scheme 37 gives the same text as for an empty
// harvest.
TEST_F(WKPromptMessageManagerTest, NullReplyGivesThePromptWithoutLines)
{
    auto prompt = WKPromptMessageManager::promptWithDict(nullptr, 33, nullptr);
    EXPECT_EQ(prompt.panelLayout, "ui/animation_jisi");
    EXPECT_EQ(WKPromptMessageManager::promptWithDict(nullptr, 37, nullptr).floatingText, "收取成功！");
}

}  // namespace
