// The daily-task cells' pictures.
#include "tasks/dailyTaskCells.h"

#include "framework/WKSubView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kFrameTag = 100;
constexpr int kPictureTag = 101;
constexpr int kComboMarkerTag = 102;

// The task texts, position 1 first; each is followed by the quality.
const char* const kTaskTexts[] = {"攻击", "占领农田", "获得粮食", "获得宝箱", "征收",
                                  "获得玉石", "祭祀", "金币消费", "获得兵器", "征战"};

// Shows the whole picture; a picture that does not load leaves the sprite as it was.
void showPicture(engine::Sprite* sprite, const std::string& path)
{
    // The picture is requested before the sprite is checked, so it goes through the texture cache
    // even when the child was missing or no sprite and the cast handed in null.
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(path);
    if (!sprite || !texture) return;
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    // The rectangle is set to the new texture's size as well, so a picture of another size is not
    // cut to the old one's bounds.
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

}  // namespace

engine::String* getRenwuPicName(const char* name, int quality)
{
    if (!name) return nullptr;
    const std::string fill = std::to_string(quality);
    // The bound must equal the number of entries in kTaskTexts, and the order of the table decides
    // the file number.
    for (int position = 1; position <= 10; ++position) {
        // The whole text must match, number included: with quality 3 the name "征收3" equals the
        // fifth text and gives renwu_pic_5.png, while "征收" alone matches nothing.
        if (std::string(kTaskTexts[position - 1]) + fill == name) {
            return engine::String::createWithFormat("ui/ccbResources/renwu/renwu_pic_%d.png", position);
        }
    }
    return nullptr;
}

void drawDailyTaskCell(WKSubView* cell, engine::Dictionary* task)
{
    if (!cell || !task) return;
    const int quality = task->valueForKey("quality")->intValue();
    showPicture(dynamic_cast<engine::Sprite*>(cell->getChildByTag(kFrameTag)),
                "ui/ccbResources/renwu/renwu_pic_kuang" + std::to_string(quality) + ".png");
    // An unknown name leaves the picture child as it was, so a reused cell keeps its earlier
    // picture.
    if (engine::String* picture = getRenwuPicName(task->valueForKey("name")->getCString(), quality)) {
        showPicture(dynamic_cast<engine::Sprite*>(cell->getChildByTag(kPictureTag)), picture->getString());
    }
    if (engine::Node* marker = dynamic_cast<engine::Sprite*>(cell->getChildByTag(kComboMarkerTag))) {
        // A missing value reads 0, so a task with neither key counts as equal and shows the
        // marker.
        marker->setVisible(task->valueForKey("best_type")->intValue() == task->valueForKey("type")->intValue());
    }
}
