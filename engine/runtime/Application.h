// The application object the platform drives: its launch, background and foreground hooks.
#pragma once

namespace engine {

enum class LanguageType { English = 0, Chinese = 1 };
enum class TargetPlatform { Linux = 0, Android = 1 };

// The game derives its delegate from this. Constructing one makes it the current application;
// it is not an engine object and is not reference-counted.
class Application {
public:
    Application();
    virtual ~Application();

    // The application has finished launching; false when it cannot go on.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The defaults: the director's animation interval, Chinese, Android.
    virtual void setAnimationInterval(double interval);
    virtual LanguageType getCurrentLanguage();
    virtual TargetPlatform getTargetPlatform();

    // Starts the application by calling its launch hook: 0 when it launched, -1 (logged) when not.
    int run();

    // The current application, null before one was made.
    static Application* sharedApplication();
    // Destroys the current application (tests; the app never does).
    static void killInstance();
};

}  // namespace engine
