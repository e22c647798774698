// Pieces the login screens share: data files read as lines, pictures placed in code, and the
// buttons of their forms.
#pragma once

#include "engine/math/Geometry.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Array;
class EditBox;
class Node;
class Object;
class Sprite;
}  // namespace engine

class ClientProtocol;
class WKButton;
class WKPanel;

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

// The same, with an empty sprite of that placement standing in when the picture does not load,
// so a frame that holds other nodes is there either way; null only when no sprite can be made.
engine::Sprite* addPictureOrEmpty(engine::Node* parent, const char* file, const engine::Point& position,
                                  float scale, const engine::Point& anchor = engine::Point(0.5f, 0.5f), int z = 0);

// The background pan of the login screens: picture 0 at x 0, every other one right after the
// one before it (its content width times its scale).
void lineUpPictures(engine::Array* pictures);
// Every picture stops and moves by (-length, 0) over `seconds`; the first one's move ends with
// `finished` of `target`, which lines them up and pans again.
void panPictures(engine::Array* pictures, int length, float seconds, engine::Object* target,
                 void (engine::Object::*finished)(engine::Node* sender));

// A game button on the nine-slice picture (normal and highlighted; none for null), of the preferred size,
// zooming when touched, calling `action` of `target` on touch-up-inside; null when the button
// cannot be made.
WKButton* createFormButton(const char* picture, const engine::Size& size, engine::Object* target,
                           void (engine::Object::*action)(engine::Object* sender, unsigned controlEvent));

// Plays the click sound of the login screens' buttons.
void playButtonSound();

// The name input of the role screens: an edit box of `size` on the nine-slice picture (a plain
// background when it does not load), placeholder, tag 1, return key "go", white text, the
// larger-fit zoom scale and all characters capitalised; null when the box cannot be made.
engine::EditBox* createNameField(const char* picture, const engine::Size& size, const char* placeholder);

// The name form of the role screens on `frame`: the name input at the middle of the frame
// (raised by 30) and below it, at z 2, the confirm button on `okPicture` calling `action` of
// `target`; each null when it cannot be made.
struct RoleNameForm {
    engine::EditBox* field = nullptr;
    WKButton* ok = nullptr;
};
RoleNameForm addRoleNameForm(engine::Node* frame, const char* okPicture, engine::Object* target,
                             void (engine::Object::*action)(engine::Object* sender, unsigned controlEvent));
// The line at the foot of `frame` (z 2) that gives the role-name rule, in `font`.
void addRoleNameHint(engine::Node* frame, const char* font);

// The three name lists of the role screens, read from "datafiles/randname/" (family names, then
// male, then female given names). A "\r" before a line end is dropped, so files written with
// Windows line ends give the same names.
void loadRandomNames(engine::Array* surnames, engine::Array* maleNames, engine::Array* femaleNames);
// A family name directly followed by a given name: three draws, the second choosing the female
// list when odd. An empty list gives an empty part, never a division by zero.
std::string randomName(engine::Array* surnames, engine::Array* maleNames, engine::Array* femaleNames);

// Whether the sender is a control whose binding part carries that name.
bool isControlNamed(engine::Object* sender, const char* name);
// Shows a popup on `parent` at z 1 with its lower-left corner placed so that the popup, at full
// scale, is centred and then moved by (dx, dy); a panel layer stacks it first.
void placePanelOn(WKPanel* panel, engine::Node* parent, float dx, float dy);

// A one-button alert with the text on the alert layer.
void showPlainAlert(const std::string& text);
// The role name typed into `field`, with `ok` disabled while it is sent; false (the button
// enabled again, an alert saying why) for an empty name or one past the name weight.
bool takeRoleName(engine::EditBox* field, WKButton* ok, std::string* name);
// The naming step of the role screens' confirm button: the click sound, the name typed into
// `field` taken (see `takeRoleName`), sent by `requester` as the game command `module`!`command`
// (tagged with the command) with "playerName" first and then `extra`, the platform bridge told
// that a role was made, and the loading screen shown. False when the name was refused, nothing
// sent.
bool sendRoleName(ClientProtocol* requester, engine::EditBox* field, WKButton* ok, const char* module,
                  const char* command, const std::vector<std::pair<const char*, std::string>>& extra = {});
// A failed naming request: `ok` enabled again, an alert with the error, the loading screen taken
// away.
void roleNameFailed(WKButton* ok, const char* error);
// The role is settled: the login screen `loginView` (nothing for null) asks for the player record.
void requestPlayerRecord(ClientProtocol* loginView);
// The main scene's loading screen, shown and taken away; nothing without a main scene.
void showLoadingScreen();
void removeLoadingScreen();
