// Stands in for the app's bridge class: the protected credential storage the engine calls, and
// the platform calls the game makes, recorded for the test to read back.
package com.brightmoor.TarvoMS.kx;

import java.util.ArrayList;
import java.util.HashMap;

public class TarvoKX {
    private static final HashMap<String, String> values = new HashMap<>();
    private static final ArrayList<String> calls = new ArrayList<>();

    public static String getCredential(String key) {
        return values.get(key);
    }

    public static boolean setCredential(String key, String value) {
        values.put(key, value);
        return true;
    }

    public static boolean removeCredential(String key) {
        values.remove(key);
        return true;
    }

    public static void pushNotification(String id, String delay, String text) {
        calls.add("pushNotification " + id + " " + delay + " " + text);
    }

    public static void pause() {
        calls.add("pause");
    }

    // The platform calls so far, one a line.
    public static String recordedCalls() {
        return String.join("\n", calls);
    }
}
