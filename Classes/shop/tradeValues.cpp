// Plain ids and picture names taken from trade replies.
#include "shop/tradeValues.h"

#include "framework/plainIds.h"
#include "framework/plainNames.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

std::string plainIdText(engine::Object* value)
{
    // The cast also gives null for a null value, so a missing entry and one of another type both
    // end as "".
    auto* text = dynamic_cast<engine::String*>(value);
    if (!text) return std::string();
    // "120045" comes back unchanged, while the ten digits "1234567890" give "".
    return isDecimalDigits(text->getString(), kPlainIdMaxDigits) ? text->getString() : std::string();
}

std::string plainIdOf(engine::Dictionary* record, const char* key)
{
    return record ? plainIdText(record->objectForKey(key)) : std::string();
}

bool acceptedPictureName(const std::string& name, const char* area)
{
    if (isPlainName(name, "_-")) return true;
    // The precision limits the logged name to 64 bytes, so a long reply cannot flood the log.
    engine::log("%s: picture name refused (%.64s)", area, name.c_str());
    return false;
}
