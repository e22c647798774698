/*
 * Builds the autoreleased records that each describe one floating message. The shorter create()
 * forms all end in the one with icon, text and colour, passing a null icon or a default colour for
 * what the caller left out. That form runs init(), which stores the values through the virtual
 * setters.
 */
#include "prompts/WKFloatingMessageInfo.h"

#include "engine/base/String.h"

WKFloatingMessageInfo* WKFloatingMessageInfo::create(const char* icon, const char* text, const engine::Color3B& colour)
{
    auto* info = new WKFloatingMessageInfo();
    // The result is not checked because init() has no failing path.
    info->init(icon, text, colour);
    info->autorelease();
    return info;
}

WKFloatingMessageInfo* WKFloatingMessageInfo::create(const char* text, const engine::Color3B& colour)
{
    return create(nullptr, text, colour);
}

WKFloatingMessageInfo* WKFloatingMessageInfo::create(const char* icon, const char* text)
{
    return create(icon, text, engine::Color3B());
}

WKFloatingMessageInfo* WKFloatingMessageInfo::create(const char* text)
{
    return create(nullptr, text, engine::Color3B());
}

WKFloatingMessageInfo::WKFloatingMessageInfo() = default;
WKFloatingMessageInfo::~WKFloatingMessageInfo() = default;

bool WKFloatingMessageInfo::init(const char* icon, const char* text, const engine::Color3B& colour)
{
    // The null checks keep "not given" apart from "empty": a null pointer leaves the field as it
    // was, which is null on a new record, while "" stores an empty string.
    if (icon) setIcon(engine::String::create(icon));
    if (text) setMessage(engine::String::create(text));
    setTextColor(colour);
    return true;
}

engine::String* WKFloatingMessageInfo::getIcon() const
{
    return icon_;
}

void WKFloatingMessageInfo::setIcon(engine::String* icon)
{
    icon_ = icon;
}

engine::String* WKFloatingMessageInfo::getMessage() const
{
    return message_;
}

void WKFloatingMessageInfo::setMessage(engine::String* message)
{
    message_ = message;
}
