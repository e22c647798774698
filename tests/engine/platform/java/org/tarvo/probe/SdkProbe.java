// Plays the platform SDK: calls the game library's SDK callbacks as the SDK's listeners do.
package org.tarvo.probe;

import com.brightmoor.sdk.JniSDKHelper;

public class SdkProbe {
    public static void loginFinished(String loginName, String uid) {
        JniSDKHelper.sdkFinishLogin(loginName, uid);
    }

    public static void gameStarted() {
        JniSDKHelper.startGameCallBack();
    }

    public static void gameLeft() {
        JniSDKHelper.leaveGameCallBack();
    }

    public static void startButton(boolean enabled) {
        JniSDKHelper.enableStartBtn(enabled);
    }

    public static void platformScreensLeft() {
        JniSDKHelper.leaveComplatformUI();
    }

    public static boolean splashShowing() {
        return JniSDKHelper.isInSplashView();
    }

    public static void loginWanted() {
        JniSDKHelper.showLoginPanel();
    }

    public static void loggedOut(boolean done) {
        JniSDKHelper.setIsDoneLoginOut(done);
    }

    public static void paid(String order, String product, double price, String currency, double amount,
                            String note) {
        JniSDKHelper.purchaseSuccess(order, product, price, currency, amount, note);
    }

    public static void chatWanted() {
        JniSDKHelper.startGettingChatLog();
    }
}
