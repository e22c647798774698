#include "hudTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"

#include <string>

namespace hudtest {

int clicks()
{
    int count = 0;
    for (const auto& play : engine::AudioEngine::sharedEngine()->getPlayedEffects())
        if (play.file == "music/anniu.mp3") ++count;
    return count;
}

void tutorialWaitsOn(engine::Node* node)
{
    WKGuideManager::sharedInstance()->addGuideNode(node);
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
}

bool tutorialSawTap()
{
    return !WKGuideManager::sharedInstance()->isGuideRun();
}

void setPlayerInNewWorld(bool inNewWorld)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    store->getPlayerInfo()->setInnewarea(inNewWorld ? 1 : 0);
}

}  // namespace hudtest
