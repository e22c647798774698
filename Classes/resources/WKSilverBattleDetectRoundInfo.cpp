/*
 * Creates autoreleased records of a cell and its player count; the field initialisers zero all
 * three numbers, so init only reports success.
 */
#include "resources/WKSilverBattleDetectRoundInfo.h"

#include "engine/base/Ref.h"

WKSilverBattleDetectRoundInfo* WKSilverBattleDetectRoundInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleDetectRoundInfo>();
}

WKSilverBattleDetectRoundInfo::WKSilverBattleDetectRoundInfo() = default;

WKSilverBattleDetectRoundInfo::~WKSilverBattleDetectRoundInfo() = default;

bool WKSilverBattleDetectRoundInfo::init()
{
    return true;
}
