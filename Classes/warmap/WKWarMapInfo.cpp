#include "warmap/WKWarMapInfo.h"

#include "engine/base/Ref.h"

WKWarMapInfo* WKWarMapInfo::create()
{
    return engine::createAutoreleased<WKWarMapInfo>();
}

WKWarMapInfo::WKWarMapInfo() = default;

WKWarMapInfo::~WKWarMapInfo() = default;

bool WKWarMapInfo::init()
{
    return true;
}
