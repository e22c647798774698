#include "login/WKThirdPartyUtilityManager.h"

#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/platform/JniHelper.h"

namespace {
WKThirdPartyUtilityManager* gInstance = nullptr;
}

WKThirdPartyUtilityManager* WKThirdPartyUtilityManager::sharedInstance()
{
    if (!gInstance) {
        gInstance = new WKThirdPartyUtilityManager();
        engine::registerSingleton(&WKThirdPartyUtilityManager::killInstance);
        gInstance->init();
    }
    return gInstance;
}

void WKThirdPartyUtilityManager::killInstance()
{
    WKThirdPartyUtilityManager* instance = gInstance;
    gInstance = nullptr;
    if (instance) instance->release();
}

WKThirdPartyUtilityManager::WKThirdPartyUtilityManager() = default;

WKThirdPartyUtilityManager::~WKThirdPartyUtilityManager() = default;

bool WKThirdPartyUtilityManager::init()
{
    return true;
}

engine::String* WKThirdPartyUtilityManager::getServerURL() const
{
    return serverURL_;
}

void WKThirdPartyUtilityManager::setServerURL(engine::String* url)
{
    serverURL_ = url;
}

void WKThirdPartyUtilityManager::pushNotification(const std::string& id, int delay, const std::string& text)
{
    // The app's Java side schedules it; without the method (no app) nothing happens.
    engine::JniHelper::callStaticVoidMethod("com/brightmoor/TarvoMS/kx/TarvoKX", "pushNotification",
                                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                            {id, std::to_string(delay), text});
}

void WKThirdPartyUtilityManager::playerLevelChanged(int level)
{
    (void)level;
}
