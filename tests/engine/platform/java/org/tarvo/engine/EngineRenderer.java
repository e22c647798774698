// Stands in for the engine's Java renderer and activity: the native entries they call.
package org.tarvo.engine;

public class EngineRenderer {
    // The GL surface has been created (again).
    public void surfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    public void activityPaused() {
        nativeOnPause();
    }

    public void activityResumed() {
        nativeOnResume();
    }

    private native void nativeInit(int width, int height);

    private native void nativeOnPause();

    private native void nativeOnResume();
}
