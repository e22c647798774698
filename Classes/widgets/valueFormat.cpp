/*
 * Turns raw strings and dictionaries into the text and colour a label shows. valueForScheme starts
 * from the unchanged value and lets one switch case rewrite the text, set a tint, or both, so a
 * scheme without a case falls through to the input. The number and UTF-8 helpers work on bytes and
 * leave their input alone. Nothing is remembered between calls: the name tables are constant, and
 * rangeCapacity asks for the current player each time.
 */
#include "widgets/valueFormat.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/itemColors.h"
#include "core/keyPaths.h"
#include "core/numbers.h"
#include "core/textHelpers.h"
#include "framework/labelColors.h"

#include <cstdio>
#include <cstring>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The string of one piece of a `componentsOfString` result.
const std::string& pieceAt(engine::Array* pieces, unsigned index)
{
    return static_cast<engine::String*>(pieces->objectAtIndex(index))->getString();
}

// A path that yields no string reads as 0, so the scheme cases can compare or colour by it without
// a check of their own.
int integerAtPath(engine::Dictionary* data, const char* path)
{
    engine::String* text = valueForKeyPath(data, path);
    return text ? text->intValue() : 0;
}

// Null data reads as an empty text. Scheme 29 relies on this: it calls without testing `data`, and
// an empty stage matches no stage name.
std::string textOfEntry(engine::Dictionary* data, const char* key)
{
    return data ? data->valueForKey(key)->getString() : std::string();
}

// The pattern must take exactly one int and write a literal percent sign as "%%". The result holds
// at most 255 bytes.
std::string format(const char* pattern, int number)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

// Removes the first occurrence of `mark`, if any.
void removeFirst(std::string& text, const char* mark)
{
    // The mark is erased by its length in bytes, so a multi-byte mark such as "《" goes whole.
    size_t at = text.find(mark);
    if (at != std::string::npos) text.erase(at, std::char_traits<char>::length(mark));
}

// The name of a value from 1 to `count` in `names`, or the value itself.
std::string named(const std::string& value, const char* const* names, int count)
{
    // With seven names, "3" picks names[2], while "0" and "8" come back as the text they were.
    const int number = engine::textIntValue(value.c_str());
    return number >= 1 && number <= count ? names[number - 1] : value;
}

// The equipment and merchandise tables are indexed by the value minus 1, and the calls in
// valueForScheme pass their length as a plain 7. Changing the number of entries means changing
// those calls too.
const char* const kEquipTypeNames[] = {"普通攻击", "普通防御", "战法攻击", "战法防御", "策略攻击", "带兵数", "策略防御"};
const char* const kEquipTypeShortNames[] = {"统", "统", "勇", "勇", "智", "智", "智"};
const char* const kMerchandiseTypeNames[] = {"普通攻击力", "普通防御力", "战法攻击力", "战法防御力",
                                             "策略攻击力", "带兵数",     "策略防御力"};
const char* const kTradeSkillNames[] = {"哄抬卖价 Lv.", "海外贸易 Lv.", "垄断经营 Lv.", "成功 Lv.", "暴击 Lv."};
// The position of a stage counts tens of levels in scheme 29, so the order carries meaning: a name
// inserted in the middle would raise every later stage by 10.
const char* const kStageNames[] = {"新兵", "老兵", "百夫", "千夫", "精锐", "禁军", "校尉", "都尉", "将军", "总督", "诸侯",
                                   "国家", "帝国", "传奇", "史诗", "不朽", "上古", "玄冥", "混沌", "神话", "神启"};
const char* const kTrainingLevelNames[] = {"普通", "加强", "高级", "白金", "金钻"};

// Token 5 inserts the effect as the text it came as, the other tokens that show an amount insert
// its integer, and token 6 shows none. An unknown token keeps the label's own value.
std::string tokenEffect(int token, const std::string& effect, const std::string& value)
{
    const int number = engine::textIntValue(effect.c_str());
    switch (token) {
    case 1: return format("立即恢复自己的城防值%d点", number);
    case 2: return format("立即破坏敌人的城防值%d点，只能对相邻的敌人使用，无法对高于自己21级的敌人使用", number);
    case 3: return format("当前迁移CD减少%d%%", number);
    case 4: return format("增加玩家间战斗攻防%d%%，持续1天", number);
    case 5: return "减少目标超过60万的威望的" + effect + "%";
    case 6: return "中幅增加目标的迁移CD";
    case 7: return format("偷取目标银库中%d%%的银币", number);
    default: return value;
    }
}

engine::Color3B colourOfYanse(int code)
{
    switch (code) {
    case 1: return engine::Color3B(255, 255, 255);
    case 2: return engine::Color3B(80, 169, 226);
    case 3: return engine::Color3B(97, 211, 135);
    case 4: return engine::Color3B(241, 160, 15);
    case 5: return engine::Color3B(221, 77, 91);
    case 6: return engine::Color3B(232, 77, 172);
    default: return engine::Color3B(234, 218, 172);
    }
}

void tint(ValueSchemeResult& result, const engine::Color3B& color)
{
    // The flag goes with the colour because callers can tell a tinted result from an untinted one
    // only by it.
    result.tinted = true;
    result.color = color;
}

}  // namespace

// --- Tables ---

engine::Dictionary* parseValueTables(const char* text)
{
    engine::Dictionary* tables = engine::Dictionary::create();
    if (!text) return tables;
    // For example, "a=1:x,2:y;b" gives one table "a" with 1 to x and 2 to y; "b" has no second
    // side and is skipped.
    for (engine::Object* entryObject : *componentsOfString(text, ";")) {
        const std::string& entry = static_cast<engine::String*>(entryObject)->getString();
        engine::Array* sides = componentsOfString(entry.c_str(), "=");
        // pieceAt(sides, 1) below needs a second piece; the check on `pair` does the same for the
        // inner split.
        if (sides->count() < 2) continue;
        engine::Dictionary* table = engine::Dictionary::create();
        for (engine::Object* pairObject : *componentsOfString(pieceAt(sides, 1).c_str(), ",")) {
            engine::Array* pair = componentsOfString(static_cast<engine::String*>(pairObject)->getCString(), ":");
            if (pair->count() < 2) continue;
            table->setObject(engine::String::create(pieceAt(pair, 1)), pieceAt(pair, 0));
        }
        const std::string& name = pieceAt(sides, 0);
        // Removing the old entry first is what moves a repeated name to the end of the order and
        // lets the later table win.
        tables->removeObjectForKey(name);
        tables->setObject(table, name);
    }
    return tables;
}

// --- Numbers ---

std::string abbreviateTenThousands(const std::string& text)
{
    const int number = engine::textIntValue(text.c_str());
    // "12345" becomes "1万", because the division drops the remainder. 9999, smaller and negative
    // numbers keep their text.
    if (number <= 9999) return text;
    return format("%d万", number / 10000);
}

std::string dropZeroFractions(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Everything but a digit is copied byte by byte, so multi-byte characters pass through
        // intact. A dot that no digit precedes is copied here too and never starts a run.
        if (!isDigit(text[i])) {
            result += text[i++];
            continue;
        }
        // One run of digits and dots; only a single number with an all-zero fraction changes.
        const size_t start = i;
        while (i < text.size() && (isDigit(text[i]) || text[i] == '.')) ++i;
        const std::string run = text.substr(start, i - start);
        const size_t dot = run.find('.');
        // The fraction needs at least one character, and all after the first dot must be zeros:
        // "12.0" passes, "12." has no fraction, and in "3.0.0" the second dot is not a zero.
        const bool zeroFraction = dot != std::string::npos && dot + 1 < run.size() &&
                                  run.find_first_not_of('0', dot + 1) == std::string::npos;
        result += zeroFraction ? run.substr(0, dot) : run;
    }
    return result;
}

// --- UTF-8 ---

size_t utf8CutLength(const std::string& text, size_t bytes)
{
    if (bytes >= text.size()) return text.size();
    // A byte of the form 10xxxxxx at the cut continues a character that began earlier, so the cut
    // moves back to that character's first byte. With two three-byte characters, a limit of 4 or 5
    // gives 3. The early return above keeps text[length] in range.
    size_t length = bytes;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return length;
}

std::string utf8CharacterAt(const std::string& text, size_t position)
{
    if (position >= text.size()) return std::string();
    const auto lead = static_cast<unsigned char>(text[position]);
    // The lead byte tells the length: 0xE0 to 0xEF means three bytes, for instance. A stray
    // continuation byte lies below 0xC0 and counts as a single byte.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t end = position + 1;
    // Stops at the end of the text or at the first byte that does not continue the character, so a
    // truncated character yields just the bytes that are there.
    while (end < text.size() && end < position + length &&
           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return text.substr(position, end - position);
}

// --- Data schemes ---

ValueSchemeResult valueForScheme(int scheme, const std::string& key, engine::Dictionary* data,
                                 const std::string& value)
{
    ValueSchemeResult result;
    result.text = value;
    switch (scheme) {
    case 4:
        if ((key == "name" || key == "equipname") && integerForKey(data, "chip") == 1) result.text += "碎片";
        // The title marks are removed for every key under this scheme, not only for names, and
        // just the first of each kind: "《X》" becomes "X".
        removeFirst(result.text, "《");
        removeFirst(result.text, "》");
        if (data) {
            // This one item is coloured by its level; all others go by quality.
            tint(result, textOfEntry(data, "name") == "棱彩石" ? baoshiColor(integerAtPath(data, "equiplevel"))
                                                               : itemColor(integerForKey(data, "quality")));
        }
        break;
    case 5:
    case 6:
        // Schemes 5 and 6 differ only in the long or short names. The tint follows the data's own
        // "equiptype", whichever key is being shown.
        if (key == "equiptype") result.text = named(value, scheme == 5 ? kEquipTypeNames : kEquipTypeShortNames, 7);
        if (data) tint(result, itemTypeColor(integerForKey(data, "equiptype")));
        break;
    case 7:
        if (key == "merchandise.merchandisename" && integerAtPath(data, "merchandise.chip") == 1) result.text += "碎片";
        if (data) tint(result, itemColor(integerAtPath(data, "merchandise.merchandisequality")));
        break;
    case 13:
        if (data) tint(result, RenwuColor(integerForKey(data, "quality")));
        break;
    case 17:
        if (key == "merchandise.equiptype") result.text = named(value, kMerchandiseTypeNames, 7);
        if (data) tint(result, engine::Color3B(232, 119, 44));
        break;
    case 18:
        if (data) tint(result, itemColor(integerAtPath(data, "generaldto.generalquality")));
        break;
    case 27: {
        // "23" gives skill 2 and so the second name followed by "3". A value of "2" alone shows
        // the name with no level, and an empty value or a first character outside 1 to 5 shows
        // nothing.
        const int skill = value.empty() ? 0 : value[0] - '0';
        // The level is the value's second character, whole even when it is not ASCII.
        result.text = skill >= 1 && skill <= 5 ? kTradeSkillNames[skill - 1] + utf8CharacterAt(value, 1) : "";
        break;
    }
    case 28:
        // The sum is made in 64 bits and then clamped, so a level near the int limit cannot
        // overflow. Level 1 takes the item colour of 3.
        if (data) tint(result, itemColor(clampToInt(int64_t(integerForKey(data, "level")) + 2)));
        break;
    case 29: {
        const std::string stage = textOfEntry(data, "equipstagename");
        for (int i = 0; i < static_cast<int>(sizeof kStageNames / sizeof kStageNames[0]); ++i) {
            if (stage == kStageNames[i]) {
                // The stage at index 2 with "equiplevel" 4 gives 24. A stage that is not in the
                // table leaves the value as it was.
                result.text = format("%d", clampToInt(integerForKey(data, "equiplevel") + int64_t(10) * i));
                break;
            }
        }
        break;
    }
    case 30:
        if (data) result.text = tokenEffect(integerForKey(data, "tokenid"), textOfEntry(data, "effect"), value);
        break;
    case 31:
        if (data) {
            const int level = integerForKey(data, "trainposlevel");
            // Any level outside 0 to 4, negative ones included, shows the top name. The tint is
            // one step above the level, so level 0 uses item colour 1.
            result.text = level >= 0 && level <= 4 ? kTrainingLevelNames[level] : "至尊";
            tint(result, itemColor(level + 1));
        }
        break;
    case 32:
        // The colour comes from the nested record, and without that record the value stays
        // untinted.
        if (engine::Dictionary* archive = dictForKey(data, "playerarchinfo")) {
            const int quality = integerForKey(archive, "treasurequality");
            engine::log("quit:%d", quality);
            printCCDictionary(archive);
            tint(result, RenwuColor(quality));
        }
        break;
    case 33:
        if (data) tint(result, colourOfYanse(integerForKey(data, "yanse")));
        break;
    default:
        break;
    }
    return result;
}

// --- Ranges ---

bool rangeCapacity(const char* name, int* capacity)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Also false when there is no player yet. `capacity` must point to an int; it is written only
    // once a name has matched.
    if (!player || !name) return false;
    if (std::strcmp(name, "copper") == 0) {
        *capacity = player->getMaxCopper();
    } else if (std::strcmp(name, "food") == 0) {
        *capacity = player->getMaxFood();
    } else if (std::strcmp(name, "forces") == 0) {
        *capacity = player->getMaxForces();
    } else {
        return false;
    }
    return true;
}
