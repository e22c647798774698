#include "login/WKVersionManager.h"

#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/appVersion.h"

namespace {

WKVersionManager* gManager = nullptr;
const char kVersionKey[] = "version";

// Drops the one manager; only the test reset calls it, the game keeps the manager.
void dropManager()
{
    WKVersionManager* manager = gManager;
    gManager = nullptr;
    if (manager) manager->release();
}

}  // namespace

WKVersionManager* WKVersionManager::sharedInstance()
{
    if (!gManager) {
        gManager = new WKVersionManager();
        engine::registerSingleton(&dropManager);
        gManager->init();
    }
    return gManager;
}

void WKVersionManager::killInstance() {}

bool WKVersionManager::init()
{
    return true;
}

bool WKVersionManager::triggerNewVersionDesc()
{
    const std::string running = WKThirdPartyUtilityManager::sharedInstance()->getVersion()->getString();
    engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
    const std::string stored = defaults->getStringForKey(kVersionKey);
    if (!stored.empty() && compareVersion(running.c_str(), stored.c_str()) <= 0) return false;
    defaults->setStringForKey(kVersionKey, running);
    defaults->flush();
    return true;
}

int WKVersionManager::compareVersion(const char* a, const char* b)
{
    VersionNumbers first{};
    VersionNumbers second{};
    get_version(a, first);
    get_version(b, second);
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i] != second[i]) return first[i] > second[i] ? 1 : -1;
    }
    return 0;
}

void WKVersionManager::runNewVersionScript() {}
