// Animation block layouts.
#include "prompts/WKAnimationBlockLoader.h"

#include "core/textHelpers.h"
#include "prompts/WKAnimationBlock.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

WKAnimationBlockLoader* WKAnimationBlockLoader::loader()
{
    auto* made = new WKAnimationBlockLoader();
    made->autorelease();
    return made;
}

engine::Node* WKAnimationBlockLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKAnimationBlock::create();
}

void WKAnimationBlockLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                    const char* text, engine::LayoutReader* reader)
{
    auto* block = dynamic_cast<WKAnimationBlock*>(node);
    // A null text is read as empty for the block's own properties, while the fallback below passes
    // the original pointer on unchanged.
    const char* value = text ? text : "";
    // Both conditions must hold, so a node that is no animation block goes to the control loader
    // even when the property name matches.
    if (block && named(propertyName, "frame pic")) {
        block->setFramePic(engine::String::create(value));
    } else if (block && named(propertyName, "frame index")) {
        block->setFrameIndexArray(componentsOfString(value, ","));
    } else if (block && named(propertyName, "text tag")) {
        // The text "3,5" gives the array "3", "5" and a dictionary in which the keys "3" and "5"
        // each hold "1". The array keeps the order in which the lines are revealed; the dictionary
        // only answers whether a tag is listed.
        engine::Array* tags = componentsOfString(value, ",");
        engine::Dictionary* keys = engine::Dictionary::create();
        for (engine::Object* tag : *tags) {
            if (auto* key = dynamic_cast<engine::String*>(tag)) keys->setObject(engine::String::create("1"), key->getString());
        }
        // The popup's show() later takes the tags of hidden lines out of this array; the
        // dictionary is a separate object and keeps them.
        block->setTextTagArray(tags);
        block->setTextTagDict(keys);
    } else {
        WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}

void WKAnimationBlockLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                   float number, engine::LayoutReader* reader)
{
    auto* block = dynamic_cast<WKAnimationBlock*>(node);
    if (block && named(propertyName, "frame time")) {
        block->setFrameTime(number);
    } else if (block && named(propertyName, "block space time")) {
        block->setBlockSpaceTime(number);
    } else {
        // As with the strings, a number the block does not know, or one for another kind of node,
        // is left to the control loader.
        WKControlLoader::onHandlePropTypeFloat(node, parent, propertyName, number, reader);
    }
}
