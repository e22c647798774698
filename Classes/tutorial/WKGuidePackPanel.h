// A popup of the tutorial's help material; its one own behaviour: the control named "strategy"
// opens the strategy-guide web page in the device's browser.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

namespace engine {
class Dictionary;
}

class WKGuidePackPanel : public WKInfoPanel {
public:
    // The strategy-guide page used until a setting gives another.
    static constexpr const char* kDefaultStrategyURL = "http://127.0.0.1:8080/tarvo/site/guide.html";

    // The layout and data, no sprite sheet; null when the info panel does not initialise.
    static WKGuidePackPanel* create(const std::string& layoutFile, engine::Dictionary* data);
    // The setting: the page's address. Opened only when it is an http or https URL with a host.
    static void setStrategyURL(const std::string& url);
    static const std::string& getStrategyURL();
    static bool isOpenableURL(const std::string& url);

    const char* getClassName() const override;
    // "strategy" opens the page; every other control does nothing here.
    void controlAction(engine::Object* sender) override;
};
