/*
 * Accepts ids digit by digit and writes them out again from the parsed number, so the caller's
 * text itself is not passed on.
 */
#include "framework/plainIds.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <climits>

bool isDecimalDigits(const std::string& text, size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool plainIdOf(const std::string& text, int* id)
{
    // Ten digits reach at most 9999999999, which fits `long long`, so the INT_MAX test can wait
    // until after the loop.
    if (text.empty() || text.size() > 10) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > INT_MAX) return false;
    if (id) *id = static_cast<int>(value);
    return true;
}

engine::String* plainIdText(engine::String* text, const char* what)
{
    int id = 0;
    if (!text || !plainIdOf(text->getString(), &id)) {
        engine::log("ids: %s is not a plain integer, nothing sent (%s)", what, text ? text->getCString() : "none");
        return nullptr;
    }
    // Leading zeros vanish here: "007" becomes "7".
    return engine::String::createWithFormat("%d", id);
}
