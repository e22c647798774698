// Pieces the login screens share: data files read as lines, pictures placed in code, and the
// buttons of their forms.
#pragma once

#include "engine/math/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class Node;
class Object;
class Sprite;
}  // namespace engine

class WKButton;

// The pieces of `text` between "\n" characters, in order, the piece after the last "\n" too (so
// a final newline gives an empty last piece). With `stripReturns`, a "\r" that ends a piece is
// dropped. Empty text gives no piece.
std::vector<std::string> splitFileLines(const std::string& text, bool stripReturns);
// The lines of the data file found through the search paths, as string objects appended to
// `into`; a missing or empty file adds nothing.
void appendFileLines(engine::Array* into, const std::string& file, bool stripReturns);
// The string at a uniformly drawn index of `strings`; "" for an empty or null array.
std::string randomEntry(engine::Array* strings);

// A sprite of the picture added to `parent` at `z`, at `position` with `anchor` and `scale`;
// null (nothing added) when the picture does not load.
engine::Sprite* addPicture(engine::Node* parent, const char* file, const engine::Point& position, float scale,
                           const engine::Point& anchor = engine::Point(0.5f, 0.5f), int z = 0);

// A game button on the nine-slice picture (normal and highlighted), of the preferred size,
// zooming when touched, calling `action` of `target` on touch-up-inside; null when the button
// cannot be made.
WKButton* createFormButton(const char* picture, const engine::Size& size, engine::Object* target,
                           void (engine::Object::*action)(engine::Object* sender, unsigned controlEvent));

// Plays the click sound of the login screens' buttons.
void playButtonSound();
