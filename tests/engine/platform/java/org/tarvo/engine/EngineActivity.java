// Stands in for the engine's Java activity: it opens the browser.
package org.tarvo.engine;

import com.brightmoor.TarvoMS.kx.TarvoKX;

public class EngineActivity {
    public static void openBrowerWithURL(String url) {
        TarvoKX.record("openBrowerWithURL " + url);
    }
}
