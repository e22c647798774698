/*
 * Builds each label with fixed settings and returns null if its creation fails, so callers have to
 * test the result before placing it.
 */
#include "widgets/WKLabelFactory.h"

#include "widgets/WKStringLabel.h"
#include "widgets/WKTextureLabel.h"

namespace {

const char kDigitPicture[] = "ui/ccbResources/kongjian/kongjian_pic_shuzi.png";

}  // namespace

WKStringLabel* WKLabelFactory::createStringLabel()
{
    WKStringLabel* label = WKStringLabel::create();
    if (!label) return nullptr;
    label->setString(" ");
    label->setFontName("Helvetica-Bold");
    label->setFontSize(22);
    // With the anchor in the corner, a text that changes length grows away from its position
    // instead of spreading around it.
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(engine::Point(0, 0));
    label->setHorizontalAlignment(engine::TextAlignment::Left);
    return label;
}

WKTextureLabel* WKLabelFactory::createTextureLabel()
{
    WKTextureLabel* label = WKTextureLabel::create("0", kDigitPicture, 24, 30, '0');
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(engine::Point(0, 0));
    return label;
}
