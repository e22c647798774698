/*
 * Creates a level control for a layout. The integer "index" is stored on the control and also
 * selects the grey picture, which is added under the tag the control later uses to find it and
 * swap in the lit frame.
 */
#include "city/WKJisiQianchengLvControlLoader.h"

#include "city/WKJisiQianchengLvControl.h"
#include "core/WKResourceManager.h"

#include "engine/scene/Sprite.h"

#include <cstring>
#include <string>

WKJisiQianchengLvControlLoader* WKJisiQianchengLvControlLoader::loader()
{
    auto* made = new WKJisiQianchengLvControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKJisiQianchengLvControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKJisiQianchengLvControl::create();
}

void WKJisiQianchengLvControlLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                             const char* propertyName, int number,
                                                             engine::LayoutReader* reader)
{
    auto* level = dynamic_cast<WKJisiQianchengLvControl*>(node);
    if (!level || std::strcmp(propertyName, "index") != 0) {
        WKControlLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
        return;
    }
    level->setIndex(number);
    // Index 3 gives "jisi_pic_lv3hui.png"; the lit frame the control loads later has the same name
    // without "hui".
    const std::string frame = "jisi_pic_lv" + std::to_string(number) + "hui.png";
    engine::Sprite* picture = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame.c_str());
    if (!picture) return;  // not even the placeholder is loaded
    // Anchored at bottom centre on x = 19, half the control's width of 38, so pictures of
    // different heights stand on one line.
    picture->setAnchorPoint(engine::Point(0.5f, 0));
    picture->setPosition(engine::Point(19, 18));
    level->addChild(picture, 0, WKJisiQianchengLvControl::kLevelPictureTag);
}
