/*
 * Regroups a reply of parallel arrays, where one index describes one report, into three lists of
 * row dictionaries, and separately computes the steps of a counting figure. Both functions work
 * only on their arguments and keep nothing between calls.
 */
#include "battle/battleReportLists.h"

#include "core/keyPaths.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstdlib>

namespace {

// Null for a missing array as well as an index past its end, so arrays of unequal length cost a
// row one field instead of failing.
engine::Object* entryAt(engine::Array* entries, unsigned index)
{
    return entries && index < entries->count() ? entries->objectAtIndex(index) : nullptr;
}

}  // namespace

engine::Dictionary* battleReportLists(engine::Dictionary* reply)
{
    // The lists go into the result before the reply is looked at, so even a null reply gives all
    // three keys.
    engine::Array* lists[3] = {engine::Array::create(), engine::Array::create(), engine::Array::create()};
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(lists[0], "wei");
    result->setObject(lists[1], "shu");
    result->setObject(lists[2], "wu");
    if (!reply) return result;

    engine::Array* names = arrayForKey(reply, "playername");
    engine::Array* levels = arrayForKey(reply, "playerlevel");
    engine::Array* ids = arrayForKey(reply, "reportid");
    engine::Array* nations = arrayForKey(reply, "nation");
    // The names set the number of rows; entries of the other arrays beyond that are ignored.
    unsigned count = names ? names->count() : 0;
    unsigned unknownNations = 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* nation = dynamic_cast<engine::String*>(entryAt(nations, i));
        if (!nation) continue;
        engine::Dictionary* row = engine::Dictionary::create();
        if (engine::Object* name = entryAt(names, i)) row->setObject(name, "playername");
        if (engine::Object* level = entryAt(levels, i)) row->setObject(level, "playerlv");
        if (engine::Object* id = entryAt(ids, i)) row->setObject(id, "reportid");
        int number = nation->intValue();
        // The counter moves only on a nation outside 1 to 3: nations 1, 5, 2, 0 land in wei, wei,
        // shu, shu.
        int list = number >= 1 && number <= 3 ? number - 1 : static_cast<int>(unknownNations++ % 3);
        lists[list]->addObject(row);
    }
    return result;
}

// From 0 to 100 the figures run 20, 36, 48 and so on. Integer division never gives a zero step
// here, since 11 / 5 is 2 and 3 / 3 is 1, so repeated calls reach the target from either side.
int countUpStep(int current, int target)
{
    int remaining = target - current;
    if (std::abs(remaining) > 10) return current + remaining / 5;
    if (std::abs(remaining) > 2) return current + remaining / 3;
    return target;
}
