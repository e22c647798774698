// Stands in for the app's bridge class: the protected credential storage the engine calls, and
// the platform calls the game makes, recorded for the test to read back and answered as the
// test scripts them.
package com.brightmoor.TarvoMS.kx;

import com.brightmoor.TarvoMS.TarvoMS;
import java.util.ArrayList;
import java.util.HashMap;

public class TarvoKX {
    private static final HashMap<String, String> values = new HashMap<>();
    private static final ArrayList<String> calls = new ArrayList<>();
    private static final TarvoMS activity = new TarvoMS();
    private static String version = "1.0.0";
    private static String deviceId = "device-1";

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

    public static Object runActivity() {
        calls.add("runActivity");
        return activity;
    }

    public static void initSDK() {
        calls.add("initSDK");
    }

    public static void showLogin() {
        calls.add("showLogin");
    }

    public static String getDeviceID() {
        calls.add("getDeviceID");
        return deviceId;
    }

    public static String getVersion() {
        calls.add("getVersion");
        return version;
    }

    public static void switchAccount() {
        calls.add("switchAccount");
    }

    public static void cancelAutoLogin() {
        calls.add("cancelAutoLogin");
    }

    public static void enterPlatform() {
        calls.add("enterPlatform");
    }

    public static void userFeedback() {
        calls.add("userFeedback");
    }

    public static void enterAppBBS() {
        calls.add("enterAppBBS");
    }

    public static void antiAddiction() {
        calls.add("antiAddiction");
    }

    public static void purchase(String note) {
        calls.add("purchase " + note);
    }

    // For the activity and the engine's activity, which record here too.
    public static void record(String call) {
        calls.add(call);
    }

    // What the platform login answers from now on.
    public static void scriptSdkLogin(boolean loggedIn) {
        activity.setSdkLogin(loggedIn);
    }

    // Whether asking for the platform login throws from now on.
    public static void scriptSdkLoginThrows(boolean throwing) {
        activity.setSdkLoginThrows(throwing);
    }

    // The platform calls so far, one a line.
    public static String recordedCalls() {
        return String.join("\n", calls);
    }

    public static void clearCalls() {
        calls.clear();
    }
}
