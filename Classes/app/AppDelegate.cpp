/*
 * Ties the platform's life-cycle callbacks to the director, the audio engine and the player data
 * store, all reached as shared instances, so the delegate holds no state of its own. Launch is the
 * strictly ordered path: the view reaches the director before a scene runs, and the generals table
 * follows the scene. Going to the background and coming back act on the same frame loop and music.
 */
#include "app/AppDelegate.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"
#include "engine/scene/Scene.h"
#include "app/TarvoMainSceneShell.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "login/WKThirdPartyUtilityManager.h"

namespace {
const char kGeneralsFile[] = "datafiles/generals.plist";
}

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching()
{
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::sharedOpenGLView());
    director->setDisplayStats(false);
    director->setDepthTest(false);
    director->setAnimationInterval(kAnimationInterval);
    // The maker has to be in place before scene() asks for the main scene on the next line.
    installTarvoMainSceneMaker();
    director->runWithScene(TarvoMainScene::scene());
    // Only after the main scene: nothing in its start-up reads the generals.
    WKPlayerDataManager::sharedInstance()->setGeneralInfo(engine::Dictionary::createWithContentsOfFile(kGeneralsFile));
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    audio->pauseBackgroundMusic();
    audio->stopAllEffects();
}

void AppDelegate::applicationWillEnterForeground()
{
    WKThirdPartyUtilityManager::sharedInstance()->pause();
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
}
