/*
 * Creates text labels and tints them by scheme number. Each create overload allocates a label,
 * runs the matching initialiser and passes the outcome to one helper that settles ownership. The
 * scheme number is stored whether or not a fixed colour belongs to it.
 */
#include "framework/WKLabel.h"

#include "framework/labelColors.h"

namespace {

// Takes over the count from new: a failed label is released at once and null returned, a good one
// goes to the autorelease pool. Callers must not touch the label after a null result.
WKLabel* made(WKLabel* label, bool initialised)
{
    if (!initialised) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

}  // namespace

WKLabel* WKLabel::create()
{
    auto* label = new WKLabel();
    return made(label, label->init());
}

WKLabel* WKLabel::create(const std::string& text, const std::string& fontName, float fontSize)
{
    auto* label = new WKLabel();
    return made(label, label->initWithString(text, fontName, fontSize));
}

WKLabel* WKLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                         const engine::Size& dimensions, engine::TextAlignment hAlignment)
{
    auto* label = new WKLabel();
    return made(label, label->initWithString(text, fontName, fontSize, dimensions, hAlignment));
}

WKLabel* WKLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                         const engine::Size& dimensions, engine::TextAlignment hAlignment,
                         engine::VerticalTextAlignment vAlignment)
{
    auto* label = new WKLabel();
    return made(label, label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

WKLabel::WKLabel() = default;

WKLabel::~WKLabel() = default;

const char* WKLabel::getClassName() const
{
    return "WKLabel";
}

void WKLabel::setScheme(WKLabelScheme scheme)
{
    scheme_ = scheme;
    engine::Color3B color;
    // The colour is written only when the lookup reports a match. Moving from a coloured scheme to
    // one without a colour therefore keeps the earlier tint.
    if (labelSchemeColor(scheme, &color)) setColor(color);
}

WKLabelScheme WKLabel::getScheme() const
{
    return scheme_;
}
