// The build-queue purchase steps shared by the column and the popup.
#include "hud/buildQueues.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstdio>

void showQueuePurchaseConfirmation(engine::Dictionary* reply, engine::Object* target, engine::ControlSelector accept)
{
    char text[160];
    // The longest result is 66 bytes in UTF-8: 54 of fixed text, up to 11 for the number and the
    // terminator.
    std::snprintf(text, sizeof text, "您确定要花费%d金币购买一个建筑队列吗？", integerForKey(reply, "cost"));
    if (WKAlertPanel* confirm = WKAlertPanel::create(text, target, accept, nullptr)) confirm->show();
}

bool takeBoughtQueues(engine::Dictionary* reply)
{
    WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!record) return false;
    // Set before the queues are looked at, so a reply without "constructordto" still updates the
    // button flag even though the function answers false. A null reply turns the flag off.
    record->setShowAddConstructButton(reply && reply->valueForKey("displayc")->boolValue());
    engine::Array* rows = arrayForKey(reply, "constructordto");
    if (!rows) return false;
    record->setConstructArray(rows);
    // Has to follow setConstructArray, because the cooldowns are stamped for the queues just
    // stored.
    record->setConstructCD();
    return true;
}

void showQueueError(const char* error)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(error ? error : "", false)) alert->show();
}
