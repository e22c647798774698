/*
 * Turns loosely shaped battle replies into lists of dictionaries and integers, so that callers
 * need not check for missing replies or keys.
 */
#include "resources/silverBattleReading.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

SilverElements silverElements(engine::Object* value)
{
    SilverElements elements;
    if (auto* single = dynamic_cast<engine::Dictionary*>(value)) {
        elements.any = true;
        elements.records.push_back(single);
    } else if (auto* list = dynamic_cast<engine::Array*>(value)) {
        // `any` counts entries of every kind while `records` takes only dictionaries: a list of
        // one text and one dictionary gives `any` true and a single record.
        elements.any = list->count() > 0;
        for (engine::Object* entry : *list) {
            if (auto* element = dynamic_cast<engine::Dictionary*>(entry)) elements.records.push_back(element);
        }
    }
    return elements;
}

void setIntIfPresent(engine::Dictionary* reply, std::string_view key, const std::function<void(int)>& set)
{
    // Presence decides, not the value: a key holding 0 still calls `set`, while a missing key
    // leaves the caller's old value alone.
    if (reply && reply->objectForKey(key)) set(reply->valueForKey(key)->intValue());
}

int silverInt(engine::Dictionary* reply, std::string_view key)
{
    return reply ? reply->valueForKey(key)->intValue() : 0;
}
