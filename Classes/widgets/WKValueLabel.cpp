#include "widgets/WKValueLabel.h"

WKValueLabel* WKValueLabel::create(const std::string& text, const std::string& fontName, float fontSize)
{
    auto* label = new WKValueLabel();
    if (!label->initWithString(text, fontName, fontSize)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

WKValueLabel::WKValueLabel() = default;
WKValueLabel::~WKValueLabel() = default;

const char* WKValueLabel::getClassName() const { return "WKValueLabel"; }
