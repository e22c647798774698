/*
 * Looks up reply values through valueForKeyPath and turns its null result into an empty text or 0;
 * a number pattern must hold exactly one int conversion.
 */
#include "prompts/replyValues.h"

#include "core/keyPaths.h"

#include "engine/base/String.h"

std::string replyText(engine::Dictionary* reply, const char* path)
{
    engine::String* text = valueForKeyPath(reply, path);
    return text ? text->getString() : std::string();
}

int replyInt(engine::Dictionary* reply, const char* path)
{
    engine::String* text = valueForKeyPath(reply, path);
    return text ? text->intValue() : 0;
}

std::string formatNumber(const char* pattern, int value)
{
    return engine::String::createWithFormat(pattern, value)->getString();
}
