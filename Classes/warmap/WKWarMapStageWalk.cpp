/*
 * Runs a request and reply loop whose position lives in the shared player data store, while the
 * asked ids and the walking flag stay in the object. The caller runs begin, then next, and after
 * each reply readPowerList and next again until next answers true; failed ends the walk early.
 */
#include "warmap/WKWarMapStageWalk.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "prompts/WKActivityIndicator.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/warMapScenes.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace {

WKPlayerDataManager* store()
{
    return WKPlayerDataManager::sharedInstance();
}

}  // namespace

void WKWarMapStageWalk::begin()
{
    store()->setCurCantGoStageID(0);
    store()->setQueueStageID(1);
    asked_.clear();
    walking_ = true;
}

bool WKWarMapStageWalk::next(ClientProtocol* requester)
{
    const int queued = store()->getQueueStageID();
    if (store()->getCurCantGoStageID() == 0 && queued != 0 && !asked_.count(queued)) {
        // Noted before sending, so a circle in the replies ends the walk: with stages 1, 2, 1 the
        // third call finds 1 already asked and answers true.
        asked_.insert(queued);
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(requester, "battle", "getPowerList",
                                                                     warMapPowerParameter(queued), "powerList", true);
        return false;
    }
    if (walking_) WKActivityIndicator::sharedIndicator()->hide();
    // Clearing the flag keeps a repeated call from hiding the busy sign a second time.
    walking_ = false;
    return true;
}

void WKWarMapStageWalk::holdBusySign()
{
    if (walking_) WKActivityIndicator::sharedIndicator()->show(true);
}

void WKWarMapStageWalk::readPowerList(engine::Dictionary* reply)
{
    if (!store()->getPowerLists()) store()->setPowerLists(engine::Dictionary::create());
    engine::Dictionary* lists = store()->getPowerLists();
    bool closed = false;
    if (engine::Array* powers = arrayForKey(reply, "power")) {
        for (engine::Object* element : *powers) {
            auto* power = dynamic_cast<engine::Dictionary*>(element);
            if (!power) continue;
            const std::string id = power->valueForKey("powerid")->getString();
            lists->setObject(power, id);
            // The closed power is already stored when the loop stops, and later ones in the reply
            // are skipped. With main stage 4 open and 5 closed, both are stored, the maximum is 4
            // and 5 ends the walk, even if a next id is queued below.
            if (power->valueForKey("attackable")->getString() == "0") {
                store()->setCurCantGoStageID(integerForKey(power, "powerid"));
                closed = true;
                break;
            }
            if (WKWarMapInfo::isMainStage(integerForKey(power, "powerid")))
                store()->setMaxStageID(integerForKey(power, "powerid"));
        }
    }
    if (reply && reply->objectForKey("nextid")) {
        store()->setQueueStageID(integerForKey(reply, "nextid"));
    } else if (!closed) {
        // Without a way on the walk would ask the same list forever: it ends here.
        store()->setQueueStageID(0);
    }
}

void WKWarMapStageWalk::failed()
{
    if (walking_) WKActivityIndicator::sharedIndicator()->hide();
    walking_ = false;
}
