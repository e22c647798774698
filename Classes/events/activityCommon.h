// What the activity list, its strip and the event panels around them share: the click sound,
// the one-button error alert, a tapped control's name, and the two tables every event button
// follows: the opening command of each activity type and the panel each opening reply opens.
#pragma once

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

namespace engine {
class Sprite;
}  // namespace engine

class ClientProtocol;

constexpr const char* kActivityClickSound = "music/anniu.mp3";
// The floating message of a claimed prestige ranking reward.
constexpr const char* kPrestigeClaimedText = "成功领取威望排名奖励";

// Shows a set, non-empty error text in a one-button alert; false (nothing shown) otherwise.
bool showActivityError(const char* error);
// The configured name of a tapped control; "" for anything without a configuration.
std::string activityControlName(engine::Object* control);
// The sprite shows the whole picture of the file; a picture that does not load (the texture
// cache says why) leaves the one shown.
void showActivityPicture(engine::Sprite* sprite, const std::string& file);
// True when the tag is set and equals `expected`.
bool activityTagIs(const char* tag, const char* expected);

// The opening command of an activity type: module ("" for none), command and tag.
struct ActivityCommand {
    int type;
    const char* module;
    const char* command;
    const char* tag;
};

// The command of the type among those the list sends, or null (the type acts without one).
const ActivityCommand* activityCommandOf(int type);
// Sends the command with the requester as target, no parameters and the busy indicator.
void sendActivityCommand(ClientProtocol* requester, const ActivityCommand& command);

// The panel an opening reply opens: its class and layout.
struct ActivityPanelOpening {
    const char* tag;
    const char* panelClass;
    const char* layout;
};

// The panel of the reply's tag, or null for a tag that opens none.
const ActivityPanelOpening* activityPanelOf(const char* tag);
// Opens the panel of the opening with the reply; false when its class is unknown or it failed.
bool openActivityPanel(const ActivityPanelOpening& opening, engine::Dictionary* reply);
