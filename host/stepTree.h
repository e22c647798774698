// The scene tree of a road's step as text, written beside its picture (NN-step.tree.txt) for the
// road tree check (host/treeRules.h) to judge: one line per node with where it lies on the screen
// and what it draws.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace host {

// One line per node (hidden ones too), children two spaces deeper than their parent, in child
// order:
//   Class tag=N [name="…"] box=(x,y,w,h) opacity=O drawn=D visible=V shown=S [role=R]
//   [picture="…"] [missing=1] [text="…"] [font=F lines=N/M ink=(x,y,w,h)] [clip=(x,y,w,h)]
// `box` is the content box on the screen (GL coordinates, origin at the lower left, whole
// pixels), `opacity` the node's own, `drawn` the opacity it is drawn at, `shown` whether it and
// every node above it are visible. `role` names what the game makes of the node: the main
// scene's layers (`hud-layer`, `panel-layer`, `top-layer`, `alert-layer`), a `panel`, a panel's
// `veil` (its shadow over the screen), a `page`, a `button` and a floating message `strip`.
// `picture` is the file or frame a sprite shows; `missing=1` marks one that did not load. A
// text's `lines` are those it needs at its box's width over those its box holds, its `ink`
// the part of the screen its letters cover. `clip` is the
// part of the screen the nearest clipping node above lets it draw in. Texts escape `"`, `\` and
// new lines. Empty for null.
std::string stepTreeText(const engine::Node* root);

// Whether the node is one of the main scene's floating message strips (by its picture); false for null.
bool isFloatingStrip(const engine::Node* node);

}  // namespace host
