// Feeds bytes to the value label's rules: the first byte picks a data scheme, the second the
// dot and limit switches, and the rest, cut at line feeds, gives the format, the replacement
// table, the replace-format rules, the value and its key path. The label is reloaded with a
// reply holding the value, then by its direct forms; the text helpers run on every piece.
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "widgets/WKValueLabel.h"
#include "widgets/valueFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '\n') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    pieces.resize(5);
    return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    const int scheme = size > 0 ? data[0] % 40 : 0;
    const int flags = size > 1 ? data[1] : 0;
    const std::string rest = size > 2 ? std::string(reinterpret_cast<const char*>(data) + 2, size - 2) : std::string();
    const std::vector<std::string> piece = lines(rest);

    for (const std::string& text : piece) {
        dropZeroFractions(text);
        abbreviateTenThousands(text);
        utf8CutLength(text, text.size() / 2);
        utf8CharacterAt(text, 1);
    }

    WKValueLabel* label = WKValueLabel::create();
    label->setScheme(scheme);
    label->setHaveDot(flags & 1);
    label->setLimit((flags >> 1) & 3);
    label->setRange((flags >> 3) & 1 ? 1000 : 0);
    if (!piece[0].empty()) label->setFormat(engine::String::create(piece[0]));
    label->setReplaces(parseValueTables(piece[1].c_str()));
    label->setReplaceFormat(parseValueTables(piece[2].c_str()));

    const std::string key = piece[4].empty() ? "v" : piece[4];
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(engine::String::create(piece[3]), key);
    reply->setObject(engine::String::create(piece[3]), "name");
    reply->setObject(engine::String::create("1"), "chip");
    reply->setObject(engine::String::create(piece[3]), "equipstagename");
    reply->setObject(engine::String::create(piece[3]), "effect");
    reply->setObject(engine::String::create(piece[3]), "tokenid");
    label->setKey(key);
    label->reloadData(reply);
    label->reloadData(static_cast<engine::Dictionary*>(nullptr));

    engine::Array* keys = engine::Array::create();
    keys->addObject(engine::String::create(key));
    keys->addObject(engine::String::create("name"));
    label->setKey("");
    label->setKeys(keys);
    label->reloadData(reply);
    label->reloadData(piece[3].c_str());
    label->reloadData(keys);
    label->setString(rest);

    engine::AutoreleasePool::current()->clear();
    return 0;
}
