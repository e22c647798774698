// The renderer's native init and the activity's life-cycle entries.
#include "jni/entries.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"
#include "engine/runtime/NotificationCenter.h"
#include "engine/runtime/glRecovery.h"
#include "engine/scene/TextureCache.h"
#include "app/AppDelegate.h"

namespace {
const char kComeToForeground[] = "event_come_to_foreground";
}

extern "C" JNIEXPORT void JNICALL Java_org_tarvo_engine_EngineRenderer_nativeInit(JNIEnv* env, jobject renderer,
                                                                                  jint width, jint height)
{
    (void)env;
    (void)renderer;
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) {
        engine::GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        // The delegate becomes the current application and lives as long as the process.
        AppDelegate* delegate = new AppDelegate();
        delegate->run();
        return;
    }
    // The GL context was made anew and every GL object is gone; the scene graph and the game stay.
    engine::DrawPrimitives::init();
    engine::GLStateCache::invalidate();
    engine::ShaderCache::reloadDefaultShaders();
    engine::TextureCache::sharedTextureCache()->reloadAllTextures();
    engine::NotificationCenter::sharedNotificationCenter()->postNotification(kComeToForeground);
    director->setGLDefaultValues();
}

extern "C" JNIEXPORT void JNICALL Java_org_tarvo_engine_EngineRenderer_nativeOnPause(JNIEnv* env, jobject renderer)
{
    (void)env;
    (void)renderer;
    if (engine::Application* application = engine::Application::sharedApplication()) {
        application->applicationDidEnterBackground();
    }
}

extern "C" JNIEXPORT void JNICALL Java_org_tarvo_engine_EngineRenderer_nativeOnResume(JNIEnv* env, jobject renderer)
{
    (void)env;
    (void)renderer;
    if (engine::Application* application = engine::Application::sharedApplication()) {
        application->applicationWillEnterForeground();
    }
}
