// Animated text line layouts.
#include "prompts/WKAnimationTextLoader.h"

#include "core/textHelpers.h"
#include "prompts/WKAnimationText.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

#include <cstring>

WKAnimationTextLoader* WKAnimationTextLoader::loader()
{
    auto* made = new WKAnimationTextLoader();
    made->autorelease();
    return made;
}

engine::Node* WKAnimationTextLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKAnimationText::create();
}

void WKAnimationTextLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                   const char* text, engine::LayoutReader* reader)
{
    auto* line = dynamic_cast<WKAnimationText*>(node);
    // The null check on the name has to precede strcmp, which cannot take a null pointer.
    if (!line || !propertyName || std::strcmp(propertyName, "key color") != 0) {
        WKValueLabelLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
        return;
    }
    // Once this array exists, reloadData() builds the line from coloured pieces instead of using
    // the value label's reload. An existing array is kept, so a repeated property adds its groups
    // at the end.
    if (!line->getKeyColorArray()) line->setKeyColorArray(engine::Array::create());
    // The text "255,0,0#0,255,0" gives two groups: the first inserted value is drawn red, the
    // second green.
    for (engine::Object* group : *componentsOfString(text ? text : "", "#")) {
        auto* numbers = dynamic_cast<engine::String*>(group);
        if (numbers) line->getKeyColorArray()->addObject(componentsOfString(numbers->getCString(), ","));
    }
}
