// The conditions of the activity list's and strip's entries.
#include "events/activityEntries.h"

#include "core/WKPlayerInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {

void append(engine::Array* entries, int type)
{
    entries->addObject(engine::String::createWithFormat("%d", type));
}

// The site's values are JSON strings: a number in their place reads as 0.
bool siteSays(engine::Dictionary* reply, const char* key, int value)
{
    // The cast lets only string values through. "opened" held as the string "1" matches the value
    // 1, while a missing key, a null reply or an integer object gives null and so false.
    auto* text = reply ? dynamic_cast<engine::String*>(reply->objectForKey(key)) : nullptr;
    return text && text->intValue() == value;
}

bool quizOpen(const WKPlayerInfo& player)
{
    // All three must hold: the quiz is running for the player, the level is 100 or more, and the
    // mark is not yet 1.
    return player.getInplayeranswer() == 1 && player.getPlayerlevel() >= 100 && player.getRightmark1() != 1;
}

}  // namespace

engine::Array* activityListEntries(const WKPlayerInfo* player, engine::Dictionary* siteReply, bool rushOpen)
{
    engine::Array* entries = engine::Array::create();
    // The two offers are added before the player is looked at, so they come first and are listed
    // even without a record.
    append(entries, 25);
    if (siteSays(siteReply, "opened", 1)) append(entries, 26);
    if (!player) return entries;
    const WKPlayerInfo& p = *player;
    const int level = p.getPlayerlevel();
    // The order of the rows is the order of the buttons. All the conditions are worked out here,
    // when the array is built, and the loop below only copies the types that passed.
    const struct {
        int type;
        bool listed;
    } rows[] = {
        {1, p.getGoldgifteventtime() == 1},
        {2, p.getXinshou() == 1},
        {5, p.getBingQiHuoDong() == 1},
        {6, p.getWuJiangHuoDong() == 1},
        {19, quizOpen(p)},
        {7, p.getGiftEventCopper() == 1},
        {18, p.getGiftEvent() == 1},
        {8, p.getKaoGuHuoDong() == 1},
        {10, p.getEventtime() == 1},
        {11, p.getHasprestigereward() == 1},
        {23, p.getGifteventbaoshi4() == 1 && level > 129},
        {22, p.getDumpevent() == 1 && level > 129},
        {21, p.getDumpevent() == 2 && level > 100},
        {186, p.getYear() == 184 && rushOpen},
    };
    // With getDumpevent() at 1, type 22 is listed from level 130; at 2, type 21 is listed from
    // level 101. The two never appear together, as they test one value.
    for (const auto& row : rows) {
        if (row.listed) append(entries, row.type);
    }
    return entries;
}

// The strip keeps its own table because its order and contents differ: it has types 3, 14, 9, 16,
// 17 and 24, which the list lacks, and leaves out 25, 26 and 186. A condition used by both, such
// as that of type 23, must be changed in both places.
engine::Array* activityStripEntries(const WKPlayerInfo* player)
{
    engine::Array* entries = engine::Array::create();
    if (!player) return entries;
    const WKPlayerInfo& p = *player;
    // The level feeds the rows below: at level 30 with getFeteevent() at 1 type 16 is listed, with
    // any other value type 17, and at level 29 neither.
    const int level = p.getPlayerlevel();
    const struct {
        int type;
        bool listed;
    } rows[] = {
        {3, p.getPerdayreward() == 1},
        {11, p.getHasprestigereward() == 1},
        {14, p.getNationtaskreward() == 1},
        {2, p.getXinshou() == 1},
        {1, p.getGoldgifteventtime() == 1},
        {5, p.getBingQiHuoDong() == 1},
        {6, p.getWuJiangHuoDong() == 1},
        {7, p.getGiftEventCopper() == 1},
        {18, p.getGiftEvent() == 1},
        {8, p.getKaoGuHuoDong() == 1},
        {9, p.getWorldGoodsEvent() > 0 && p.getInnewarea() == 1},
        {10, p.getEventtime() == 1},
        // From level 30 one sacrifice unit: the event's while it runs, else the plain one.
        {16, level > 29 && p.getFeteevent() == 1},
        {17, level > 29 && p.getFeteevent() != 1},
        {19, quizOpen(p)},
        {22, p.getDumpevent() == 1 && level > 129},
        {21, p.getDumpevent() == 2 && level > 100},
        {23, p.getGifteventbaoshi4() == 1 && level > 129},
        {24, p.getMiracleevent() == 1},
    };
    // Rows that fail are left out without a gap, so an entry's position says nothing about its
    // type; readers must go by the text.
    for (const auto& row : rows) {
        if (row.listed) append(entries, row.type);
    }
    return entries;
}
