// Looks inside the game library the JVM has loaded, through a test-only library of natives that
// is linked against it (libtarvoprobe): what the library sent, logged and put on its screens.
package org.tarvo.probe;

public class LibraryProbe {
    // After the game library (AppProbe.load): the probe finds it already loaded.
    public static void load() {
        System.loadLibrary("tarvoprobe");
    }

    // From now on every request the library sends is recorded and never answered (nothing
    // reaches the network), and its log lines are kept. Before the app starts, so that the
    // start-up's requests are held too.
    public static native void watch();

    // Shows the login screens as the start-up does, then puts the game into the named situation
    // and forgets the requests and log lines so far; false for a situation it does not know.
    public static native boolean prepare(String situation);

    // Frame steps of the library's director.
    public static native void stepFrames(int count, float seconds);

    // What the library holds now, as text (see the probe's report()).
    public static native String report(String what);
}
