// The rows of the resource list pages: the local power's sites, the order the pages list them
// in, their titles and cooldowns, and the plain-integer ids their commands send.
#pragma once

#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// True when the row's "playername" is exactly the local power's.
bool isLocalPowerRow(engine::Dictionary* row);

// Prepares the list under `listKey` of a page reply in place (a missing list becomes an empty
// one, a lone row a list of one): rows of players first, then the local power's, each group by
// ascending integer `idKey`; the local power's rows named `localNamePrefix` ("田矿 ") and 1, 2,
// 3 … and "newcd" "0"; a player's row named by its holder, with "endcd" (now + "cd" / 1000
// in whole seconds) when "cd" is above 0 and "newcd" (what is left of "endcd", in
// milliseconds, never below 0) when it has an "endcd". `nowSeconds` is the wall clock.
engine::Array* prepareSiteRows(engine::Dictionary* reply, const char* listKey, const char* idKey,
                               const std::string& localNamePrefix, long long nowSeconds);

// The decimal text of the integer reading of `key` in the row ("0" when missing): what an id
// may be in a request.
std::string plainIntegerOf(engine::Dictionary* row, const char* key);

// "-1" for the local power's row, else the holder's id as a plain integer.
std::string holderIdOf(engine::Dictionary* row);
