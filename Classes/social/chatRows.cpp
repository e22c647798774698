/*
 * Turns a chat row dictionary into what a list cell shows, without writing to the row. Filling a
 * cell works out the time, the channel's colour and the text, then has the text cut into colour
 * runs with the channel's colour as base. The text is built from the speaker and the content, and
 * the speaker text also decides whether the row counts as a system row. A null row or a missing
 * value gives empty text, white and time 0.
 */
#include "social/chatRows.h"

#include "core/WKPlayerDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "social/WKChatLogCell.h"
#include "social/chatColorTags.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

struct ChannelColour {
    int channel;
    engine::Color3B colour;
};

const ChannelColour kChannelColours[] = {
    {kChatChannelPrivate, {181, 109, 176}}, {kChatChannelServer, {255, 247, 154}},
    {kChatChannelNation, {180, 170, 31}},   {kChatChannelRegion, {91, 182, 146}},
    {kChatChannelNearby, {255, 226, 156}},  {kChatChannelLegion, {68, 143, 178}},
    {kChatChannelCampaign, {255, 226, 156}},
};

constexpr char kSentBySelf[] = "你对【%s】说";
constexpr char kSentToSelf[] = "【%s】对你说";
constexpr char kSystemMark[] = "[系统]";
constexpr float kRowHeight = 90;
// Far past any date a row can carry, and well inside what a 64-bit second count holds.
constexpr double kMaxSeconds = 1e15;

// A null row and a missing key both give an empty string, so callers need no check of their own.
std::string textOf(engine::Dictionary* row, const char* key)
{
    engine::String* text = row ? row->valueForKey(key) : nullptr;
    return text ? text->getString() : std::string();
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

std::string fillName(const char* pattern, const std::string& name)
{
    std::string text = pattern;
    // The pattern must hold "%s", since replace throws when find gives npos. The name goes in as
    // plain text, so a "%" in it has no effect.
    text.replace(text.find("%s"), 2, name);
    return text;
}

// Each city the local-name table knows, at its first mention only, in the table's order.
void localiseCityNames(std::string& content)
{
    WKPlayerDataManager* data = WKPlayerDataManager::sharedInstance();
    engine::Dictionary* names = data->getLocalNameInfo();
    if (!names) return;
    for (const auto& entry : *names) {
        const std::string& key = entry.getStrKey();
        // An empty key would be found at place 0 and put its local name in front of the content.
        if (key.empty()) continue;
        // The search runs on the text as already changed, so a later key can also match inside a
        // name put in earlier.
        size_t at = content.find(key);
        if (at == std::string::npos) continue;
        engine::String* local = data->getLocalName(key.c_str());
        content.replace(at, key.size(), local ? local->getString() : std::string());
    }
}

}  // namespace

engine::Color3B chatChannelColor(int channel)
{
    for (const ChannelColour& row : kChannelColours) {
        if (row.channel == channel) return row.colour;
    }
    return engine::Color3B(255, 255, 255);
}

std::string chatSpeakerText(engine::Dictionary* row, int playerId)
{
    const std::string name = textOf(row, "name");
    engine::String* channel = row ? row->valueForKey("channel") : nullptr;
    // A row without a channel is treated like any row that is not private: the bare name.
    if (!channel || channel->intValue() != kChatChannelPrivate) return name;
    engine::String* sender = row->valueForKey("playerid");
    // An empty id is ruled out before it is read as a number, so it cannot match a playerId of 0.
    bool sentBySelf = sender && sender->length() > 0 && sender->intValue() == playerId;
    return fillName(sentBySelf ? kSentBySelf : kSentToSelf, name);
}

std::string chatRowText(engine::Dictionary* row, int playerId)
{
    const std::string speaker = chatSpeakerText(row, playerId);
    std::string content = textOf(row, "content");
    // The mark is looked for in the speaker text, so the channel number plays no part in this
    // choice.
    const bool system = contains(speaker, kSystemMark);
    if (system && (contains(content, "[军]") || contains(content, "[战]"))) localiseCityNames(content);
    return system ? content : speaker + "：" + content;
}

int64_t chatRowSeconds(engine::Dictionary* row)
{
    const std::string text = textOf(row, "time");
    char* end = nullptr;
    double milliseconds = std::strtod(text.c_str(), &end);
    // No digits at all leaves end at the start. strtod also accepts "inf" and "nan", which the
    // finite check turns away.
    if (end == text.c_str() || !std::isfinite(milliseconds)) return 0;
    double seconds = milliseconds / 1000.0;
    // Checked before the cast, because converting a double outside the range of int64_t is
    // undefined. "1700000000500" passes and gives 1700000000, the fraction dropped.
    if (seconds > kMaxSeconds || seconds < -kMaxSeconds) return 0;
    return static_cast<int64_t>(seconds);
}

void fillChatLogCell(WKChatLogCell* cell, engine::Dictionary* row, unsigned index, float width, int playerId)
{
    if (engine::LabelTTF* date = cell->getDateLabel()) {
        date->setDimensions(engine::Size(width - 20, 70));
        date->setPosition(width - 20, 3);
        date->setString(stringFromTime(chatRowSeconds(row)));
    }
    engine::String* channel = row ? row->valueForKey("channel") : nullptr;
    // Set before the text is cut, because getBaseColor below supplies the colour of untagged text.
    // A missing channel counts as 0, which is not in the table and gives white.
    cell->setBaseColor(chatChannelColor(channel ? channel->intValue() : 0));
    const std::string text = chatRowText(row, playerId);
    std::vector<engine::Color3B> colours;
    std::vector<std::string> pieces;
    getHTMLColorTags(text, colours, pieces, cell->getBaseColor());
    cell->setChatContent(engine::Size(width, kRowHeight), text, colours, pieces);
    cell->setTag(static_cast<int>(index));
}
