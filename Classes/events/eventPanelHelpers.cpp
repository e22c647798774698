// Shared reading of event replies and the error alert.
#include "events/eventPanelHelpers.h"

#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Unlike activityTagIs, a null `expected` is also accepted and simply does not match.
bool eventTagIs(const char* tag, const char* expected)
{
    return tag && expected && std::strcmp(tag, expected) == 0;
}

bool showEventError(const char* error)
{
    if (!error || !*error) return false;
    if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
    // The caller is told of the error even if the alert could not be made, so it still stops
    // treating the reply as a success.
    return true;
}

std::string eventControlName(engine::Object* control)
{
    WKControlConfig* config = configOf(control);
    return config ? config->getName() : std::string();
}

engine::Array* eventListOf(engine::Dictionary* dictionary, const char* key)
{
    engine::Object* value = dictionary ? dictionary->objectForKey(key) : nullptr;
    // The reply's own array is returned, not a copy, so changes made to it show in the reply.
    if (auto* list = dynamic_cast<engine::Array*>(value)) return list;
    if (auto* lone = dynamic_cast<engine::Dictionary*>(value)) {
        // The new list holds the same dictionary object but is not put back under the key: writing
        // to the group changes the reply, adding to the list does not.
        engine::Array* list = engine::Array::create();
        list->addObject(lone);
        return list;
    }
    return nullptr;
}

bool eventWholeNumber(engine::Dictionary* dictionary, const char* key, long long* value)
{
    engine::Object* entry = dictionary ? dictionary->objectForKey(key) : nullptr;
    if (auto* text = dynamic_cast<engine::String*>(entry)) {
        const std::string& digits = text->getString();
        // strtoll would skip leading spaces and take a plus sign, so the first character is
        // checked here: " 12" and "+12" are refused, "-12" passes.
        if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '-')) return false;
        // strtoll sets errno on overflow but does not clear it on success, so an older value left
        // in it would make a good number fail.
        errno = 0;
        char* end = nullptr;
        const long long parsed = std::strtoll(digits.c_str(), &end, 10);
        // The whole text must be used up: "12a" stops at the "a", a lone "-" converts nothing, and
        // a number too large for long long sets errno. All three give false.
        if (errno != 0 || !end || *end != '\0' || end == digits.c_str()) return false;
        *value = parsed;
        return true;
    }
    if (auto* integer = dynamic_cast<engine::Integer*>(entry)) {
        *value = integer->getValue();
        return true;
    }
    if (auto* real = dynamic_cast<engine::Double*>(entry)) {
        const double number = real->getValue();
        // 3.0 passes as 3, while 3.5, infinity and NaN are refused. The limit lies just below
        // 2^53, up to which a double holds every whole number exactly, and it keeps the cast
        // within long long.
        if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 9.0e15) return false;
        *value = static_cast<long long>(number);
        return true;
    }
    return false;
}
