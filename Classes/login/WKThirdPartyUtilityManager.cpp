#include "login/WKThirdPartyUtilityManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/platform/JniHelper.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "core/screenScale.h"

namespace {

WKThirdPartyUtilityManager* gInstance = nullptr;

const char kBridgeClass[] = "com/brightmoor/TarvoMS/kx/TarvoKX";
const char kActivityClass[] = "com/brightmoor/TarvoMS/TarvoMS";
const char kStartPicture[] = "sdk/kx.png";
constexpr int kStartPictureZ = 100;
constexpr float kStartPictureSeconds = 3;

}  // namespace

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
    callLog_.push_back("pushNotification " + id);
    engine::JniHelper::callStaticVoidMethod(kBridgeClass, "pushNotification",
                                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                            {id, std::to_string(delay), text});
}

void WKThirdPartyUtilityManager::sdkUpdate()
{
    // The version query and its update offer belong to the login screens; here only the call.
    callLog_.push_back("sdkUpdate");
}

void WKThirdPartyUtilityManager::sdkStartPic(engine::Node* node)
{
    callLog_.push_back("sdkStartPic");
    if (!node) return;
    engine::Sprite* picture = engine::Sprite::create(kStartPicture);
    if (!picture) return;
    picture->setSwallowsTouches(true);
    picture->setScale(getMaxWinScaleSize());
    engine::Size window = engine::Director::getInstance()->getWinSize();
    picture->setPosition(window.width / 2, window.height / 2);
    node->addChild(picture, kStartPictureZ);
    picture->runAction(engine::Sequence::create(engine::DelayTime::create(kStartPictureSeconds),
                                                engine::RemoveSelf::create(), nullptr));
}

void WKThirdPartyUtilityManager::pause()
{
    callLog_.push_back("pause");
    engine::JniHelper::callStaticVoidMethod(kBridgeClass, "pause", "()V");
}

void WKThirdPartyUtilityManager::cancelAutoLogin()
{
    callLog_.push_back("cancelAutoLogin");
    engine::JniHelper::callStaticVoidMethod(kBridgeClass, "cancelAutoLogin", "()V");
}

void WKThirdPartyUtilityManager::keyBackClicked()
{
    callLog_.push_back("keyBackClicked");
    jobject activity = engine::JniHelper::callStaticObjectMethod(kBridgeClass, "runActivity", "()Ljava/lang/Object;");
    if (!activity) return;
    engine::JniHelper::callVoidMethod(activity, kActivityClass, "keyBackClicked", "()V");
    engine::JniHelper::deleteLocalRef(activity);
}

void WKThirdPartyUtilityManager::playerLevelChanged(int level)
{
    (void)level;
}
