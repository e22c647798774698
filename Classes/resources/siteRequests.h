// What the site maps, markers and information panels share: reading a site record, the ids they
// send, the order-cooldown refusal, alerts and site countdowns.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Dictionary;
class Object;
class String;
}  // namespace engine

class ClientProtocol;

namespace sites {

// The holder name of a site the computer-controlled local power holds.
extern const char kLocalPower[];

// The text of a value (a string object), "" for anything else or nothing.
std::string textOf(engine::Object* value);
std::string textAt(engine::Dictionary* record, const char* key);
// The leading integer of the text at `key` ("007" 7, "12abc" 12, "" or missing 0), held within
// the int range.
int intAt(engine::Dictionary* record, const char* key);
// The "%d" text of the integer at `key`, autoreleased.
engine::String* decimalAt(engine::Dictionary* record, const char* key);
engine::String* decimal(long long value);

// A plain integer: an optional "-" and one to eighteen digits, nothing else. Ids that a record
// hands on as text are sent only in this form.
bool isPlainInteger(const std::string& text);

// The attack's holder id: "-1" for the local power (the holder name exactly "地方势力"), else the
// record's "playerid" text; "" (nothing to send) when that is not a plain integer.
std::string holderId(engine::Dictionary* record);

// Sends a game command with the busy indicator, the command as tag; `parameters` may be null.
void send(ClientProtocol* target, const char* module, const char* command, engine::Dictionary* parameters);

// A one-button alert with the text, shown.
void showAlert(const std::string& text);

// The server's refusal while the war orders cool down: its text anywhere in the error.
bool isCooldownRefusal(const char* error);
// The question of the paid clearing, `cost` in place of the first "&".
std::string clearingQuestion(const std::string& cost);

// The wall clock in whole seconds.
int64_t nowSeconds();
// The absolute end, whole seconds, of a countdown of `remainingMs` milliseconds from now.
int64_t endFromRemaining(long long remainingMs);
// The milliseconds left until `endSeconds`, 0 once it has passed, as decimal text.
std::string remainingText(long long endSeconds);

}  // namespace sites
