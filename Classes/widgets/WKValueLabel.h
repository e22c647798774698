// The data-bound text label: a game label with the binding part, so pages and the controls
// built on it rebind it with their data.
#pragma once

#include "framework/WKControlConfig.h"
#include "widgets/WKLabel.h"

#include <string>

class WKValueLabel : public WKLabel, public WKControlConfig {
public:
    // Autoreleased, or null when the text label does not initialise.
    static WKValueLabel* create(const std::string& text, const std::string& fontName, float fontSize);
    WKValueLabel();
    ~WKValueLabel() override;
    const char* getClassName() const override;

    using WKControlConfig::reloadData;
};
