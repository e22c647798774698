/*
 * Reads equipment records defensively: a null dictionary, a missing key or a refused name gives an
 * empty, zero or null result instead of a failure. Pictures go from a checked name to a path to a
 * sprite, and gem data is either summed or filled in on a copy.
 */
#include "items/itemRecords.h"

#include "core/keyPaths.h"
#include "framework/plainIds.h"
#include "framework/plainNames.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

std::string equipPicturePath(const std::string& name)
{
    // Tested before the path is built, so a name with "/" or "." cannot lead out of "zhuangbei/".
    if (!isPlainName(name, "_-")) return std::string();
    return "zhuangbei/" + name + ".jpg";
}

engine::Sprite* equipPictureSprite(const std::string& name)
{
    const std::string path = equipPicturePath(name);
    if (path.empty()) return nullptr;
    return engine::Sprite::create(path);
}

bool isPlainId(const std::string& text) { return plainIdOf(text); }

int64_t gemBonusOf(engine::Dictionary* record)
{
    if (!record) return 0;
    int64_t total = 0;
    for (const char* path : {"baoshidto.property.baoshi", "baoshidto.property.baoshi2"}) {
        // Two values of 2000000000 give 4000000000, which 32 bits could not hold.
        if (engine::String* value = valueForKeyPath(record, path)) total += value->intValue();
    }
    return total;
}

engine::Dictionary* gemCompleted(engine::Dictionary* record)
{
    if (!record) return nullptr;
    if (record->objectForKey("baoshidto")) return record;
    engine::Dictionary* copy = engine::Dictionary::createWithDictionary(record);
    engine::Dictionary* property = engine::Dictionary::create();
    property->setObject(engine::String::create("0"), "baoshi");
    engine::Dictionary* gems = engine::Dictionary::create();
    gems->setObject(property, "property");
    copy->setObject(gems, "baoshidto");
    return copy;
}

std::string textForKey(engine::Dictionary* dictionary, const char* key)
{
    if (!dictionary) return std::string();
    // dynamic_cast of a null pointer gives null, so a missing key and a value of another class end
    // alike.
    auto* value = dynamic_cast<engine::String*>(dictionary->objectForKey(key));
    return value ? value->getString() : std::string();
}
