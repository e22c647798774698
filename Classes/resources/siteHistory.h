// The battle histories of the player's sites: the report link of a history row, the rows made
// ready for the history panels, and the replay the panels start from a row.
#pragma once

#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

class ClientProtocol;

// The report id of a history text: the bytes after the first "event:fight|" up to two bytes
// before the first "[战报]" (the closing quote and bracket of the link tag). Empty when either
// mark is missing, when they come in the other order or too close together, or when the id is
// not all ASCII digits: only a plain number ever reaches a request.
std::string historyFightId(const std::string& content);

// Prepares each row of "attack" in place: "isFight" "1" with "fightStr" the report id when the
// row's "content" holds a report link, else "isFight" "0" (a "fightStr" set before stays);
// then "content" loses its HTML tags. A lone row (a dictionary) counts as a list of one and is
// put back as such. Returns the rows, or null when the dictionary has no "attack".
engine::Array* prepareHistoryRows(engine::Dictionary* data);

// The replay of the row that `control` shows (its configured dictionary value): the module-less
// command "fight" with "id" = the row's "fightStr", tagged "fight", busy sign shown. Nothing is
// sent without a row or when "fightStr" is not a plain number.
void requestHistoryReplay(ClientProtocol* requester, engine::Object* control);

// A site battle's reply with a "battlereport": the stored battle record, "battleType" in the
// temporary dictionary, and the battle player (design size 1024 x 768) on the main scene's top
// layer. False, changing nothing, when the reply holds no report.
bool playSiteBattle(engine::Dictionary* reply, const char* battleType);

// The reply of `requestHistoryReplay`: an error text in an alert; a "fight" reply with a
// "battlereport" becomes the stored battle record, "battleType" "singleBattle_n", and the
// battle player on the main scene's top layer. Anything else changes nothing.
void showHistoryReplay(const char* tag, engine::Dictionary* data, const char* error);
