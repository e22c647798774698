// Stands in for the app's bridge class: only the protected credential storage the engine calls.
package com.brightmoor.TarvoMS.kx;

import java.util.HashMap;

public class TarvoKX {
    private static final HashMap<String, String> values = new HashMap<>();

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
}
