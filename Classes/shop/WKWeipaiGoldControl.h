// The commission's switch for paying with gold: offered while the reply's "gold" reads 1, it
// reports "allowgold" and "gold" to the page's buttons and shows the matching commission button.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKWeipaiGoldControl : public WKControl, public WKControlConfig {
public:
    static constexpr int kSwitchTag = 100;
    // Siblings in the switch's parent.
    static constexpr int kSilverButtonTag = 123;
    static constexpr int kGoldButtonTag = 124;

    // Null when initialisation fails.
    static WKWeipaiGoldControl* create();

    const char* getClassName() const override;

    // 288 x 212, no switch yet.
    bool init() override;
    // Touch-down of the switch: flips it.
    virtual void buttonTapped(engine::Object* sender, unsigned controlEvents);
    using WKControlConfig::reloadData;
    // The dictionary becomes the data value. "gold" 1 offers the switch (made once) and reports
    // its state; any other value turns a switch there off and reports off.
    void reloadData(engine::Dictionary* data) override;

    // "allowgold" and "gold" in the data value, value-changed, then buttons 123 and 124.
    void sendAction(bool on);
};
