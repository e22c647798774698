// A combo entry or a task type: the base, the type icon and the cycling done frame.
#include "tasks/WKComboPic.h"

#include "core/keyPaths.h"
#include "core/textHelpers.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <string>

namespace {

constexpr const char* kRenwu = "ui/ccbResources/renwu/";
// Indexed by type - 1: type 1 is the first picture, type 4 the last.
const char* const kTypeIcons[] = {"renwu_pic_bishou.png", "renwu_pic_chutou.png", "renwu_pic_jinbi.png",
                                  "renwu_pic_shuangdao.png"};

// Places a picture by its lower left corner and hands it to the parent. Gives null when the
// picture or the parent is missing, so callers check the result before using it.
engine::Sprite* pictureAt(engine::Node* parent, const std::string& file, const engine::Point& at)
{
    engine::Sprite* sprite = engine::Sprite::create(std::string(kRenwu) + file);
    if (!sprite || !parent) return nullptr;
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

WKComboPic* WKComboPic::create()
{
    return engine::createAutoreleased<WKComboPic>(engine::Rect());
}

WKComboPic::WKComboPic() = default;

WKComboPic::~WKComboPic() = default;

const char* WKComboPic::getClassName() const
{
    return "WKComboPic";
}

bool WKComboPic::init(const engine::Rect& rect)
{
    return WKScoreListPic::init(rect);
}

engine::Sprite* WKComboPic::getWanchengPic() const { return wanchengPic_; }
void WKComboPic::setWanchengPic(engine::Sprite* frame) { wanchengPic_ = frame; }

// Overridden to do nothing, so a tap here does not run the base class's handler.
void WKComboPic::buttonTapped(engine::Object*, unsigned) {}

void WKComboPic::addTypeIcon(engine::Node* base, int type)
{
    // The range check protects the array index; any other type leaves the base without an icon.
    if (type >= 1 && type <= 4) pictureAt(base, kTypeIcons[type - 1], engine::Point(9, 11));
}

void WKComboPic::reloadData(engine::Dictionary* data)
{
    // The icon and the done frame are children of this base, so removing it clears the whole
    // picture before the new one is built.
    if (engine::Sprite* old = getPicFrame()) old->removeFromParent();
    setPicFrame(nullptr);
    // The done frame went with the base; the loop stops at its next tick.
    setWanchengPic(nullptr);

    const std::string& key = getKey();
    engine::String* value = data && !key.empty() ? valueForKeyPath(data, key) : nullptr;
    // With no key, or no text under it, not even the base is drawn.
    if (!value || value->length() == 0) return;
    engine::Sprite* base = pictureAt(this, "renwu_pic_mubiaodi.png", engine::Point(0, 0));
    setPicFrame(base);
    if (!base) return;

    if (key == "combo") {
        engine::Array* entries = componentsOfString(value->getCString(), ",");
        // For "1:1,3:0,2:1" and index 1 the entry is "3:0": type 3, not done. An index outside the
        // list leaves the base alone.
        if (getIndex() < 0 || !entries || static_cast<unsigned>(getIndex()) >= entries->count()) return;
        const std::string entry = static_cast<engine::String*>(entries->objectAtIndex(getIndex()))->getString();
        // "<type>:<done>": anything shorter reads nothing.
        if (entry.size() < 3) return;
        // Read by fixed place: the type is the single character at 0 and the done mark the one at
        // 2.
        if (entry[2] == '1') {
            setWanchengPic(pictureAt(base, "renwu_pic_wanchengkuang1.png", engine::Point(0, -1)));
            frameCounter_ = 1;
            // A reload can come before the old loop's next tick. The loop is then still scheduled
            // and goes on with the new frame, so looping_ keeps it from being scheduled twice.
            if (wanchengPic_ && !looping_) {
                looping_ = true;
                schedule(engine::selector<engine::ScheduleSelector>(&WKComboPic::animationLoop), kFrameInterval);
            }
        }
        // Added after the done frame so that the icon lies over it. A character that is no digit
        // falls outside 1 to 4 and adds nothing.
        addTypeIcon(base, entry[0] - '0');
    } else if (key == "type" || key == "task.type") {
        addTypeIcon(base, value->intValue());
    }
}

void WKComboPic::animationLoop(float)
{
    // The loop ends itself here, since reloadData only drops the frame. Clearing looping_ lets a
    // later done entry schedule it again.
    if (!wanchengPic_ || !wanchengPic_->getParent()) {
        unschedule(engine::selector<engine::ScheduleSelector>(&WKComboPic::animationLoop));
        looping_ = false;
        return;
    }
    // Runs 1, 2, 3, 1: from 3, 3 % 3 + 1 is 1 again.
    frameCounter_ = frameCounter_ % 3 + 1;
    const std::string file = std::string(kRenwu) + "renwu_pic_wanchengkuang" + std::to_string(frameCounter_) + ".png";
    // When a picture does not load, the last one stays and the counter still moves on.
    if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file)) {
        wanchengPic_->setTexture(texture);
    }
}
