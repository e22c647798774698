/*
 * Fills one confirmation entry from a reply dictionary and returns it autoreleased, so a caller
 * that keeps it must retain it.
 */
#include "prompts/WKGoldConfirmInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

WKGoldConfirmInfo* WKGoldConfirmInfo::create(engine::Dictionary* dictionary)
{
    auto* info = new WKGoldConfirmInfo();
    info->init(dictionary);
    info->autorelease();
    return info;
}

WKGoldConfirmInfo::WKGoldConfirmInfo() = default;
WKGoldConfirmInfo::~WKGoldConfirmInfo() = default;

bool WKGoldConfirmInfo::init(engine::Dictionary* dictionary)
{
    // A null dictionary still counts as success: the entry keeps id 0, no name and state false,
    // which means that confirmation is asked for.
    if (!dictionary) return true;
    if (engine::String* id = dictionary->valueForKey("id")) gcID_ = id->intValue();
    setName(dynamic_cast<engine::String*>(dictionary->objectForKey("name")));
    if (engine::String* state = dictionary->valueForKey("state")) state_ = state->boolValue();
    return true;
}

engine::String* WKGoldConfirmInfo::getName() const
{
    return name_;
}

void WKGoldConfirmInfo::setName(engine::String* name)
{
    name_ = name;
}
