/*
 * Builds labels and buttons with one shared top left anchor. The picture overload of createButton
 * loads the background and settles the size, then hands both to the sprite overload, which does
 * the actual set-up, so settings common to all buttons belong in the latter.
 */
#include "core/nodeFactories.h"

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {
// The anchor is a fraction of the node's size with y pointing up, so 1 is the top edge.
const engine::Point kTopLeft(0, 1);
}

engine::LabelTTF* createLabel(engine::Size dimensions, int fontSize, engine::TextAlignment horizontal)
{
    engine::LabelTTF* label = engine::LabelTTF::create();
    if (!label) return nullptr;
    label->setHorizontalAlignment(horizontal);
    label->setVerticalAlignment(engine::VerticalTextAlignment::Center);
    label->setColor(engine::Color3B(255, 255, 255));
    label->setString("");
    label->setFontSize(static_cast<float>(fontSize));
    label->setAnchorPoint(kTopLeft);
    label->setDimensions(dimensions);
    return label;
}

engine::ControlButton* createButton(const char* pictureFile, engine::Size preferredSize)
{
    // A null file name skips the load and ends in the same logged failure as a picture that does
    // not load.
    engine::Scale9Sprite* background = pictureFile ? engine::Scale9Sprite::create(pictureFile) : nullptr;
    if (!background) {
        engine::log("factories: button picture does not load (%s)", pictureFile ? pictureFile : "null");
        return nullptr;
    }
    // Only a size that is zero both ways means "the picture's own size".
    if (preferredSize.width == 0 && preferredSize.height == 0) preferredSize = background->getContentSize();
    // A size such as (0, 40) arrives here unchanged, zero width included.
    return createButton(background, preferredSize);
}

// Does not replace a (0, 0) size and logs nothing when creation fails. Both overloads take a
// pointer first, so a bare nullptr argument is ambiguous and does not compile.
engine::ControlButton* createButton(engine::Scale9Sprite* background, engine::Size preferredSize)
{
    engine::ControlButton* button = engine::ControlButton::create(background);
    if (!button) return nullptr;
    button->setZoomOnTouchDown(false);
    button->setPreferredSize(preferredSize);
    button->setAnchorPoint(kTopLeft);
    return button;
}
