// Sheet frames or loose files behind one name, and picture buttons of them.
#include "widgets/pictureButtons.h"

#include "core/WKResourceManager.h"
#include "framework/WKButton.h"

#include "engine/scene/Scale9Sprite.h"

// The mapping only decides which loader to use: a mapped name without "/" is looked up as a sheet
// frame, while any other result loads `file` by the name the caller gave, not by the mapped path.
engine::Scale9Sprite* scale9Picture(const std::string& file)
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    const std::string mapped = resources->getResPath(file.c_str());
    if (mapped.find('/') == std::string::npos) return resources->getCCScale9SpriteFromSpriteFrames(mapped.c_str());
    return engine::Scale9Sprite::create(file);
}

WKButton* pictureButton(const std::string& file)
{
    engine::Scale9Sprite* normal = scale9Picture(file);
    // Each state gets a sprite of its own, so the two backgrounds never share one node.
    engine::Scale9Sprite* highlighted = scale9Picture(file);
    // One missing sprite is enough to give up, so a returned button has both backgrounds.
    WKButton* button = normal && highlighted ? WKButton::create() : nullptr;
    if (!button) return nullptr;
    const engine::Size size = normal->getOriginalSize();
    button->setPreferredSize(size);
    button->setContentSize(size);
    button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
    button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
    return button;
}
