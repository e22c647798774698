// Stands in for the app's activity: the instance methods the game calls on it.
package com.brightmoor.TarvoMS;

import com.brightmoor.TarvoMS.kx.TarvoKX;

public class TarvoMS {
    private boolean sdkLogin = true;
    private boolean sdkLoginThrows = false;

    public void setSdkLogin(boolean loggedIn) {
        sdkLogin = loggedIn;
    }

    public void setSdkLoginThrows(boolean throwing) {
        sdkLoginThrows = throwing;
    }

    public boolean isSdkLogin() {
        if (sdkLoginThrows) {
            TarvoKX.record("isSdkLogin throws");
            throw new IllegalStateException("the SDK is not ready");
        }
        TarvoKX.record("isSdkLogin " + sdkLogin);
        return sdkLogin;
    }

    public void keyBackClicked() {
        TarvoKX.record("keyBackClicked");
    }
}
