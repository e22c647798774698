// Stands in for the app's activity: the instance methods the game calls on it.
package com.brightmoor.TarvoMS;

import com.brightmoor.TarvoMS.kx.TarvoKX;

public class TarvoMS {
    private boolean sdkLogin = true;

    public void setSdkLogin(boolean loggedIn) {
        sdkLogin = loggedIn;
    }

    public boolean isSdkLogin() {
        TarvoKX.record("isSdkLogin " + sdkLogin);
        return sdkLogin;
    }

    public void keyBackClicked() {
        TarvoKX.record("keyBackClicked");
    }
}
