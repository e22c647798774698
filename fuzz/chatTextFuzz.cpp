// Feeds bytes to the chat's texts: as a row's speaker and content (split at the first zero byte)
// through the colour-tag scan, the markup and the rich-text label, which must show exactly the
// pieces, each run in its colour; through the line-breaking label builder, whose lines must
// hold the whole text; and as typed text through the emoji filter, which must leave no listed
// emoji and change nothing in a text without one.
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/RichLabel.h"
#include "social/WKChatLogCell.h"
#include "social/WKEmojiManager.h"
#include "social/chatColorTags.h"
#include "social/chatRows.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void checkRuns(const std::string& text, int channel)
{
    std::vector<engine::Color3B> colours;
    std::vector<std::string> pieces;
    const engine::Color3B base = chatChannelColor(channel);
    getHTMLColorTags(text, colours, pieces, base);
    if (colours.size() != pieces.size()) __builtin_trap();

    engine::RichLabel* label = engine::RichLabel::create("", "Helvetica", 17);
    label->setString(WKChatLogCell::convertToRichLabelFormat(colours, pieces));
    std::string whole;
    std::vector<engine::RichRun> expected;
    for (size_t i = 0; i < pieces.size(); ++i) {
        whole += pieces[i];
        if (!pieces[i].empty()) expected.push_back({engine::Color4B(colours[i].r, colours[i].g, colours[i].b, 255), pieces[i]});
    }
    if (label->getPlainText() != whole || label->getRuns() != expected) __builtin_trap();
}

void checkLines(const std::string& text)
{
    int x = 10;
    int y = 0;
    engine::Array* lines = createChatLogLabel(x, y, text, engine::Color3B(), engine::Size(120, 400));
    std::string joined;
    for (engine::Object* line : *lines) joined += static_cast<engine::LabelTTF*>(line)->getString();
    if (joined != text) __builtin_trap();
}

void checkEmoji(const std::string& typed)
{
    WKEmojiManager* emoji = WKEmojiManager::sharedInstance();
    std::string text = typed;
    const bool found = emoji->replaceEmoji(text);
    if (!found && text != typed) __builtin_trap();
    for (engine::Object* object : *emoji->getOldEmojiArray()) {
        if (text.find(static_cast<engine::String*>(object)->getString()) != std::string::npos) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    const std::string bytes = size ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
    const size_t cut = bytes.find('\0');
    const std::string speaker = bytes.substr(0, cut);
    const std::string content = cut == std::string::npos ? std::string() : bytes.substr(cut + 1);
    const int channel = static_cast<int>(size % 8);

    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create(speaker), "name");
    row->setObject(engine::String::create(content), "content");
    row->setObject(engine::String::create(std::to_string(channel)), "channel");
    row->setObject(engine::String::create(speaker), "playerid");
    row->setObject(engine::String::create(content), "time");
    chatRowSeconds(row);
    checkRuns(chatRowText(row, 9), channel);
    checkRuns(bytes, channel);
    checkLines(bytes);
    checkEmoji(bytes);

    engine::AutoreleasePool::current()->clear();
    return 0;
}
