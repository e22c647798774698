// Facts about the device's screen.
#pragma once

namespace engine {

class Device {
public:
    // Dots per inch of the screen (160 unless the host or a test sets it).
    static int getDPI();
    static void setDPI(int dpi);
};

}  // namespace engine
