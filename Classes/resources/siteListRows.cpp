// Sorting, titling and timing the rows of the resource list pages.
#include "resources/siteListRows.h"

#include "core/keyPaths.h"
#include "core/numbers.h"
#include "resources/siteRequests.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Reads the leading integer of the text: "12abc" gives 12, text without a leading number gives 0,
// and a value beyond 64 bits is clamped to the nearest limit.
long long integerOf(engine::Dictionary* row, const char* key)
{
    const std::string text = row->valueForKey(key)->getString();
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

bool isLocalPowerRow(engine::Dictionary* row)
{
    return row && row->valueForKey("playername")->getString() == sites::kLocalPower;
}

engine::Array* prepareSiteRows(engine::Dictionary* reply, const char* listKey, const char* idKey,
                               const std::string& localNamePrefix, long long nowSeconds)
{
    if (!reply) return nullptr;
    engine::Array* listed = arrayForKey(reply, listKey);
    std::vector<engine::Dictionary*> rows;
    if (listed) {
        for (engine::Object* object : *listed)
            if (auto* row = engine::objectAs<engine::Dictionary>(object)) rows.push_back(row);
    }
    // Stable sorting keeps rows with equal ids in the order of the reply.
    std::stable_sort(rows.begin(), rows.end(), [idKey](engine::Dictionary* a, engine::Dictionary* b) {
        const bool localA = isLocalPowerRow(a);
        const bool localB = isLocalPowerRow(b);
        // Only one of the two rows is local here, so a goes first exactly when b is the local one.
        if (localA != localB) return localB;
        return integerOf(a, idKey) < integerOf(b, idKey);
    });

    engine::Array* sorted = engine::Array::create();
    // Counts local rows only, after sorting, so their numbers follow the ascending ids without
    // gaps.
    int counter = 1;
    for (engine::Dictionary* row : rows) {
        sorted->addObject(row);
        if (isLocalPowerRow(row)) {
            row->setObject(engine::String::create(localNamePrefix + std::to_string(counter++)), "name");
            row->setObject(engine::String::create("0"), "newcd");
            continue;
        }
        row->setObject(engine::String::create(row->valueForKey("playername")->getString()), "name");
        const long long cd = integerOf(row, "cd");
        // Whole seconds only: with now 100 and "cd" 1500, "endcd" becomes 101 and "newcd" below
        // becomes 1000.
        if (cd > 0) row->setObject(engine::String::create(std::to_string(saturatingAdd(nowSeconds, cd / 1000))), "endcd");
        // Tests the key rather than cd, because a row can already carry an "endcd" while its "cd"
        // is 0.
        if (row->objectForKey("endcd")) {
            const int64_t left = std::max<int64_t>(0, saturatingSubtract(integerOf(row, "endcd"), nowSeconds));
            row->setObject(engine::String::create(std::to_string(saturatingMultiply(left, 1000))), "newcd");
        }
    }
    reply->setObject(sorted, listKey);
    return sorted;
}

std::string plainIntegerOf(engine::Dictionary* row, const char* key)
{
    return std::to_string(row ? integerOf(row, key) : 0);
}

std::string holderIdOf(engine::Dictionary* row)
{
    // A null row is not local, so it falls through to plainIntegerOf and yields "0".
    return isLocalPowerRow(row) ? std::string("-1") : plainIntegerOf(row, "playerid");
}
