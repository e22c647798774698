// What the war-map scenes and panels share beside the map itself: the capture show after a won
// battle against a general's army (its state in the temporary dictionary) and the battle a
// reply starts.
#pragma once

#include "engine/base/Selectors.h"

#include <string>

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
