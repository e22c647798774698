/*
 * Turns a server reply and a scheme number into a list of short lines and hands the list to the
 * main scene. showFloatingMessagesWithDict plays the scheme's sound, lets messagesWithDict choose
 * a fixed text or a helper that reads the reply, and passes the result to present. An empty list
 * and null differ throughout: the empty list is still presented and so clears the screen, while
 * null is not presented. Schemes 47, 48, 49 and 59 also read the item row stored by
 * createSnapshot, so that call must come before the request whose reply they announce.
 */
#include "prompts/WKFloatingMessageManager.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "core/numbers.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "prompts/replyValues.h"
#include "framework/WKControlConfig.h"
#include "framework/frameworkHooks.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/runtime/Random.h"

#include <cstring>

namespace {
WKFloatingMessageManager* gManager = nullptr;

const engine::Color3B kWhite(255, 255, 255);
// Marks the gold gains of schemes 2 and 3, whatever colour the caller passes.
const engine::Color3B kGold(242, 206, 40);
const engine::Color3B kRed(255, 0, 0);

const char kSilverIcon[] = "tongyong_pic_piaoyinbi.png";
const char kGoldIcon[] = "tongyong_pic_piaojinbi.png";
const char kFoodIcon[] = "tongyong_pic_piaoliangcao.png";
const char kPrestigeIcon[] = "tongyong_pic_piaoweiwang.png";
const char kLoyaltyIcon[] = "tongyong_pic_piaominzhong.png";
const char kCooldownIcon[] = "tongyong_pic_piaocd.png";
const char kAttemptsIcon[] = "tongyong_pic_piaocishu.png";
const char kTrainingTokenIcon[] = "tongyong_pic_piaotufeiling.png";
const char kSoldierIcon[] = "tongyong_pic_piaoshibing.png";
const char kJadeIcon[] = "tongyong_pic_piaoyushi.png";
const char kGemIcon[] = "tongyong_pic_piaobaoshi.png";

struct FixedText {
    int scheme;
    const char* text;
};

// Schemes whose text needs nothing from the reply. messagesWithDict searches this table before its
// switch, so a number listed here never reaches a case there. A scheme that starts to need reply
// data must leave this table as well as gain a case. The lines are white and ignore the caller's
// colour.
const FixedText kFixedTexts[] = {
    {4, "成功购买粮草"},
    {5, "成功售出粮草"},
    {8, "任务完成"},
    {9, "领取奖励"},
    {10, "售出成功"},
    {11, "寻宝成功"},
    {12, "领取成功"},
    {13, "购买成功"},
    {15, "装备绑定成功"},
    {16, "装备开始解除绑定"},
    {17, "装备已取消解除绑定"},
    {20, "转生成功"},
    {21, "训练道场升级成功"},
    {22, "科技升级成功"},
    {23, "征兵成功"},
    {25, "卸下成功！"},
    {26, "下野成功"},
    {27, "招募成功"},
    {31, "删除成功！"},
    {32, "删除成功！"},
    {34, "装备成功！"},
    {35, "通过申请成功！"},
    {36, "采集场升级成功！"},
    {40, "训练师全部开启成功！"},
    {41, "训练师开启成功！"},
    {42, "刷新成功"},
    {45, "鉴定成功"},
    {51, "启灵成功"},
    {52, "千金寻宝成功"},
    {53, "册封成功"},
    {54, "撤封成功"},
    {55, "接受任务成功"},
    {56, "军徽升级成功"},
    {58, "升级成功，请继续为军团做贡献吧！"},
    {62, "已开启自动转生"},
    {63, "已关闭自动转生"},
    {66, "兵器进阶完成！"},
};

struct SchemeSound {
    int scheme;
    const char* file;
};

// Schemes with one fixed sound; a number found neither here nor in soundOf's own test for 24 is
// silent.
const SchemeSound kSchemeSounds[] = {
    {4, "music/liangshi.mp3"}, {5, "music/liangshi.mp3"}, {7, "music/shengguan.mp3"},  {14, "music/qianghua.mp3"},
    {19, "music/tufei.mp3"},   {22, "music/tufei.mp3"},   {23, "music/zhengbing.mp3"}, {28, "music/zhengbing.mp3"},
};

struct IconWord {
    const char* word;
    const char* file;
};

// The order of the rows decides the match: convertStringToIcon returns the first row whose word
// occurs anywhere in the text, not the word that stands first in it. "金币+5，次数+1" gives the icon of
// 次数, because that row comes before 金币. The shared start of the file names is added by the
// function.
const IconWord kIconWords[] = {
    {"宝石", "piaobaoshi.png"},   {"宝物", "piaobaowu.png"},        {"减CD", "piaocd.png"},
    {"次数", "piaocishu.png"},    {"攻击令", "piaogongjiling.png"}, {"金币", "piaojinbi.png"},
    {"军功", "piaojungong.png"},  {"军令", "piaojunling.png"},      {"粮食", "piaoliangcao.png"},
    {"民忠", "piaominzhong.png"}, {"突飞令", "piaotufeiling.png"},  {"威望", "piaoweiwang.png"},
    {"银币", "piaoyinbi.png"},    {"玉石", "piaoyushi.png"},
};

// The batch under construction.
class Batch {
public:
    Batch() : lines_(engine::Array::create()) {}

    void add(const char* icon, const std::string& text, const engine::Color3B& colour = kWhite)
    {
        lines_->addObject(WKFloatingMessageInfo::create(icon, text.c_str(), colour));
    }
    void add(const std::string& text) { add(nullptr, text); }
    engine::Array* lines() const { return lines_; }

private:
    // A plain pointer to an autoreleased array that nothing here retains. A Batch may therefore
    // live only within one call, and whoever keeps the list longer must retain it.
    engine::Array* lines_;
};

// Schemes 47 and 49 name the attribute that the item's kind raises. Without a snapshot no
// kind is known, so no word is named rather than a wrong one.
const char* attributeWord(engine::Dictionary* equip)
{
    if (!equip) return "";
    // Kinds 1 and 2 share one word, 3 and 4 another, and any other number falls to the third.
    switch (replyInt(equip, "equiptype")) {
    case 1:
    case 2: return "统";
    case 3:
    case 4: return "勇";
    default: return "智";
    }
}

// Used by scheme 48, where the kind numbers mean something else than in attributeWord: kind 1 is
// 普通攻击力 here but 统 there, so the two mappings cannot be merged.
const char* armsAttributeName(int equipType)
{
    switch (equipType) {
    case 1: return "普通攻击力";
    case 2: return "普通防御力";
    case 3: return "战法攻击力";
    case 4: return "战法防御力";
    case 5: return "策略攻击力";
    case 6: return "带兵数";
    case 7: return "策略防御力";
    default: return "";
    }
}

// An amount that reads as 0 gets no line, so a reply without gains leaves the batch empty. Only
// the first silver line takes the caller's colour.
void addTaxGains(Batch& batch, engine::Dictionary* reply, const engine::Color3B& colour)
{
    if (int silver = replyInt(reply, "cooperdis")) batch.add(kSilverIcon, formatNumber("银币+%d", silver), colour);
    if (int gold = replyInt(reply, "golddis")) batch.add(kGoldIcon, formatNumber("金币+%d", gold), kGold);
    if (int legion = replyInt(reply, "legiontexdis")) batch.add(kSilverIcon, formatNumber("(军团贡献)+%d", legion));
    if (int food = replyInt(reply, "food")) batch.add(kFoodIcon, formatNumber("粮食+%d", food));
}

void addLevyGains(Batch& batch, engine::Dictionary* reply)
{
    engine::Dictionary* levy = dictForKey(reply, "ledto");
    if (!levy) return;
    int silver = replyInt(levy, "s");
    // Gains and losses need separate patterns because %d writes a minus sign but no plus: 50
    // becomes "银币+50" in white, -50 becomes "银币-50" in red, and 0 gets no line.
    if (silver > 0) batch.add(kSilverIcon, formatNumber("银币+%d", silver));
    if (silver < 0) batch.add(kSilverIcon, formatNumber("银币%d", silver), kRed);
    if (int gold = replyInt(levy, "g")) batch.add(kGoldIcon, formatNumber("金币+%d", gold), kGold);
    if (int prestige = replyInt(levy, "f")) batch.add(kPrestigeIcon, formatNumber("威望+%d", prestige));
    if (int loyalty = replyInt(levy, "l")) batch.add(kLoyaltyIcon, formatNumber("民忠+%d", loyalty));
    if (int cooldown = replyInt(levy, "c")) batch.add(kCooldownIcon, formatNumber("征收冷却时间%d分钟", cooldown));
    if (int attempts = replyInt(levy, "t")) batch.add(kAttemptsIcon, formatNumber("征收次数+%d", attempts));
}

// Adds one or two lines for each row. A row with guideexpb 1, guideexp 800 and tftokennum 2 gives
// "训练经验暴击，获得800经验。" and then "训练师奖励突飞令2个。".
void addTrainingRows(Batch& batch, engine::Dictionary* reply)
{
    engine::Array* rows = arrayForKey(reply, "effect");
    if (!rows) return;
    for (engine::Object* object : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        // An element that is not a dictionary is passed over, so the rows after it are still
        // announced.
        if (!row) continue;
        const char* pattern = replyInt(row, "guideexpb") == 1 ? "训练经验暴击，获得%s经验。" : "获得%s经验。";
        // The experience goes in as text through %s, so its size is not bound by the range of int.
        batch.add(engine::String::createWithFormat(pattern, replyText(row, "guideexp").c_str())->getString());
        if (int tokens = replyInt(row, "tftokennum"))
            batch.add(kTrainingTokenIcon, formatNumber("训练师奖励突飞令%d个。", tokens));
    }
}

void addTradeProfit(Batch& batch, engine::Dictionary* reply)
{
    // Added before the event is looked at, so the profit is announced even when there is no event
    // or its number is unknown.
    batch.add(kGoldIcon, formatNumber("获得利润%d银币", replyInt(reply, "gold")));
    if (replyText(reply, "comboid").empty()) return;
    int combo = replyInt(reply, "comboid");
    if (combo < 1 || combo > 6) return;
    // Event ids come in pairs, one pair for each currency: 1 and 2 pay silver, 3 and 4 jade, 5 and
    // 6 gems. The odd id of a pair has one star, the even id two. With comboid 4 and bowldercombo
    // 30 the line reads "2星事件达成, 奖励30玉石". The range check above keeps other ids from being taken
    // for silver.
    int stars = combo % 2 == 1 ? 1 : 2;
    const char* word = "银币";
    const char* icon = kSilverIcon;
    int amount = replyInt(reply, "goldcombo");
    if (combo == 3 || combo == 4) {
        word = "玉石";
        icon = kJadeIcon;
        amount = replyInt(reply, "bowldercombo");
    } else if (combo == 5 || combo == 6) {
        word = "宝石";
        icon = kGemIcon;
        amount = replyInt(reply, "jewelcombo");
    }
    batch.add(icon, engine::String::createWithFormat("%d星事件达成, 奖励%d%s", stars, amount, word)->getString());
}

// Adds a line for each gain, opened by a phrase that depends on "pro". A row with pro 2, addvalue
// 50 and addtype 银币 gives "神灵现身 获得50银币".
void addSacrificeGains(Batch& batch, engine::Dictionary* reply)
{
    engine::Array* rows = arrayForKey(reply, "gains.gain");
    if (!rows) return;
    for (engine::Object* object : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (!row) continue;
        const char* prefix = "";
        switch (replyInt(row, "pro")) {
        case 2: prefix = "神灵现身"; break;
        case 4: prefix = "感天动地"; break;
        case 10: prefix = "惊天动地"; break;
        default: break;
        }
        batch.add(engine::String::createWithFormat("%s 获得%s%s", prefix, replyText(row, "addvalue").c_str(),
                                                   replyText(row, "addtype").c_str())
                      ->getString());
    }
}

// A success is a single line. Otherwise the lines come in a fixed order: returned surplus, old and
// new attribute, toughness result, and last the line saying that the star level stayed. The caller
// must pass a reply that is not null, because objectForKey is called on it directly.
void addArmsUpgrade(Batch& batch, engine::Dictionary* reply, engine::Dictionary* equip)
{
    if (replyInt(reply, "successupgrade") == 1) {
        batch.add("升级军械成功，星级+1");
        return;
    }
    // Without a snapshot there is no storeid to match and no old value to show, so the batch stays
    // empty and even the closing failure line is left out.
    if (!equip) return;
    if (auto* rows = dynamic_cast<engine::Array*>(reply->objectForKey("equip"))) {
        int storeId = replyInt(equip, "storeid");
        for (engine::Object* object : *rows) {
            auto* row = dynamic_cast<engine::Dictionary*>(object);
            // The reply can list several items; only a row with the snapshot's storeid describes
            // the one acted on.
            if (!row || replyInt(row, "storeid") != storeId) continue;
            if (int surplus = replyInt(reply, "surplus"); surplus > 0) batch.add(formatNumber("返还%d余料", surplus));
            // The old value comes from the snapshot and the new one from the reply: kind 1 going
            // from 120 to 135 reads "普通攻击力: 120→135".
            batch.add(engine::String::createWithFormat("%s: %d→%d", armsAttributeName(replyInt(row, "equiptype")),
                                                       replyInt(equip, "attribute"), replyInt(row, "attribute"))
                          ->getString());
            switch (replyInt(reply, "cri")) {
            case 2: batch.add("兵器坚韧度2倍暴击"); break;
            case 4: batch.add("兵器坚韧度4倍暴击"); break;
            default: batch.add("兵器坚韧度增加"); break;
            }
        }
    }
    // Reached with or without a matching row, since the star level did not rise even if the
    // attribute did.
    batch.add("升级军械失败，星级不变");
}

void addEnchanting(Batch& batch, engine::Dictionary* reply, engine::Dictionary* equip)
{
    int change = replyInt(reply, "enchantingchange");
    const char* word = attributeWord(equip);
    if (change < 0) {
        // The number is inserted as reply text that already carries its minus sign, so the pattern
        // has none: -3 with the word 统 gives "魔化失败，统-3". The success line below has to write its
        // plus itself.
        batch.add(engine::String::createWithFormat("魔化失败，%s%s", word, replyText(reply, "enchantingchange").c_str())
                      ->getString());
    } else if (change > 0) {
        batch.add(engine::String::createWithFormat("魔化成功，%s+%d", word, change)->getString());
    } else {
        batch.add("魔化失败，属性不变");
    }
}
}  // namespace

WKFloatingMessageManager* WKFloatingMessageManager::sharedInstance()
{
    if (!gManager) {
        gManager = new WKFloatingMessageManager();
        // Registered only when an instance is made, so repeated calls do not register it again.
        engine::registerSingleton(&WKFloatingMessageManager::killInstance);
    }
    return gManager;
}

void WKFloatingMessageManager::killInstance()
{
    // The global is cleared before the delete, so a call to sharedInstance during destruction
    // cannot return the object being destroyed.
    WKFloatingMessageManager* manager = gManager;
    gManager = nullptr;
    delete manager;
}

WKFloatingMessageManager::WKFloatingMessageManager() = default;
WKFloatingMessageManager::~WKFloatingMessageManager() = default;

WKPlayerInfo* WKFloatingMessageManager::getPlayerInfoSnapshot() const
{
    return playerInfoSnapshot_;
}

void WKFloatingMessageManager::setPlayerInfoSnapshot(WKPlayerInfo* snapshot)
{
    playerInfoSnapshot_ = snapshot;
}

engine::Dictionary* WKFloatingMessageManager::getCurrentEquipSnapshot() const
{
    return currentEquipSnapshot_;
}

void WKFloatingMessageManager::setCurrentEquipSnapshot(engine::Dictionary* snapshot)
{
    // The Ref member holds the new row and lets go of the previous one. Passing null empties the
    // snapshot, after which schemes 47 and 49 name no attribute and 48 and 59 lose their item.
    currentEquipSnapshot_ = snapshot;
}

std::string WKFloatingMessageManager::convertStringToIcon(const char* text)
{
    if (!text) return std::string();
    for (const IconWord& entry : kIconWords) {
        if (std::strstr(text, entry.word)) return std::string("tongyong_pic_") + entry.file;
    }
    return std::string();
}

void WKFloatingMessageManager::createSnapshot(engine::Node* control)
{
    // The copy keeps the values from before the request, while the live record may change with the
    // reply. If there is no record yet, the earlier copy stays.
    if (WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) {
        setPlayerInfoSnapshot(WKPlayerInfo::create(record));
    }

    // The equipment row: the open panels' "list" or "storehousedto" control (topmost panel first),
    // else the tapped control's sibling tagged 999, else the tapped control itself. Without a
    // source the row taken last stays.
    for (const char* name : {"list", "storehousedto"}) {
        if (engine::Node* found = guideControlByName(name, -1)) {
            // A control found by name ends the search even when it is not a WKControlConfig. In
            // that case the earlier row stays and the tapped control is not consulted.
            if (auto* bound = dynamic_cast<WKControlConfig*>(found)) setCurrentEquipSnapshot(bound->getDictValue());
            return;
        }
    }
    if (!control || !control->getParent()) return;
    if (auto* sibling = dynamic_cast<WKControlConfig*>(control->getParent()->getChildByTag(999))) {
        setCurrentEquipSnapshot(sibling->getDictValue());
    } else if (auto* bound = dynamic_cast<WKControlConfig*>(control)) {
        setCurrentEquipSnapshot(bound->getDictValue());
    }
}

// Looks up the fixed texts first and then builds the lines from the reply. The caller's colour is
// used by scheme 2 alone. A case that breaks returns its batch even if no line was added; a case
// that returns null leaves the screen as it is, so the choice between the two is part of each
// scheme's behaviour.
engine::Array* WKFloatingMessageManager::messagesWithDict(engine::Dictionary* reply, WKFloatingMessageScheme scheme,
                                                          const engine::Color3B& colour)
{
    for (const FixedText& entry : kFixedTexts) {
        if (entry.scheme != scheme) continue;
        Batch batch;
        batch.add(entry.text);
        return batch.lines();
    }

    Batch batch;
    engine::Dictionary* equip = currentEquipSnapshot_;
    switch (scheme) {
    case 1:
    case 24:
    // These schemes add no line on purpose of the empty batch they return: it clears the messages
    // on screen. Moved to the default branch they would leave old messages standing.
    case 65: break;
    case 2: addTaxGains(batch, reply, colour); break;
    case 3: addLevyGains(batch, reply); break;
    case 6: batch.add(kSilverIcon, formatNumber("领取俸禄%d银币", replyInt(reply, "gain"))); break;
    case 7: batch.add(formatNumber("升官成功,获得%d银币奖励", replyInt(reply, "copperadd"))); break;
    case 14: batch.add(replyInt(reply, "criplv") > 1 ? "强化暴击，连升两级" : "装备升级成功"); break;
    case 18:
        // Tests the text rather than the number, so a missing cost gives the short line while a
        // cost of "0" is still reported as an amount.
        if (replyText(reply, "cost").empty()) {
            batch.add("装备降级成功");
        } else {
            batch.add(kSilverIcon, formatNumber("装备降级成功，获得%d银币。", replyInt(reply, "cost")));
        }
        break;
    case 19: addTrainingRows(batch, reply); break;
    case 28:
        // With no forces gained the batch stays empty, which still clears earlier messages. Scheme
        // 39 below behaves the same way.
        if (int forces = replyInt(reply, "forces")) batch.add(kSoldierIcon, formatNumber("获得义兵+%d", forces));
        break;
    case 29: addTradeProfit(batch, reply); break;
    case 30: {
        const char* path = "playerupdateinfo.makeresult.makeresult.profit";
        // A missing profit keeps the messages on screen, whereas a profit of "0" is still
        // announced.
        if (replyText(reply, path).empty()) return nullptr;
        batch.add(kGoldIcon, formatNumber("纺织成功，获得%d银币", replyInt(reply, path)));
        break;
    }
    case 33: addSacrificeGains(batch, reply); break;
    case 37: {
        int gems = replyInt(reply, "baoshinum");
        batch.add(gems > 0 ? formatNumber("原石收取成功，额外获得%d颗宝石！", gems) : std::string("原石收取成功！"));
        break;
    }
    case 38: {
        int product = replyInt(reply, "product");
        batch.add(product != 0 ? formatNumber("切割璞玉成功，获得%d玉石！", product) : std::string("切割璞玉失败！"));
        break;
    }
    case 39:
        if (int prestige = replyInt(reply, "prestige"))
            batch.add(kPrestigeIcon, formatNumber("投资成功，获得%d威望！", prestige));
        break;
    case 43:
        // The gain is the new total minus the earlier one: 520 now and 400 before give 120. The
        // subtraction is done in 64 bits because the difference of two ints may not fit an int;
        // clampToInt then brings it back into range.
        batch.add(formatNumber("精炼成功，获得%d原石",
                               clampToInt(int64_t(replyInt(reply, "playerupdateinfo.bowlder")) -
                                          replyInt(reply, "orgbowlder"))));
        break;
    case 46: batch.add(kJadeIcon, formatNumber("熔化成功，获得%d玉石", replyInt(reply, "gainbowlder"))); break;
    case 47:
        batch.add(engine::String::createWithFormat("降魔成功，%s-1，玉石+%d", attributeWord(equip),
                                                   replyInt(reply, "addbowlder"))
                      ->getString());
        break;
    case 48:
        // The check is needed because addArmsUpgrade uses the reply directly. A null reply ends in
        // an empty batch.
        if (reply) addArmsUpgrade(batch, reply, equip);
        break;
    case 49: addEnchanting(batch, reply, equip); break;
    case 50: batch.add(replyInt(reply, "effect") == 2 ? "炼化成功" : "炼化失败，属性没有变化"); break;
    case 59:
        // The gem's level comes from the snapshot, not the reply. With no row or a level below 1
        // there is nothing sensible to name, so the screen is left alone.
        if (!equip || replyInt(equip, "equiplevel") < 1) return nullptr;
        batch.add(formatNumber("合成%d级宝石成功", replyInt(equip, "equiplevel")));
        break;
    case 60:
        // Argument order follows the sentence: num 4, baoshilevel 2, numup 1 and baoshilevelup 3
        // give "共消耗4颗2级宝石合成1颗3级宝石".
        batch.add(engine::String::createWithFormat("共消耗%d颗%d级宝石合成%d颗%d级宝石", replyInt(reply, "num"),
                                                   replyInt(reply, "baoshilevel"), replyInt(reply, "numup"),
                                                   replyInt(reply, "baoshilevelup"))
                      ->getString());
        break;
    case 61: batch.add(kJadeIcon, formatNumber("抛售玉石成功，获得%d玉石", replyInt(reply, "price"))); break;
    case 64:
        // Whether the reply holds this value decides the currency of the salary; the value itself
        // is not used.
        if (valueForKeyPathA(reply, "playerupdateinfo.bowlder")) {
            batch.add(kJadeIcon, formatNumber("获得%d玉石", replyInt(reply, "salary")));
        } else {
            batch.add(kSilverIcon, formatNumber("获得%d银币", replyInt(reply, "salary")));
        }
        break;
    default:
        // 0, 44, 57 and unknown numbers: the messages on screen stay.
        return nullptr;
    }
    return batch.lines();
}

std::string WKFloatingMessageManager::soundOf(WKFloatingMessageScheme scheme)
{
    // nextInt(2) + 1 picks file 1 or 2. Two calls can give different files, so the result is
    // fetched once for each announcement.
    if (scheme == 24)
        return engine::String::createWithFormat("music/shouliegong%d.mp3", engine::Random::nextInt(2) + 1)->getString();
    for (const SchemeSound& entry : kSchemeSounds) {
        if (entry.scheme == scheme) return entry.file;
    }
    return std::string();
}

void WKFloatingMessageManager::showFloatingMessagesWithDict(engine::Dictionary* reply, WKFloatingMessageScheme scheme,
                                                            const engine::Color3B& colour)
{
    std::string sound = soundOf(scheme);
    // The sound does not depend on the batch. It plays even if no line follows, as with scheme 24,
    // whose batch is empty.
    if (!sound.empty()) engine::AudioEngine::sharedEngine()->playEffect(sound.c_str());
    if (engine::Array* batch = messagesWithDict(reply, scheme, colour)) present(batch);
}

void WKFloatingMessageManager::showFloatingMessagesWithString(engine::String* text, const engine::Color3B& colour)
{
    if (text) showFloatingMessagesWithString(text->getCString(), colour);
}

void WKFloatingMessageManager::showFloatingMessagesWithString(const char* text, const engine::Color3B& colour)
{
    if (!text) return;
    engine::Array* batch = engine::Array::create();
    batch->addObject(WKFloatingMessageInfo::create(text, colour));
    present(batch);
}

// Converts the texts in either direction without touching the source array. A null array gives
// null, but an empty one gives an empty batch, which the callers do present.
engine::Array* WKFloatingMessageManager::messagesWithStringArray(engine::Array* texts, const engine::Color3B& colour,
                                                                 bool lastFirst)
{
    if (!texts) return nullptr;
    engine::Array* batch = engine::Array::create();
    unsigned count = texts->count();
    for (unsigned i = 0; i < count; ++i) {
        // With three entries and lastFirst set the indexes run 2, 1, 0. The unsigned subtraction
        // cannot wrap, because the loop body runs only while i is below count.
        auto* text = dynamic_cast<engine::String*>(texts->objectAtIndex(lastFirst ? count - 1 - i : i));
        if (text) batch->addObject(WKFloatingMessageInfo::create(text->getCString(), colour));
    }
    return batch;
}

void WKFloatingMessageManager::showFloatingMessagesWithStringArray(engine::Array* texts, const engine::Color3B& colour)
{
    if (engine::Array* batch = messagesWithStringArray(texts, colour, false)) present(batch);
}

void WKFloatingMessageManager::showFloatingMessagesWithStringArrayA(engine::Array* texts, const engine::Color3B& colour)
{
    if (engine::Array* batch = messagesWithStringArray(texts, colour, true)) present(batch);
}

void WKFloatingMessageManager::showFloatingMessagesWithIcon(const char* icon, const char* text,
                                                            const engine::Color3B& colour)
{
    engine::Array* batch = engine::Array::create();
    batch->addObject(WKFloatingMessageInfo::create(icon, text, colour));
    present(batch);
}

// The single way to the screen for scheme batches and plain texts alike. A batch that finds no
// scene is dropped, not queued for later.
void WKFloatingMessageManager::present(engine::Array* batch)
{
    // The main scene draws every batch; before there is one, nothing can be shown.
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showFloatingMessages(batch);
}
