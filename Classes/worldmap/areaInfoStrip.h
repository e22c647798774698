// What the two area information strips share: their background, their four labels and their
// enter button, built the same way on both maps.
#pragma once

#include "engine/base/Selectors.h"

#include <string>

namespace engine {
class Dictionary;
class Node;
class Sprite;
}  // namespace engine

class WKButton;
class WKLabel;
class WKView;

struct AreaInfoStripParts {
    engine::Sprite* background = nullptr;
    WKLabel* labels[4] = {};
    WKButton* enter = nullptr;
};

// Builds the parts on `strip` (a view of 170 x 320): the background from its picture file, four
// labels with the first texts given, top to bottom, and the enter button calling `action`.
AreaInfoStripParts buildAreaInfoStrip(WKView* strip, const char* const firstTexts[4],
                                      engine::ControlSelector action);

// The shared texts: "繁荣:%s", "特色:%s", "物价:%s%%".
std::string prosperityText(engine::Dictionary* area);
std::string specialityText(engine::Dictionary* area);
std::string priceText(engine::Dictionary* area);
// The new-world area kind: capital, development, trade or normal area.
std::string newAreaKindText(engine::Dictionary* area);
