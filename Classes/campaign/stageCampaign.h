// What the stage campaign's screens share: reading numbers of their replies, the plain-integer
// check of values they post, and clearing the panel layer when the campaign is left.
#pragma once

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

// The integer of a reply value (a number text, or an integer object); 0 for anything else.
int intOf(engine::Object* value);
int intOf(engine::Dictionary* dictionary, const char* key);
// The text of a reply value that is a string, else "".
std::string textOf(engine::Dictionary* dictionary, const char* key);

// The decimal digits of a value that is a plain integer (optional "-", 1 to 9 digits, nothing
// else); false for anything else, which is then not sent.
bool plainInteger(engine::Object* value, std::string& digits);

// Takes every child off the main scene's panel layer (panels off its stack too) with cleanup,
// without their close handlers; each lives to the end of the frame, so a handler that runs
// this from inside one of them returns safely.
void clearPanelLayer();
