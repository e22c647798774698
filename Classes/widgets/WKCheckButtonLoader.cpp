/*
 * Makes a check button from a layout and sends each property to its taker. The state pictures and
 * the scheme are settled here; other texts are offered to the node's binding part and then to the
 * engine's loader, other integers to the general button loader. The text and integer handlers cast
 * the node first, so one of another type falls through to the general path. Each text ends in a
 * publishing step that needs the button's name, so texts handled while the name is empty publish
 * nothing.
 */
#include "widgets/WKCheckButtonLoader.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "core/WKResourceManager.h"
#include "widgets/WKCheckButton.h"
#include "widgets/pictureButtons.h"

#include <string>

namespace {

// The picture of one state; logged when it does not load.
engine::Scale9Sprite* statePicture(const char* value)
{
    engine::Scale9Sprite* picture = scale9Picture(value ? value : "");
    if (!picture) engine::log("check button: picture did not load (%s)", value);
    return picture;
}

// When the load fails, the state's picture and the preferred size both stay as they were.
// Otherwise the size follows the picture, so the last one loaded decides: a normal picture of 40 x
// 40 followed by a selected one of 46 x 41 leaves 46 x 41.
void setStatePicture(WKCheckButton* button, const char* value, engine::ControlState state)
{
    engine::Scale9Sprite* picture = statePicture(value);
    if (!picture) return;
    button->setBackgroundSpriteForState(picture, state);
    button->setPreferredSize(picture->getOriginalSize());
}

}  // namespace

WKCheckButtonLoader* WKCheckButtonLoader::loader()
{
    auto* made = new WKCheckButtonLoader();
    made->autorelease();
    return made;
}

engine::Node* WKCheckButtonLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKCheckButton::create();
}

void WKCheckButtonLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                 const char* text, engine::LayoutReader* reader)
{
    const char* value = text ? text : "";
    auto* check = dynamic_cast<WKCheckButton*>(node);
    if (check && named(propertyName, "normal image")) {
        setStatePicture(check, value, engine::kControlStateNormal);
    } else if (check && named(propertyName, "selected image")) {
        setStatePicture(check, value, engine::kControlStateSelected);
    } else {
        WKControlConfig* config = configOf(node);
        // The binding part's result tells whether it took the text; only a refused text, or a node
        // without that part, reaches the engine's loader. That loader is named directly, which
        // passes over WKButtonLoader's own text handling.
        if (!config || !config->onHandlePropTypeString(node, parent, propertyName, text, reader)) {
            ControlButtonLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
        }
    }
    auto* button = dynamic_cast<WKButton*>(node);
    if (!button || button->WKControlConfig::getName().empty()) return;
    if (check) {
        // Writes "1" whatever the button shows at this point; a later tap publishes the real
        // state.
        check->publishState(true);
    } else if (engine::Dictionary* values = button->getDictValue()) {
        values->setObject(engine::String::create("1"), button->WKControlConfig::getName());
    }
}

void WKCheckButtonLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  int number, engine::LayoutReader* reader)
{
    auto* check = dynamic_cast<WKCheckButton*>(node);
    if (check && named(propertyName, "scheme")) {
        check->setScheme(number);
        return;
    }
    WKButtonLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}

void WKCheckButtonLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName, engine::SpriteFrame* frame,
                                                      engine::LayoutReader* reader)
{
    // Dropped here, so these frames cannot replace the pictures set by the two image texts.
    if (named(propertyName, "backgroundSpriteFrame|1") || named(propertyName, "backgroundSpriteFrame|2") ||
        named(propertyName, "backgroundSpriteFrame|3")) {
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
}
