// What countdowns need of their time text, whether it is drawn in a font or in the digit
// picture: a colour, a text and the size it takes. The defaults do nothing and measure nothing.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <string>

class WKLabelProtocol {
public:
    virtual ~WKLabelProtocol();

    virtual void setLabelColor(const engine::Color3B& color);
    virtual void setLabelString(const std::string& text);
    // (0, 0) unless the label says otherwise.
    virtual engine::Size getContentSize() const;
};
