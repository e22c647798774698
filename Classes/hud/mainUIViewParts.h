// What the files of the main HUD share: its font and white, the player record, pictures by
// name, button set-up, the figure texts and the small node and reply helpers.
#pragma once

#include "engine/base/Selectors.h"
#include "engine/math/Color.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {
class Array;
class CallFunc;
class ControlButton;
class Dictionary;
class Node;
class Sprite;
}  // namespace engine

class WKButton;
class WKMainUIView;
class WKPlayerInfo;

namespace mainUIViewParts {

constexpr const char* kFont = "Helvetica-Bold";
const engine::Color3B kWhite(255, 255, 255);

// printf-style text, cut at 255 bytes.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
// The player record the HUD shows.
WKPlayerInfo* record();

// A picture with a folder is an image file; a bare name is a frame of a loaded pack. A picture
// that cannot be loaded gives an empty sprite, so the HUD is whole.
engine::Sprite* makeSprite(const char* picture);
// The button's backgrounds for the normal, highlighted and (when given) disabled states.
void setPictures(engine::ControlButton* button, const char* normal, const char* highlighted,
                 const char* disabled = nullptr);

// "count/maximum", with 50 as the maximum when the record carries none.
std::string orderText(int count, int maximum);
// System and bought gold together.
int goldTotal(WKPlayerInfo* info);
// The player's name, or "" without one.
std::string nameOf(WKPlayerInfo* info);
// True when the defence report tells of an attack on the main city.
bool deffDataTellsOfAttack(WKPlayerInfo* info);

void setVisibleIf(engine::Node* node, bool visible);
// The whole-number value of a key; 0 without the dictionary or the key.
int intOf(engine::Dictionary* dictionary, const char* key);

template <class Member>
engine::ControlSelector hudAction(Member member)
{
    return engine::selector<engine::ControlSelector>(member);
}

// A button with the handler on touch-up-inside; null stays null.
template <class Button>
Button* plainButton(Button* button, engine::Object* target, engine::ControlSelector handler)
{
    if (button) button->addTargetWithActionForControlEvents(target, handler, engine::kControlEventTouchUpInside);
    return button;
}

// A green button with the handler on touch-up-inside; null when it cannot be made.
WKButton* greenButton(engine::Object* target, engine::ControlSelector handler);

// The menus' steps: a call of a HUD member, the count of a button list and its node at an index
// (null beyond the list or without it).
engine::CallFunc* callBack(WKMainUIView* hud, void (WKMainUIView::*member)());
unsigned countOf(engine::Array* buttons);
engine::Node* nodeAt(engine::Array* buttons, unsigned index);

}  // namespace mainUIViewParts
