#include "legionbattle/WKLegioBattleResstatedtoInfo.h"

#include "engine/base/Ref.h"

WKLegioBattleResstatedtoInfo* WKLegioBattleResstatedtoInfo::create()
{
    return engine::createAutoreleased<WKLegioBattleResstatedtoInfo>();
}

WKLegioBattleResstatedtoInfo::WKLegioBattleResstatedtoInfo() = default;

WKLegioBattleResstatedtoInfo::~WKLegioBattleResstatedtoInfo() = default;

bool WKLegioBattleResstatedtoInfo::init()
{
    return true;
}
