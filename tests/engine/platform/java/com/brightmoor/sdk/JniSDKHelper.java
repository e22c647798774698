// Stands in for the SDK helper of the app: the natives the platform SDK's callbacks reach.
package com.brightmoor.sdk;

public class JniSDKHelper {
    public static native void sdkFinishLogin(String loginName, String uid);

    public static native void startGameCallBack();

    public static native void leaveGameCallBack();

    public static native void enableStartBtn(boolean flag);

    public static native void leaveComplatformUI();

    public static native boolean isInSplashView();

    public static native void showLoginPanel();

    public static native void setIsDoneLoginOut(boolean done);

    public static native void purchaseSuccess(String order, String product, double price, String currency,
                                              double amount, String note);

    public static native void startGettingChatLog();
}
