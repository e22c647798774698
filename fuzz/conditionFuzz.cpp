// Feeds bytes as a condition text (and as a "show when exists" key list) to the parser and
// evaluates the records against a small reply and player record.
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/displayConditions.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Builds the fixture once per process: a reply with number, empty, word, nested and array values
// under distinct keys, plus a player record holding "vip" 3. The texts are parsed per input, but
// this data stays the same, so a given input always meets the same values.
engine::Dictionary* makeData()
{
    engine::Dictionary* data = engine::Dictionary::create();
    // Balances the pool clear that ends each input; without it the static pointer would dangle
    // from the second input on.
    data->retain();  // kept for the whole run
    data->setObject(engine::String::create("15"), "level");
    data->setObject(engine::String::create(""), "empty");
    data->setObject(engine::String::create("open"), "state");
    auto* city = engine::Dictionary::create();
    city->setObject(engine::String::create("4"), "level");
    data->setObject(city, "city");
    auto* items = engine::Array::create();
    items->addObject(city);
    items->addObject(engine::String::create("x"));
    data->setObject(items, "items");

    auto* player = engine::Dictionary::create();
    player->setObject(engine::String::create("3"), "vip");
    auto* reply = engine::Dictionary::create();
    reply->setObject(player, "player");
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setDict(reply);
    return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The comma expression installs the empty sink on the first input only, and before makeData()
    // runs.
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    static engine::Dictionary* reply = makeData();

    // The explicit size keeps zero bytes inside the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Array* records = engine::Array::create();
    appendConditionRecords(records, text);
    conditionsHold(records, reply);
    // The same records again with no reply at all.
    conditionsHold(records, nullptr);
    keysExistAsRequired(text, reply);
    leadingNumber(text);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
