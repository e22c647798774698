// What both war-map scenes show beside the map itself: the capture show after a won battle
// against a general's army (its state in the temporary dictionary).
#pragma once

#include "engine/base/Selectors.h"

namespace engine {
class Array;
class Node;
class Object;
}  // namespace engine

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
