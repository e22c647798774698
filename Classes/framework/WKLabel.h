// The game's plain text label: an engine text label with a scheme number that tints it with one
// of the fixed label colours. Value labels build on it.
#pragma once

#include "engine/scene/LabelTTF.h"

#include <string>

// One number space shared by the fixed label colours and the value label's data schemes.
typedef int WKLabelScheme;

class WKLabel : public engine::LabelTTF {
public:
    // Empty text, "Helvetica", size 12. Each create returns an autoreleased label, or null when
    // the label does not initialise.
    static WKLabel* create();
    static WKLabel* create(const std::string& text, const std::string& fontName, float fontSize);
    static WKLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                           const engine::Size& dimensions, engine::TextAlignment hAlignment);
    static WKLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                           const engine::Size& dimensions, engine::TextAlignment hAlignment,
                           engine::VerticalTextAlignment vAlignment);

    WKLabel();
    ~WKLabel() override;

    const char* getClassName() const override;

    // Stores the number; a number with a fixed colour also sets the label's colour, any other
    // number leaves the colour as it is.
    virtual void setScheme(WKLabelScheme scheme);
    virtual WKLabelScheme getScheme() const;

private:
    WKLabelScheme scheme_ = 0;
};
