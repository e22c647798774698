/*
 * Checks how a server reply and a scheme number become a batch of floating messages, with their
 * icons, colours and sounds. messagesWithDict() only builds the batch, while
 * showFloatingMessagesWithDict() also plays the scheme's sound. Some schemes compare the reply
 * with an equipment row remembered from before the request, which createSnapshot() picks from open
 * panels or from the tapped control. Batches are flattened to text lines so that whole results can
 * be compared in tables. A null batch and an empty one mean different things: the first leaves the
 * screen alone, the second clears it.
 */
#include "prompts/WKFloatingMessageManager.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"
#include "framework/WKButton.h"
#include "framework/WKPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Also the colour that most lines have by themselves, so a test that must see the caller's colour
// come through has to pass another one.
const engine::Color3B kWhite(255, 255, 255);

// Takes the bare name: "tax" reads prompts/floating/tax.xml.
engine::Dictionary* fixture(const char* name)
{
    return dictFromXml((std::string("prompts/floating/") + name + ".xml").c_str());
}

// One line per message: "icon|text|r,g,b", "-" for no icon.
std::vector<std::string> lines(engine::Array* batch)
{
    std::vector<std::string> out;
    // Null and empty batches both come out as an empty list here, so a test that must tell them
    // apart has to look at the pointer itself.
    if (!batch) return out;
    for (engine::Object* object : *batch) {
        auto* info = static_cast<WKFloatingMessageInfo*>(object);
        const engine::Color3B& colour = info->getTextColor();
        // Only a null icon or message turns into "-". An icon that is an empty string leaves
        // nothing before the first bar, so the two cases stay distinct.
        out.push_back(std::string(info->getIcon() ? info->getIcon()->getCString() : "-") + "|" +
                      (info->getMessage() ? info->getMessage()->getCString() : "-") + "|" + std::to_string(colour.r) +
                      "," + std::to_string(colour.g) + "," + std::to_string(colour.b));
    }
    return out;
}

// The engine keeps adding to this list during a test, so it holds the sounds of all shows so far,
// in order.
std::vector<std::string> played()
{
    std::vector<std::string> files;
    for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects()) files.push_back(play.file);
    return files;
}

class WKFloatingMessageManagerTest : public testing::Test {
protected:
    WKFloatingMessageManager* manager() { return WKFloatingMessageManager::sharedInstance(); }

    // Gives each test its own engine set-up. The cases without a snapshot depend on the shared
    // manager starting with no equipment row.
    support::Harness harness_;
};

// --- Schemes -----------------------------------------------------------------------------------

struct SchemeCase {
    const char* name;
    int scheme;
    const char* reply;     // fixture under prompts/floating
    const char* snapshot;  // equipment snapshot fixture, or null for none
    bool shows;            // false: no batch at all, the messages on screen stay
    std::vector<std::string> expected;
};

// The "empty" reply shows what a scheme does when its values are absent: a line with 0, another
// text, an empty batch or no batch. The "tax" reply does the opposite job for schemes that show
// nothing, as it carries gains they must ignore. Rows with the "equip" snapshot need the old item:
// scheme 47 takes the attribute name from it, giving "勇-1", and without it just "-1". Scheme 59
// takes the gem level from it and builds no batch when it is missing.
const SchemeCase kSchemeCases[] = {
    // Texts without data.
    {"FixedTextOfScheme4", 4, "empty", nullptr, true, {"-|成功购买粮草|255,255,255"}},
    {"FixedTextOfScheme58", 58, "tax", nullptr, true, {"-|升级成功，请继续为军团做贡献吧！|255,255,255"}},
    {"FixedTextOfScheme66", 66, "empty", nullptr, true, {"-|兵器进阶完成！|255,255,255"}},
    // Batches that only clear the screen, and schemes that leave it alone.
    {"Scheme1ClearsTheScreen", 1, "tax", nullptr, true, {}},
    {"Scheme65ClearsTheScreen", 65, "tax", nullptr, true, {}},
    {"Scheme24ClearsTheScreen", 24, "tax", nullptr, true, {}},
    {"Scheme44ShowsNothing", 44, "tax", nullptr, false, {}},
    {"Scheme57ShowsNothing", 57, "tax", nullptr, false, {}},
    {"Scheme0ShowsNothing", 0, "tax", nullptr, false, {}},
    {"SchemeAbove66ShowsNothing", 67, "tax", nullptr, false, {}},
    // Tax and levy.
    {"TaxGainsInOrderWithTheCallersColour",
     2,
     "tax",
     nullptr,
     true,
     {"tongyong_pic_piaoyinbi.png|银币+120|10,20,30", "tongyong_pic_piaojinbi.png|金币+5|242,206,40",
      "tongyong_pic_piaoyinbi.png|(军团贡献)+30|255,255,255", "tongyong_pic_piaoliangcao.png|粮食+40|255,255,255"}},
    {"TaxWithNothingGainedClearsTheScreen", 2, "taxNothing", nullptr, true, {}},
    {"LevyGains",
     3,
     "levy",
     nullptr,
     true,
     {"tongyong_pic_piaoyinbi.png|银币+200|255,255,255", "tongyong_pic_piaojinbi.png|金币+3|242,206,40",
      "tongyong_pic_piaoweiwang.png|威望+10|255,255,255", "tongyong_pic_piaominzhong.png|民忠+2|255,255,255",
      "tongyong_pic_piaocd.png|征收冷却时间15分钟|255,255,255", "tongyong_pic_piaocishu.png|征收次数+1|255,255,255"}},
    {"LevySilverLossIsRed", 3, "levyLoss", nullptr, true, {"tongyong_pic_piaoyinbi.png|银币-5|255,0,0"}},
    {"LevyWithoutItsDictionaryIsEmpty", 3, "tax", nullptr, true, {}},
    // Schemes that always show their line, 0 when the value is absent.
    {"SalaryOfZero", 6, "empty", nullptr, true, {"tongyong_pic_piaoyinbi.png|领取俸禄0银币|255,255,255"}},
    {"PromotionReward", 7, "empty", nullptr, true, {"-|升官成功,获得0银币奖励|255,255,255"}},
    {"MeltGivesJade", 46, "melt", nullptr, true, {"tongyong_pic_piaoyushi.png|熔化成功，获得15玉石|255,255,255"}},
    {"JadeSold", 61, "jadeSold", nullptr, true, {"tongyong_pic_piaoyushi.png|抛售玉石成功，获得50玉石|255,255,255"}},
    // Either-or lines.
    {"StrengthenPlain", 14, "empty", nullptr, true, {"-|装备升级成功|255,255,255"}},
    {"StrengthenCritical", 14, "strengthenCritical", nullptr, true, {"-|强化暴击，连升两级|255,255,255"}},
    {"DemoteWithRefund",
     18,
     "demote",
     nullptr,
     true,
     {"tongyong_pic_piaoyinbi.png|装备降级成功，获得300银币。|255,255,255"}},
    {"DemoteWithoutRefund", 18, "empty", nullptr, true, {"-|装备降级成功|255,255,255"}},
    {"GemHarvestWithExtraGems", 37, "gemHarvest", nullptr, true, {"-|原石收取成功，额外获得2颗宝石！|255,255,255"}},
    {"GemHarvestPlain", 37, "empty", nullptr, true, {"-|原石收取成功！|255,255,255"}},
    {"JadeCut", 38, "jadeCut", nullptr, true, {"-|切割璞玉成功，获得6玉石！|255,255,255"}},
    {"JadeCutFailed", 38, "empty", nullptr, true, {"-|切割璞玉失败！|255,255,255"}},
    {"RefineAttributeWorked", 50, "refineSucceeded", nullptr, true, {"-|炼化成功|255,255,255"}},
    {"RefineAttributeFailed", 50, "empty", nullptr, true, {"-|炼化失败，属性没有变化|255,255,255"}},
    {"SalaryInJadeWhenTheReplyUpdatesJade",
     64,
     "salaryJade",
     nullptr,
     true,
     {"tongyong_pic_piaoyushi.png|获得30玉石|255,255,255"}},
    {"SalaryInSilverOtherwise",
     64,
     "salarySilver",
     nullptr,
     true,
     {"tongyong_pic_piaoyinbi.png|获得30银币|255,255,255"}},
    // Lines gated on a value.
    {"Volunteers", 28, "conscript", nullptr, true, {"tongyong_pic_piaoshibing.png|获得义兵+50|255,255,255"}},
    {"NoVolunteers", 28, "empty", nullptr, true, {}},
    {"Investment", 39, "invest", nullptr, true, {"tongyong_pic_piaoweiwang.png|投资成功，获得12威望！|255,255,255"}},
    {"InvestmentWithoutPrestige", 39, "empty", nullptr, true, {}},
    {"WeavingProfit", 30, "weaving", nullptr, true, {"tongyong_pic_piaojinbi.png|纺织成功，获得800银币|255,255,255"}},
    {"WeavingWithoutProfitShowsNothing", 30, "empty", nullptr, false, {}},
    // Lists of rows.
    {"TrainingRows",
     19,
     "training",
     nullptr,
     true,
     {"-|训练经验暴击，获得500经验。|255,255,255", "tongyong_pic_piaotufeiling.png|训练师奖励突飞令2个。|255,255,255",
      "-|获得300经验。|255,255,255"}},
    {"SacrificeRows",
     33,
     "sacrifice",
     nullptr,
     true,
     {"-|神灵现身 获得100银币|255,255,255", "-| 获得5威望|255,255,255"}},
    // Trade events.
    {"TradeWithJadeEvent",
     29,
     "tradeJade",
     nullptr,
     true,
     {"tongyong_pic_piaojinbi.png|获得利润500银币|255,255,255",
      "tongyong_pic_piaoyushi.png|2星事件达成, 奖励30玉石|255,255,255"}},
    {"TradeWithSilverEvent",
     29,
     "tradeSilver",
     nullptr,
     true,
     {"tongyong_pic_piaojinbi.png|获得利润80银币|255,255,255",
      "tongyong_pic_piaoyinbi.png|1星事件达成, 奖励20银币|255,255,255"}},
    {"TradeWithAnUnknownEventOnlyShowsTheProfit",
     29,
     "tradeUnknownCombo",
     nullptr,
     true,
     {"tongyong_pic_piaojinbi.png|获得利润100银币|255,255,255"}},
    // Differences against the state before the request.
    {"RefineStones", 43, "refine", nullptr, true, {"-|精炼成功，获得20原石|255,255,255"}},
    {"ExorciseNamesTheItemsAttribute", 47, "exorcise", "equip", true, {"-|降魔成功，勇-1，玉石+8|255,255,255"}},
    {"ExorciseWithoutSnapshotNamesNoAttribute", 47, "exorcise", nullptr, true, {"-|降魔成功，-1，玉石+8|255,255,255"}},
    {"ArmsUpgraded", 48, "armsUpgraded", "equip", true, {"-|升级军械成功，星级+1|255,255,255"}},
    {"ArmsUpgradeFailedComparesTheSameItem",
     48,
     "armsFailed",
     "equip",
     true,
     {"-|返还3余料|255,255,255", "-|普通攻击力: 10→12|255,255,255", "-|兵器坚韧度2倍暴击|255,255,255",
      "-|升级军械失败，星级不变|255,255,255"}},
    {"ArmsUpgradeFailedWithALoneRowReadsNoRows",
     48,
     "armsFailedLoneRow",
     "equip",
     true,
     {"-|升级军械失败，星级不变|255,255,255"}},
    {"ArmsUpgradeFailedWithoutSnapshotIsEmpty", 48, "armsFailed", nullptr, true, {}},
    {"EnchantingLostKeepsTheMinusSign", 49, "enchantLost", "equip", true, {"-|魔化失败，勇-2|255,255,255"}},
    {"EnchantingGained", 49, "enchantGained", "equip", true, {"-|魔化成功，勇+4|255,255,255"}},
    {"EnchantingUnchanged", 49, "empty", "equip", true, {"-|魔化失败，属性不变|255,255,255"}},
    {"GemComposedAtTheItemsLevel", 59, "empty", "equip", true, {"-|合成2级宝石成功|255,255,255"}},
    {"GemComposedWithoutSnapshotShowsNothing", 59, "empty", nullptr, false, {}},
    {"GemsMerged", 60, "gemMerge", nullptr, true, {"-|共消耗3颗1级宝石合成1颗2级宝石|255,255,255"}},
};

class WKFloatingMessageManagerSchemeTest : public WKFloatingMessageManagerTest,
                                           public testing::WithParamInterface<SchemeCase> {};

TEST_P(WKFloatingMessageManagerSchemeTest, ReplyBecomesTheSchemesBatch)
{
    const SchemeCase& row = GetParam();
    // Checked before use so that a missing or misspelt fixture fails here, and does not pass as a
    // null reply, which the manager reads as zeros.
    engine::Dictionary* reply = fixture(row.reply);
    ASSERT_NE(reply, nullptr);
    // Set before the batch is built, because the schemes that compare read the snapshot during
    // that call.
    if (row.snapshot) manager()->setCurrentEquipSnapshot(fixture(row.snapshot));
    // An unusual colour on purpose: it shows up solely in the silver line of scheme 2, which
    // proves that the other lines in the table pick their own.
    engine::Array* batch = manager()->messagesWithDict(reply, row.scheme, engine::Color3B(10, 20, 30));
    if (!row.shows) {
        // Compared as a pointer, since lines() would show a null batch and an empty one alike.
        EXPECT_EQ(batch, nullptr);
        return;
    }
    // A row that expects no lines still needs a batch here: that is how a scheme clears the
    // screen.
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(lines(batch), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Schemes, WKFloatingMessageManagerSchemeTest, testing::ValuesIn(kSchemeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKFloatingMessageManagerTest, EveryFixedTextSchemeGivesOneWhiteLine)
{
    // The reply is empty, so these texts cannot depend on its values. Schemes whose line varies
    // with the reply, such as 14 or 37, are covered by the table instead.
    for (int scheme : {4,  5,  8,  9,  10, 11, 12, 13, 15, 16, 17, 20, 21, 22, 23, 25, 26, 27, 31,
                       32, 34, 35, 36, 40, 41, 42, 45, 51, 52, 53, 54, 55, 56, 58, 62, 63, 66}) {
        // Adds the scheme number to a failure, which would otherwise not say which pass of the
        // loop went wrong.
        SCOPED_TRACE(scheme);
        std::vector<std::string> batch = lines(manager()->messagesWithDict(fixture("empty"), scheme, kWhite));
        // Stops the test on a wrong size, because the next check reads the first line.
        ASSERT_EQ(batch.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix "-|", a line without an icon.
        EXPECT_EQ(batch[0].rfind("-|", 0), 0u);
    }
}

TEST_F(WKFloatingMessageManagerTest, NullReplyReadsAsZeros)
{
    // Scheme 6 always shows its line, so a null reply gives a salary of 0, the same as the empty
    // fixture.
    EXPECT_EQ(lines(manager()->messagesWithDict(nullptr, 6, kWhite)),
              (std::vector<std::string>{"tongyong_pic_piaoyinbi.png|领取俸禄0银币|255,255,255"}));
    // Scheme 48 has neither a success in the reply nor an old item to compare with, so it yields
    // no lines.
    EXPECT_EQ(lines(manager()->messagesWithDict(nullptr, 48, kWhite)), std::vector<std::string>{});
}

// --- Sounds ------------------------------------------------------------------------------------

struct SoundCase {
    const char* name;
    int scheme;
    const char* reply;
    std::vector<std::string> sounds;
};

// A sound belongs to the scheme and not to its lines: scheme 28 with an empty reply builds no
// line, yet still plays. "SilentScheme" shows a text without any sound.
const SoundCase kSoundCases[] = {
    {"BuyingFood", 4, "empty", {"music/liangshi.mp3"}},
    {"SellingFood", 5, "empty", {"music/liangshi.mp3"}},
    {"Promotion", 7, "empty", {"music/shengguan.mp3"}},
    {"Strengthening", 14, "strengthenCritical", {"music/qianghua.mp3"}},
    {"Training", 19, "training", {"music/tufei.mp3"}},
    {"Research", 22, "empty", {"music/tufei.mp3"}},
    {"Conscription", 23, "empty", {"music/zhengbing.mp3"}},
    {"VolunteersEvenWithoutForces", 28, "empty", {"music/zhengbing.mp3"}},
    {"SilentScheme", 8, "empty", {}},
};

class WKFloatingMessageManagerSoundTest : public WKFloatingMessageManagerTest,
                                          public testing::WithParamInterface<SoundCase> {};

TEST_P(WKFloatingMessageManagerSoundTest, ShowingPlaysTheSchemesSound)
{
    // Goes through the showing call, as building a batch alone is not what these cases check.
    manager()->showFloatingMessagesWithDict(fixture(GetParam().reply), GetParam().scheme, kWhite);
    EXPECT_EQ(played(), GetParam().sounds);
}

INSTANTIATE_TEST_SUITE_P(Schemes, WKFloatingMessageManagerSoundTest, testing::ValuesIn(kSoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKFloatingMessageManagerTest, HuntingPlaysOneOfTwoSounds)
{
    // A fixed seed makes the choice between the two sounds the same on each run.
    engine::Random::seed(7);
    for (int i = 0; i < 8; ++i) manager()->showFloatingMessagesWithDict(fixture("empty"), 24, kWhite);
    // One sound per call, although scheme 24 only clears the screen. The loop accepts either file
    // each time and does not ask that both turn up.
    ASSERT_EQ(played().size(), 8u);
    for (const std::string& file : played()) {
        EXPECT_TRUE(file == "music/shouliegong1.mp3" || file == "music/shouliegong2.mp3") << file;
    }
}

// --- Icons by resource word --------------------------------------------------------------------

struct IconCase {
    const char* name;
    const char* text;
    const char* icon;
};

// The icon follows a fixed order of words, not their place in the text: in "银币100，宝石3颗" silver
// stands first, but the gem word ranks higher and wins. Without a known word the result is an
// empty string.
const IconCase kIconCases[] = {
    {"Gem", "获得宝石3颗", "tongyong_pic_piaobaoshi.png"},
    {"FirstWordInTheOrderWins", "银币100，宝石3颗", "tongyong_pic_piaobaoshi.png"},
    {"Silver", "银币+100", "tongyong_pic_piaoyinbi.png"},
    {"Cooldown", "减CD 5分钟", "tongyong_pic_piaocd.png"},
    {"AttackTokenBeforeGold", "攻击令+1 金币+1", "tongyong_pic_piaogongjiling.png"},
    {"Jade", "玉石+5", "tongyong_pic_piaoyushi.png"},
    {"NoWord", "经验+5", ""},
    {"EmptyText", "", ""},
};

// Needs no harness, because the conversion is a static function that works on the text alone.
class WKFloatingMessageManagerIconTest : public testing::TestWithParam<IconCase> {};

TEST_P(WKFloatingMessageManagerIconTest, TextGivesTheIconOfItsFirstResourceWord)
{
    EXPECT_EQ(WKFloatingMessageManager::convertStringToIcon(GetParam().text), GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(Words, WKFloatingMessageManagerIconTest, testing::ValuesIn(kIconCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Has a suite name of its own, since a plain TEST cannot share one with tests that use a fixture
// class. Null gives the same empty string as a text without a known word.
TEST(WKFloatingMessageManagerIconNullTest, NullTextHasNoIcon)
{
    EXPECT_EQ(WKFloatingMessageManager::convertStringToIcon(nullptr), "");
}

// --- Plain texts and snapshots -----------------------------------------------------------------

TEST_F(WKFloatingMessageManagerTest, StringArrayKeepsOrderAndSkipsEntriesThatAreNoText)
{
    engine::Array* texts = engine::Array::create();
    texts->addObject(engine::String::create("甲"));
    // Not a string, so it must be dropped without leaving a gap or an empty line between its
    // neighbours.
    texts->addObject(engine::Dictionary::create());
    texts->addObject(engine::String::create("乙"));
    const engine::Color3B red(255, 0, 0);
    EXPECT_EQ(lines(WKFloatingMessageManager::messagesWithStringArray(texts, red, false)),
              (std::vector<std::string>{"-|甲|255,0,0", "-|乙|255,0,0"}));
    // The last argument reverses the order: "乙" comes before "甲", and the dictionary is still
    // skipped.
    EXPECT_EQ(lines(WKFloatingMessageManager::messagesWithStringArray(texts, red, true)),
              (std::vector<std::string>{"-|乙|255,0,0", "-|甲|255,0,0"}));
    // A null array gives a null batch, not an empty one, so nothing on screen would be cleared.
    EXPECT_EQ(WKFloatingMessageManager::messagesWithStringArray(nullptr, red, false), nullptr);
}

TEST_F(WKFloatingMessageManagerTest, SnapshotCopiesThePlayerRecordAndKeepsTheEquipmentRow)
{
    WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    record->setXinshou(4);
    engine::Dictionary* row = fixture("equip");
    manager()->setCurrentEquipSnapshot(row);
    // With no tapped control and no open list there is no new row to find, so the row set just
    // above must survive, as checked at the end.
    manager()->createSnapshot(nullptr);
    ASSERT_NE(manager()->getPlayerInfoSnapshot(), nullptr);
    // The snapshot has to be an object of its own; if it were the live record, a reply that
    // updates the player would change the "before" state as well.
    EXPECT_NE(manager()->getPlayerInfoSnapshot(), record);
    record->setXinshou(5);
    EXPECT_EQ(manager()->getCurrentEquipSnapshot(), row);
}

// A panel holding one data-bound control under a name, as a layout gives it.
class RowPanel : public WKPanel {
public:
    static RowPanel* create(const char* name, engine::Dictionary* row)
    {
        auto* panel = new RowPanel();
        // After plain new the panel still needs init() and autorelease(): the first sets it up,
        // the second hands its reference to the pool, so the caller need not release it.
        panel->init(engine::Rect(0, 0, 600, 400));
        panel->autorelease();
        panel->control_ = WKButton::create();
        // The row travels on the control, which is where the manager looks for it once it has
        // found the control by name.
        panel->control_->setDictValue(row);
        panel->addChild(panel->control_);
        panel->name_ = name;
        return panel;
    }
    // Stands in for the lookup by layout name and answers for one name only. The tag is ignored,
    // and null means that this panel has no such control.
    engine::Node* getChildByName(const std::string& name, int) override
    {
        return name == name_ ? control_.get() : nullptr;
    }

private:
    // Holds the button in addition to the child list, so the lookup stays valid even if the button
    // is removed from the panel.
    engine::Ref<WKButton> control_;
    std::string name_;
};

// The name is the row's only entry and serves to tell afterwards which source a snapshot came
// from.
engine::Dictionary* rowNamed(const char* name)
{
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create(name), "name");
    return row;
}

std::string snapshotName()
{
    engine::Dictionary* row = WKFloatingMessageManager::sharedInstance()->getCurrentEquipSnapshot();
    auto* name = row ? dynamic_cast<engine::String*>(row->objectForKey("name")) : nullptr;
    return name ? name->getString() : std::string("<none>");
}

// Adds the sources from the weakest to the strongest, taking a new snapshot after each, so each
// result shows that the newest source outranks those before it. The order found is: an open
// panel's "list", its "storehousedto", the neighbour tagged 999, the tapped control's own row.
TEST_F(WKFloatingMessageManagerTest, EquipmentRowComesFromTheOpenListThenTheTappedControlsRow)
{
    TarvoMainScene* main = coretest::enterMainScene(harness_);
    // A shared parent, needed because the neighbour is looked up among the nodes beside the tapped
    // control.
    engine::Node* cell = engine::Node::create();
    WKButton* tapped = WKButton::create();
    tapped->setDictValue(rowNamed("tapped"));
    cell->addChild(tapped);

    manager()->createSnapshot(tapped);
    EXPECT_EQ(snapshotName(), "tapped") << "without a list, the tapped control's own row";

    WKButton* sibling = WKButton::create();
    sibling->setDictValue(rowNamed("sibling"));
    // The tag 999 is what makes this neighbour count; its row is then preferred to that of the
    // tapped button.
    cell->addChild(sibling, 0, 999);
    manager()->createSnapshot(tapped);
    EXPECT_EQ(snapshotName(), "sibling");

    // Has to be shown on the main scene's panel layer, as the manager searches open panels and not
    // ones that merely exist.
    RowPanel::create("storehousedto", rowNamed("storehouse"))->show(main->getPanelLayer());
    harness_.stepFrames(10);
    manager()->createSnapshot(tapped);
    EXPECT_EQ(snapshotName(), "storehouse");

    RowPanel::create("list", rowNamed("list"))->show(main->getPanelLayer());
    harness_.stepFrames(10);
    manager()->createSnapshot(tapped);
    EXPECT_EQ(snapshotName(), "list") << "a list comes before a storehouse row";

    // Puts in a different row first, so that "list" at the end proves a fresh lookup and not a
    // leftover from the previous step.
    manager()->setCurrentEquipSnapshot(rowNamed("earlier"));
    // The tapped node carries no row and has no neighbours, yet the open list is enough to supply
    // one.
    manager()->createSnapshot(engine::Node::create());
    EXPECT_EQ(snapshotName(), "list");
}

// --- The message record ------------------------------------------------------------------------

TEST(WKFloatingMessageInfoTest, FactoriesFillWhatTheyAreGiven)
{
    // A local harness, since this suite has no fixture to provide the engine set-up.
    support::Harness harness;
    WKFloatingMessageInfo* plain = WKFloatingMessageInfo::create("文字");
    // The form with text alone leaves the icon null and the colour white.
    EXPECT_EQ(plain->getIcon(), nullptr);
    EXPECT_EQ(plain->getMessage()->getString(), "文字");
    EXPECT_EQ(plain->getTextColor(), engine::Color3B(255, 255, 255));

    // An empty icon name is kept as an empty string and not turned into null, so code that asks
    // whether there is an icon must consider both.
    WKFloatingMessageInfo* emptyIcon = WKFloatingMessageInfo::create("", "文字");
    ASSERT_NE(emptyIcon->getIcon(), nullptr);
    EXPECT_EQ(emptyIcon->getIcon()->getString(), "");

    // A null text stays null while the given colour is still stored, so readers must test the
    // message before using it, as lines() does.
    WKFloatingMessageInfo* noText = WKFloatingMessageInfo::create("a.png", nullptr, engine::Color3B(242, 206, 40));
    EXPECT_EQ(noText->getMessage(), nullptr);
    EXPECT_EQ(noText->getTextColor(), engine::Color3B(242, 206, 40));
}

}  // namespace
