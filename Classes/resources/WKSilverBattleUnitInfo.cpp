/*
 * Creates autoreleased mine-cell records and manages their description, the one field held by
 * reference.
 */
#include "resources/WKSilverBattleUnitInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/String.h"

WKSilverBattleUnitInfo* WKSilverBattleUnitInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleUnitInfo>();
}

WKSilverBattleUnitInfo::WKSilverBattleUnitInfo() = default;

WKSilverBattleUnitInfo::~WKSilverBattleUnitInfo() = default;

bool WKSilverBattleUnitInfo::init()
{
    // The numbers have initialisers, but the description would stay null without this.
    setDesc(engine::String::create(""));
    return true;
}

engine::String* WKSilverBattleUnitInfo::getDesc() const
{
    return desc_;
}

void WKSilverBattleUnitInfo::setDesc(engine::String* value)
{
    desc_ = value;
}
