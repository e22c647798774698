// The chat ticker's line record.
#include "hud/WKChatRollLogInfo.h"

WKChatRollLogInfo* WKChatRollLogInfo::create()
{
    auto* info = new WKChatRollLogInfo();
    info->autorelease();
    return info;
}
