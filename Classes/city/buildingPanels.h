// What the main-city and outer-city building popups share: the tab buttons of a static record,
// the build-queue cooldown clearing, the upgrade's new capacities and the error texts.
#pragma once

#include "engine/base/Selectors.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

class WKButton;
class WKView;

// The text the server answers with while every build queue is cooling down.
constexpr const char* kBuildQueuesCoolingText = "升级CD中";

// The panel picture of a building under the player's city skin: skin 1 "hefeng/<hefeng_pic2>.png",
// skin 5 "luoma/<luoma_pic2>.png", any other "<building_pic2>.png".
std::string citySkinPicture(engine::Dictionary* staticRecord);

// Tab button `number` (1 to 4) of a static record: "" when its "btn<N>_name" is empty.
std::string buildingTabText(engine::Dictionary* staticRecord, int number, const char* field);
// A tab button of the static record's button `number`, with tag `number`, at `position`,
// its pictures from "ui/ccbResources/zhucheng/<btn<N>_pic>" and `action` on touch-up-inside.
// Null when the button has no name.
WKButton* createBuildingTabButton(engine::Dictionary* staticRecord, int number, const engine::Point& position,
                                  engine::Object* target, engine::ControlSelector action);
// The tab key "btn<tag>_param" of the record's static record; "" when there is none.
std::string buildingTabKey(engine::Dictionary* record, int tag);
// A tab button's tap: the click, the key logged; when the key is set, its tab panel shown and
// the sender reported to the tutorial. False (nothing opened) for an empty key.
bool openBuildingTab(engine::Dictionary* record, engine::Object* sender);

// The record's "id" as the decimal "player_BuildingId" of an upgrade.
void sendBuildingUpgrade(WKView* panel, const char* module, engine::Dictionary* record);
// The build queue with the least "ctime" left, the first of equals; null without any.
engine::Dictionary* shortestBuildQueue(engine::Array* queues);
// Picks the player's shortest build queue into `clearCDId` and asks its clearing price; false
// (nothing sent) when the player has no queue.
bool askClearingPrice(WKView* panel, int* clearCDId);
// The two-button confirmation of a "preFastC" reply's price; false (nothing shown) when the
// reply carries no price.
bool confirmClearingPrice(engine::Dictionary* reply, engine::Object* target, engine::ControlSelector accept);
void sendClearing(WKView* panel, int clearCDId);

// "food", "copper" and "forces" of an upgrade reply into the player's capacities; true when
// one of them came.
bool takeNewCapacities(engine::Dictionary* reply);
// An error of a building command. The cooling of the build queues is shown to nobody: true
// when it must start the clearing, which a refused price never does again. Any other text is
// shown in an alert with "官府" read as "主城"; false. So is the cooling refusal of an upgrade
// sent again after a paid clearing (`repeated`): no second price is offered, its gold is spent.
bool answerBuildingError(const char* tag, const char* error, bool repeated);
