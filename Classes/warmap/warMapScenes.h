// What both war-map scenes do alike: the current power and its request parameter, the army
// order, a failed reply, the question before paying for the cooldown, the forced-attack switch
// and the packaged background.
#pragma once

#include "engine/base/Selectors.h"

#include <string>

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class Object;
}  // namespace engine

// The id of the stored war map's current power; 0 without a map.
int currentWarMapPowerId();
// Request parameters naming power `powerId` ("powerId").
engine::Dictionary* warMapPowerParameter(int powerId);
// Sorts `armies` (army records or dictionaries with "armyid") in place by their order on power
// `powerId`; equal orders keep their reply order.
void sortWarMapArmies(engine::Array* armies, int powerId);
// A failed reply tagged `tag`: an error containing "不能征战该副本" shows with a button that
// calls `cannotEnter` on `scene`; "不在战役中" to "getCampaignNewInfo" shows nothing and gives
// true (the scene forgets its campaign and asks for the list); any other error shows in an alert.
bool showWarMapReplyError(const std::string& tag, const std::string& error, engine::Object* scene,
                          engine::ControlSelector cannotEnter);
// The "cdRecover" reply: for a "cost" of 1 or more, the question of what going on costs;
// accepting it calls `clearTokenCD` on `scene`.
void askWarMapRecover(engine::Dictionary* reply, engine::Object* scene, engine::ControlSelector clearTokenCD);
// The forced-attack switch flipped from `isForceAttack`: the button (when there is one) shows the
// picture of the state it left. The new state.
bool toggleWarMapForceAttack(engine::ControlButton* button, bool isForceAttack);
// The packaged background picture of power `powerId`: the older scene's map, and either
// scene's when a download fails.
std::string warMapBackgroundPath(int powerId);
