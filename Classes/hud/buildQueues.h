// What the build-queue column and popup share: the queue-purchase confirmation and the taking
// over of a purchase reply into the player record.
#pragma once

#include "engine/base/Selectors.h"

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

// "您确定要花费%d金币购买一个建筑队列吗？" with the reply's "cost" (0 when missing), accepted by
// `accept` on `target`.
void showQueuePurchaseConfirmation(engine::Dictionary* reply, engine::Object* target, engine::ControlSelector accept);
// The buy-button flag from "displayc", and the queues of "constructordto" when the reply has
// them (their cooldowns stamped). True when the queues were replaced.
bool takeBoughtQueues(engine::Dictionary* reply);
// The error of a queue reply in a one-button alert.
void showQueueError(const char* error);
