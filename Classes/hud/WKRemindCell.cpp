// The reminder row's construction.
#include "hud/WKRemindCell.h"

#include "core/WKResourceManager.h"

// Assembles a translucent red button row whose three parts are placed from the row's own size. The
// icon goes against the left edge, the count directly after it and the caption against the right
// edge, each also kept in a member through its setter. create runs init and releases a row that
// fails, giving null.
WKRemindCell* WKRemindCell::create()
{
    auto* cell = new WKRemindCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool WKRemindCell::init()
{
    if (!WKButton::init()) return false;
    setColor(engine::Color3B(255, 0, 0));
    setOpacity(100);
    setPreferredSize(engine::Size(120, 30));
    // Read after the preferred size is set, since the children's positions derive from it.
    const engine::Size size = getContentSize();

    engine::Sprite* icon = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("zhuui_btn_xunbaocishu.png");
    // Without the frame the row keeps its texts, with an empty icon in front of them.
    if (!icon) icon = engine::Sprite::create();
    icon->setAnchorPoint(engine::Point(0, 0.5f));
    icon->setPosition(engine::Point(0, size.height / 2));
    addChild(icon);
    setInconImg(icon);

    WKLabel* count = WKLabel::create();
    count->setAnchorPoint(engine::Point(0, 0.5f));
    // Starts at the icon's right edge: a 24 wide icon puts the count at x 24.
    count->setPosition(engine::Point(icon->getContentSize().width, size.height / 2));
    count->setString("X 1");
    addChild(count);
    setNumLabel(count);

    WKLabel* caption = WKLabel::create();
    caption->setAnchorPoint(engine::Point(1, 0.5f));
    caption->setPosition(engine::Point(size.width, size.height / 2));
    caption->setColor(engine::Color3B(255, 255, 0));
    caption->setFontSize(20);
    caption->setString("剩余");
    addChild(caption);
    setRemindLabel(caption);
    return true;
}
