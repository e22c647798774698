/*
 * Draws a number from a digit picture and keeps a bar in step with it. A reload finds the text for
 * the key and passes it to setString, which maps characters to picture cells for the label and
 * sizes the bar from the unmapped text. The limit and range are applied inside setString, so a
 * change to either shows with the next text. A touch reaches the stored handler through
 * callHandler, which needs both a live target and a handler.
 */
#include "widgets/WKValueLabelAtlas.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "widgets/valueFormat.h"

#include <algorithm>

namespace {

const char kDigitPicture[] = "ui/ccbResources/kongjian/kongjian_pic_shuzi.png";
const char kRangeBarPicture[] = "ui/ccbResources/kongjian/kongjian_pic_tiao.png";
constexpr float kRangeBarHeight = 28;

}  // namespace

WKValueLabelAtlas* WKValueLabelAtlas::create()
{
    return engine::createAutoreleased<WKValueLabelAtlas>();
}

WKValueLabelAtlas::WKValueLabelAtlas()
{
    setSwallowsTouches(true);
}

WKValueLabelAtlas::~WKValueLabelAtlas() = default;

bool WKValueLabelAtlas::init()
{
    if (!WKControl::init()) return false;
    // A repeated init stops here, so the label and bar are not added a second time.
    if (label_) return true;
    setEnabled(true);
    // Cells are 24 by 30 and start at '0', so ':' is cell 10, ';' cell 11 and '<' cell 12.
    label_ = engine::LabelAtlas::create("0", kDigitPicture, 24, 30, '0');
    if (label_) {
        placeLabel();
        addChild(label_, 2);
    }
    if (engine::Sprite* bar = engine::Sprite::create(kRangeBarPicture)) {
        bar->setAnchorPoint(engine::Point(1, 0));
        bar->setPosition(engine::Point(width(), 0));
        bar->setTextureRect(engine::Rect(0, 0, 0, 0));
        addChild(bar, 1, kRangeBarTag);
    }
    return true;
}

const char* WKValueLabelAtlas::getClassName() const
{
    return "WKValueLabelAtlas";
}

engine::LabelAtlas* WKValueLabelAtlas::getLabel() const { return label_; }
void WKValueLabelAtlas::setLabel(engine::LabelAtlas* label) { label_ = label; }
engine::Object* WKValueLabelAtlas::getTarget() const { return target_.get(); }
void WKValueLabelAtlas::setTarget(engine::Object* target) { target_ = target; }

void WKValueLabelAtlas::placeLabel()
{
    // The label is null before init and when its picture fails to load, and an anchor change may
    // still arrive then.
    if (!label_) return;
    const engine::Point anchor = getAnchorPoint();
    label_->setAnchorPoint(anchor);
    label_->setPosition(engine::Point(width() * anchor.x, height() * anchor.y));
}

void WKValueLabelAtlas::setAnchorPoint(const engine::Point& anchor)
{
    WKControl::setAnchorPoint(anchor);
    placeLabel();
}

void WKValueLabelAtlas::setString(const std::string& text)
{
    std::string cells = limit_ == 1 ? abbreviateTenThousands(text) : text;
    // The colon goes first: "万" takes the ":" cell once the colons have moved out of it.
    replaceAll(cells, ":", ";");
    replaceAll(cells, "万", ":");
    replaceAll(cells, "/", "<");
    if (label_) label_->setString(cells);

    // The bar measures the original text: an abbreviated 50000 would parse as 5.
    const int value = engine::textIntValue(text.c_str());
    auto* bar = dynamic_cast<engine::Sprite*>(getChildByTag(kRangeBarTag));
    if (range_ < 1 || value < 1 || !bar) return;
    // The double product keeps large values precise, and min caps the bar at the control's width:
    // width 200 and range 2000 give 50 for a value of 500, and 200 for 3000.
    const float barWidth = std::min(width(), static_cast<float>(static_cast<double>(width()) * value / range_));
    bar->setTextureRect(engine::Rect(0, 0, barWidth, kRangeBarHeight));
    bar->setAnchorPoint(engine::Point(1, 0.5f));
    bar->setPosition(engine::Point(width(), height() / 2));
}

void WKValueLabelAtlas::reloadData(engine::Dictionary* data)
{
    const std::string key = getKey();
    if (key.empty()) return;
    placeLabel();
    engine::String* value = valueForKeyPath(data, key);
    // An empty string counts as missing, so the player record is asked then too; if that has
    // nothing either, the label is emptied.
    if (!value || value->getString().empty()) {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        value = player ? player->valueForKey(key.c_str()) : nullptr;
    }
    setString(value ? value->getString() : std::string());
}

void WKValueLabelAtlas::setTouchHandle(engine::Object* target, engine::ControlSelector handler)
{
    // One null argument leaves the earlier target and handler in place as a pair.
    if (!target || !handler) return;
    target_ = target;
    hander_ = handler;
}

void WKValueLabelAtlas::callHandler()
{
    engine::Object* target = target_.get();
    if (target && hander_) (target->*hander_)(this, engine::kControlEventTouchUpInside);
}

engine::Node* WKValueLabelAtlas::hitTest(engine::Touch* touch, engine::Event* event)
{
    // The handler may free this control; nothing of it is read afterwards.
    engine::Node* hit = WKControl::hitTest(touch, event);
    if (hit) callHandler();
    return hit;
}

bool WKValueLabelAtlas::ccTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void WKValueLabelAtlas::ccTouchEnded(engine::Touch*, engine::Event*)
{
    callHandler();
}
