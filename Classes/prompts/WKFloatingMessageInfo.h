// One floating message: an optional resource icon, the text and its colour. A batch of them is
// an array that the main scene draws as a rising column of banners.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class String;
}

class WKFloatingMessageInfo : public engine::Object {
public:
    // All autoreleased, never null; without a colour the text is white.
    static WKFloatingMessageInfo* create(const char* icon, const char* text, const engine::Color3B& colour);
    static WKFloatingMessageInfo* create(const char* text, const engine::Color3B& colour);
    static WKFloatingMessageInfo* create(const char* icon, const char* text);
    static WKFloatingMessageInfo* create(const char* text);

    WKFloatingMessageInfo();
    ~WKFloatingMessageInfo() override;
    // A null icon leaves the icon null (an empty one gives an empty name, drawn without a
    // picture); a null text leaves the message null. Always succeeds.
    bool init(const char* icon, const char* text, const engine::Color3B& colour);

    // A picture file name under "ui/ccbResources/tongyong/" (owned), or null.
    virtual engine::String* getIcon() const;
    virtual void setIcon(engine::String* icon);
    // Owned, or null.
    virtual engine::String* getMessage() const;
    virtual void setMessage(engine::String* message);
    virtual const engine::Color3B& getTextColor() const { return textColor_; }
    virtual void setTextColor(const engine::Color3B& colour) { textColor_ = colour; }

private:
    engine::Ref<engine::String> icon_;
    engine::Ref<engine::String> message_;
    engine::Color3B textColor_;
};
