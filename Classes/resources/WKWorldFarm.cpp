// The resource-site tile: pictures by state and the site panel it opens.
#include "resources/WKWorldFarm.h"

#include "core/WKResourceManager.h"
#include "prompts/WKInfoPanel.h"
#include "widgets/WKLabel.h"
#include "worldmap/worldMapData.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace {
const char kSitePanel[] = "ui/shijie_nongchang";
constexpr float kSize = 64;

// Sets a loaded frame on the sprite; unknown and refused names change nothing.
void showFrame(engine::Sprite* sprite, const std::string& frameName)
{
    if (!sprite || !isPlainAssetName(frameName)) return;
    if (engine::SpriteFrame* frame = WKResourceManager::sharedInstance()->getSpriteFrame(frameName.c_str()))
        sprite->setDisplayFrame(frame);
}
}  // namespace

WKWorldFarm* WKWorldFarm::create()
{
    auto* farm = new WKWorldFarm();
    if (!farm->init()) {
        farm->release();
        return nullptr;
    }
    farm->autorelease();
    return farm;
}

WKWorldFarm::WKWorldFarm() = default;
WKWorldFarm::~WKWorldFarm() = default;

bool WKWorldFarm::init()
{
    if (!WKButton::init()) return false;
    setOpacity(0);
    // The node takes its own taps: one that did not would be passed over by the hit test and
    // the map under it would get the tap. The scroll view around it still scrolls on a drag.
    setSwallowsTouches(true);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPreferredSize(engine::Size(kSize, kSize));
    const engine::Size size = getContentSize();
    iconImage_ = engine::Sprite::create();
    iconImage_->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(iconImage_.get(), 1);
    nameImage_ = engine::Sprite::create();
    nameImage_->setPosition(engine::Point(size.width / 2, 10));
    addChild(nameImage_.get(), 2);
    flagImage_ = engine::Sprite::create();
    flagImage_->setPosition(engine::Point(size.width / 2, size.height));
    flagImage_->setVisible(false);
    addChild(flagImage_.get(), 2);
    flagLabel_ = WKLabel::create("", "Helvetica", 14);
    flagImage_->addChild(flagLabel_.get());
    infoDict_ = engine::Dictionary::create();
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKWorldFarm::touchAction),
                                        engine::kControlEventTouchUpInside);
    return true;
}

const char* WKWorldFarm::getClassName() const
{
    return "WKWorldFarm";
}

engine::Sprite* WKWorldFarm::getIconImage() const { return iconImage_; }
engine::Sprite* WKWorldFarm::getNameImage() const { return nameImage_; }
engine::Sprite* WKWorldFarm::getFlagImage() const { return flagImage_; }
WKLabel* WKWorldFarm::getFlagLabel() const { return flagLabel_; }
engine::Dictionary* WKWorldFarm::getInfoDict() const { return infoDict_; }
void WKWorldFarm::setInfoDict(engine::Dictionary* entry) { infoDict_ = entry; }

void WKWorldFarm::setIcon(const std::string& frameName)
{
    showFrame(iconImage_.get(), frameName);
}

void WKWorldFarm::setName(const std::string& frameName)
{
    showFrame(nameImage_.get(), frameName);
}

void WKWorldFarm::setEnabledWithImage(bool enabled)
{
    setEnabled(enabled);
    const std::string& frame = enabled ? normalImage_ : disenabledImage_;
    if (!frame.empty()) showFrame(iconImage_.get(), frame);
}

void WKWorldFarm::updateInfo()
{
    if (!infoDict_) return;
    const std::string flag = mapText(infoDict_.get(), "flag");
    flagImage_->setVisible(!flag.empty());
    flagLabel_->setString(flag);
    const bool operable = mapText(infoDict_.get(), "operable") == "1";
    nameImage_->setVisible(operable);
    setEnabledWithImage(operable);
}

void WKWorldFarm::touchAction(engine::Object*, unsigned)
{
    if (!infoDict_) return;
    if (infoDict_->objectForKey("imposeable"))
        setMapInt(infoDict_.get(), "leftimposenum",
                  mapInt(infoDict_.get(), "maximposenum") - mapInt(infoDict_.get(), "imposenum"));
    if (WKInfoPanel* panel = WKInfoPanel::create(kSitePanel, infoDict_.get(), nullptr)) panel->show(nullptr);
}
