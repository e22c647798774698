/*
 * Tracks the application constructed last and starts it through its launch hook. The constructor,
 * destructor and killInstance share one pointer, which does not keep a replaced application alive
 * or destroy it.
 */
#include "engine/runtime/Application.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {
Application* gCurrent = nullptr;
}

Application::Application()
{
    // A second application replaces the first as the current one; the first is not destroyed.
    if (!gCurrent) registerSingleton(&Application::killInstance);
    gCurrent = this;
}

Application::~Application()
{
    // An application that was already replaced leaves its successor current.
    if (gCurrent == this) gCurrent = nullptr;
}

void Application::setAnimationInterval(double interval)
{
    Director::getInstance()->setAnimationInterval(interval);
}

LanguageType Application::getCurrentLanguage()
{
    return LanguageType::Chinese;
}

TargetPlatform Application::getTargetPlatform()
{
    return TargetPlatform::Android;
}

int Application::run()
{
    if (!applicationDidFinishLaunching()) {
        log("application: launch failed");
        return -1;
    }
    return 0;
}

Application* Application::sharedApplication()
{
    return gCurrent;
}

void Application::killInstance()
{
    Application* current = gCurrent;
    // Cleared before the delete, so code run by the destructor finds no current application.
    gCurrent = nullptr;
    delete current;
}

}  // namespace engine
