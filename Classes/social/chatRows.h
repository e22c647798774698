// A chat row dictionary as the chat list shows it: the channel's colour, the speaker text, the
// system rows' city names, and the cell filled from it.
#pragma once

#include "engine/math/Color.h"

#include <string>

namespace engine {
class Dictionary;
}

class WKChatLogCell;

// The channel numbers of the rows' "channel".
enum WKChatChannel : int {
    kChatChannelPrivate = 1,
    kChatChannelServer = 2,
    kChatChannelNation = 3,
    kChatChannelRegion = 4,
    kChatChannelNearby = 5,
    kChatChannelLegion = 6,
    kChatChannelCampaign = 7,
};

// The base colour of a channel's rows; white for a channel the client never writes.
engine::Color3B chatChannelColor(int channel);
// The speaker text: on private rows "你对【name】说" when the row's "playerid" is `playerId`, else
// "【name】对你说"; the "name" on every other row.
std::string chatSpeakerText(engine::Dictionary* row, int playerId);
// The text the row shows: the content alone for the system's rows (their city names localised
// when they speak of "[军]" or "[战]"), else "speaker：content".
std::string chatRowText(engine::Dictionary* row, int playerId);
// The row's "time" (milliseconds since 1970) in whole seconds; 0 for a value that is no number
// or lies past any date.
int64_t chatRowSeconds(engine::Dictionary* row);
// The cell shows the row at `index` in a list `width` wide: date, colour, text; its tag the index.
void fillChatLogCell(WKChatLogCell* cell, engine::Dictionary* row, unsigned index, float width, int playerId);
