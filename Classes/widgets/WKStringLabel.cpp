/*
 * Forwards the label protocol to the engine's text label, so that countdown code can set the
 * colour and text and read the size without knowing the label's kind.
 */
#include "widgets/WKStringLabel.h"

WKStringLabel* WKStringLabel::create()
{
    auto* label = new WKStringLabel();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

const char* WKStringLabel::getClassName() const
{
    return "WKStringLabel";
}

void WKStringLabel::setLabelColor(const engine::Color3B& color)
{
    setColor(color);
}

void WKStringLabel::setLabelString(const std::string& text)
{
    setString(text);
}

engine::Size WKStringLabel::getContentSize() const
{
    return engine::LabelTTF::getContentSize();
}
