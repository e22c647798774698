// What the region map's screens share: reading reply values, the ids they send, alerts and the
// start of a fight from a reply.
#pragma once

#include <string>

namespace engine {
class Dictionary;
class Object;
class String;
}  // namespace engine

class ClientProtocol;

namespace region {

// The text of a value (a string object), "" for anything else or nothing.
std::string textOf(engine::Object* value);
std::string textAt(engine::Dictionary* dictionary, const char* key);
// The leading integer of the text at `key` ("12abc" 12, "" 0).
int intAt(engine::Dictionary* dictionary, const char* key);

// A plain integer: an optional "-" and one to nine digits, nothing else. Ids from replies are
// sent only in this form.
bool readPlainInteger(const std::string& text, int* value);
// A replay id: letters, digits, "-" and "_", one to 64 of them.
bool isPlainName(const std::string& text);

// The "%d" text of a number, autoreleased.
engine::String* decimal(int value);

// Sends a game command with the busy indicator; the command is the tag unless one is given.
void send(ClientProtocol* target, const char* module, const char* command, engine::Dictionary* parameters,
          const char* tag = nullptr);

// A one-button alert with the text, shown.
void showAlert(const std::string& text);

// A reply holding "battlereport" becomes the stored battle record of that type, played on the
// main scene's top layer for the window size over the design size 1024 x 768. False (nothing
// played) without a report.
bool playFight(engine::Dictionary* reply, const char* battleType);

// The cooldown refusal of an attack: the text the server sends while the war orders cool down.
bool isCooldownRefusal(const char* error);
// The confirmation of the paid recovery, "cost" in place of "&".
std::string recoveryQuestion(const std::string& cost);

}  // namespace region
