// Reading the pieces of campaign replies: one block dictionary into a block record, and the
// "one or many" lists the reply conversion gives (a lone element arrives as a dictionary).
#pragma once

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

class WKCampaignBattleBlockInfo;

// A new block record from one block dictionary of a reply (a missing number reads as 0; a
// "solider" that is not a dictionary gives no army). Autoreleased, never null.
WKCampaignBattleBlockInfo* createBlockInfo(engine::Dictionary* block);

// The elements of a reply value: all of an array, a dictionary as the only one, nothing for
// anything else. Always a new array.
engine::Array* gatherElements(engine::Object* value);
