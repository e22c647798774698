// What the war-map scenes and panels share beside the map itself: the capture show after a won
// battle against a general's army (its state in the temporary dictionary), the battle a reply
// starts, the failure help, the reward box, the campaign entries and the returning-player
// award lookup.
#pragma once

#include "engine/base/Selectors.h"

#include <string>

class ClientProtocol;

namespace engine {
class Array;
class Dictionary;
class Node;
class Object;
}  // namespace engine

// The question before a battle with empty barracks.
inline constexpr const char* kEmptyBarracksQuestion = "主公，连日征战伤亡很大，目前兵营空虚，您确定要继续战斗吗？";

// A battle reply holding "battlereport": the battle's context in the temporary dictionary, the
// battle record stored and the battle player on the top layer with the defender's merit, id,
// picture and result button. False (nothing changed) without a report.
bool playWarMapBattle(engine::Dictionary* reply, engine::Dictionary* army, int junGong, int armyId,
                      const std::string& pic, bool hideResultButton);
// The older scene (when there is one) keeps its scroll offset for the return from a battle.
void keepWarMapCamera();
// The battle request `command` ("battleArmy", "forceBattleArmy") for army `armyId` from
// `requester`, then the older scene's scroll offset kept.
void sendWarMapBattle(ClientProtocol* requester, const char* command, int armyId);
// A refused battle request: the older scene (when there is one) answers the error.
void refuseWarMapBattle(const char* error);

// The scene's nodes that the capture show hides while it plays; absent ones are skipped. The
// speech bubble and the army panel are hidden only when both exist.
struct WarMapCaptureNodes {
    engine::Node* chooseBtn = nullptr;
    engine::Node* moveBtn = nullptr;
    engine::Node* armyTalk = nullptr;
    engine::Node* armyPanel = nullptr;
    engine::Array* campaignBtns = nullptr;
};

// The capture show on power `powerId`, when the last battle ("armyInfo", "winside", "hdzz" in
// the temporary dictionary) beat a general's army: the sound, the hidden nodes, the explosion
// and the seal on the main scene's top layer, and for each general of the army's name a detail
// panel that `scene` hands to `showPanel` (a member taking the panel) after 6.5 s; the panel's
// close button calls `closePanel` on `scene`. False when the show does not start.
bool startWarMapCaptureShow(int powerId, const WarMapCaptureNodes& nodes, engine::Node* scene,
                            engine::CallFuncOSelector showPanel, engine::ControlSelector closePanel);
// The tutorial stops waiting; a detail panel opens on the panel layer.
void showWarMapCapturePanel(engine::Object* node);
// The hidden nodes show again, the panel closes, the "capture" script runs when an army was
// captured, and the last battle's values leave the temporary dictionary.
void closeWarMapCaptureShow();

// --- Failure help, reward box, campaign entries ---

// One help tab opened after a lost battle: the result screen's index and the tab's key.
struct WarMapHelpTab {
    int index;
    const char* key;
};
// The tab of the result screen's "failHelpIndex" (none for another value), which then becomes
// "-1"; nothing without it.
void openWarMapFailHelp(const WarMapHelpTab* tabs, int count);
// The box hidden, shown for a fully conquered power whose reward waits, hidden again on power 1
// while `hasCurrentScene`.
void refreshWarMapRewardBox(engine::Node* box, engine::Dictionary* reply, bool hasCurrentScene);
// The box's sound and "battle" / "getRewards" for the current power.
void sendWarMapRewardRequest(ClientProtocol* requester);
// The "getRewards" reply: the box hidden, the reply's message floating in white.
void showWarMapRewards(engine::Node* box, engine::Dictionary* reply);
// The campaign entries on `scene` (replacing those of `buttons`): one new-campaign button above
// power 22, else one per named campaign of the record's links, 94 units apart by entry.
void loadWarMapCampaignButtons(engine::Node* scene, engine::Array* buttons, engine::ControlSelector newCampaign,
                               engine::ControlSelector campaign);
// A campaign button's tap: the sound and the team room of its tag (none for tag 0).
void openWarMapCampaignRoom(engine::Object* sender);
// The new-campaign button's tap: the sound and "campaign" / "getCampaignNewInfo".
void sendWarMapNewCampaignRequest(ClientProtocol* requester);
// "campaign" / "getCampaignList" after the new-campaign reply (or its "not in a campaign").
void sendWarMapCampaignListRequest(ClientProtocol* requester);
// The "getCampaignList" reply: the running new campaign opened ("already_start" set during
// the call) when `running` names one of the list, else the new-campaign chooser; then the
// tutorial's hook on `chooseBtn`.
void openWarMapCampaignList(engine::Dictionary* running, engine::Dictionary* reply, engine::Node* chooseBtn);
// The campaign team room of a campaign the player fights in.
void openWarMapCampaignPanel();
// The team-battle lobby of the player's army group, for each army dictionary naming it.
void openWarMapLegionPanel(engine::Array* armyInfos);

// --- Returning-player award lookup ---

// The tag of the lookup.
inline constexpr const char* kWarMapAwardTag = "oldPlayerInfo";
// The lookup's address: the activity site's base (only a web address with a host), the
// platform account name and id, the system and server; every value percent-encoded. Empty when
// the base is not a web address.
std::string warMapAwardURL(const std::string& base);
// Sends the lookup to the activity site (the setting) for `requester` (the tutorial waits
// meanwhile); without a usable address runs the fallback script instead.
void sendWarMapAwardLookup(ClientProtocol* requester);
// The lookup's answer: a gift ("result" 1, as a number or a text) opens its panel and script, a
// failed connection asks again while `tryTime` is below 5 (counting it), anything else runs the
// script "1101". True when it asked again.
bool handleWarMapAwardAnswer(ClientProtocol* requester, const char* tag, const std::string& text, const char* error,
                             int& tryTime);
