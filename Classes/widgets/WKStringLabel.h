// A countdown's time text drawn in a font: an engine text label behind the label protocol.
#pragma once

#include "engine/scene/LabelTTF.h"
#include "widgets/WKLabelProtocol.h"

class WKStringLabel : public engine::LabelTTF, public WKLabelProtocol {
public:
    // Empty text, "Helvetica", 12; autoreleased, or null when the label does not initialise.
    static WKStringLabel* create();

    const char* getClassName() const override;

    void setLabelColor(const engine::Color3B& color) override;
    // The text as it is.
    void setLabelString(const std::string& text) override;
    // The node's size.
    engine::Size getContentSize() const override;
};
