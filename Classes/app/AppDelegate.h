// The game's application delegate: launch starts the director with the main scene; background
// and foreground pause and resume the frame loop and the sound.
#pragma once

#include "engine/runtime/Application.h"

class AppDelegate : public engine::Application {
public:
    static constexpr double kAnimationInterval = 1.0 / 30;

    AppDelegate();
    ~AppDelegate() override;

    // Always true: the GL view goes to the director, statistics and depth test off, 30 frames a
    // second, the main scene runs (its start-up runs inside), then the generals table is loaded.
    bool applicationDidFinishLaunching() override;
    // Stops the animation, pauses the music, stops every effect.
    void applicationDidEnterBackground() override;
    // The platform bridge's pause first, then animation, music and effects resume.
    void applicationWillEnterForeground() override;
};
