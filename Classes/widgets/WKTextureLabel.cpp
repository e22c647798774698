/*
 * Forwards the label protocol to the engine's atlas label, rewriting each text on the way so that
 * its signs land on the cells the digit picture has for them.
 */
#include "widgets/WKTextureLabel.h"

#include "core/textHelpers.h"

WKTextureLabel* WKTextureLabel::create(const std::string& text, const std::string& picture, unsigned glyphWidth,
                                       unsigned glyphHeight, unsigned firstCharacter)
{
    auto* label = new WKTextureLabel();
    if (!label->initWithString(text, picture, glyphWidth, glyphHeight, firstCharacter)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

const char* WKTextureLabel::getClassName() const
{
    return "WKTextureLabel";
}

void WKTextureLabel::setLabelColor(const engine::Color3B& color)
{
    setColor(color);
}

void WKTextureLabel::setLabelString(const std::string& text)
{
    // The colon goes first: "万" takes the ":" cell once the colons have moved out of it.
    std::string mapped = text;
    // Example: "1万/2:30" becomes "1万/2;30", then "1:/2;30", then "1:<2;30". With the first two
    // steps swapped, the new ":" would turn into ";" as well.
    replace_all(mapped, ":", ";");
    replace_all(mapped, "万", ":");
    replace_all(mapped, "/", "<");
    setString(mapped);
}

engine::Size WKTextureLabel::getContentSize() const
{
    return engine::LabelAtlas::getContentSize();
}
