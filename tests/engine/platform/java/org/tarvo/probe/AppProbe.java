// Drives the game library as the app does: loads it, creates the GL surface, pauses and resumes.
package org.tarvo.probe;

import org.tarvo.engine.EngineRenderer;

public class AppProbe {
    private static EngineRenderer renderer;

    public static void load() {
        System.loadLibrary("tarvo");
        renderer = new EngineRenderer();
    }

    public static void surfaceCreated(int width, int height) {
        renderer.surfaceCreated(width, height);
    }

    public static void activityPaused() {
        renderer.activityPaused();
    }

    public static void activityResumed() {
        renderer.activityResumed();
    }
}
