// Plain ids and picture names taken from trade replies.
#include "shop/tradeValues.h"

#include "framework/plainNames.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

std::string plainIdText(engine::Object* value)
{
    auto* text = dynamic_cast<engine::String*>(value);
    if (!text) return std::string();
    const std::string& digits = text->getString();
    if (digits.empty() || digits.size() > kPlainIdMaxDigits) return std::string();
    for (char c : digits) {
        if (c < '0' || c > '9') return std::string();
    }
    return digits;
}

std::string plainIdOf(engine::Dictionary* record, const char* key)
{
    return record ? plainIdText(record->objectForKey(key)) : std::string();
}

bool acceptedPictureName(const std::string& name, const char* area)
{
    if (isPlainName(name, "_-")) return true;
    engine::log("%s: picture name refused (%.64s)", area, name.c_str());
    return false;
}
