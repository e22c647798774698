/*
 * Draws the tutorial's marks, bubbles and overlays, and ends a waiting step once its marked node
 * is tapped. Such a step goes through attachGuideNode, which lists the node in curGuideNodes_ and
 * raises isGuideRun_. A node handed to processNode is checked against that list; on a match
 * detachGuideNode clears the marks and continueGuide moves the script on. Glows, arrows and drawn
 * pictures are collected in curDrawSprite_, so one call takes them all down, while the speech
 * bubble, the spotlight and the dropped item have members of their own. Clearing has to come
 * before continuing, because the next step fills the same lists.
 */
#include "tutorial/guideManagerParts.h"

using namespace guideManagerParts;

// --- Marks and taps -----------------------------------------------------------------------------

void WKGuideManager::attachGuideNode(engine::Node* node)
{
    if (!node) return;
    // There is no check for duplicates, and none is needed for ending a step, since
    // detachGuideNode replaces the whole list at once.
    curGuideNodes_->addObject(node);
    isGuideRun_ = true;
    hideGuideChatPanel();
}

void WKGuideManager::endMarkBlinks()
{
    for (engine::Object* object : *curGuideNodes_) {
        auto* node = dynamic_cast<engine::Node*>(object);
        if (!node || node->getChildByTag(kGlowZ)) continue;
        node->stopActionByTag(kFlashActionTag);
        // A blink stopped halfway leaves the node at some opacity between 0 and 255, so a very
        // short fade brings it back to fully opaque.
        node->runAction(engine::FadeTo::create(0.01f, 255));
    }
}

// One listed node is enough to end the step for all of them: every mark goes and the list starts
// empty again. A node that is not listed changes nothing, so a stray call cannot end a step.
void WKGuideManager::detachGuideNode(engine::Node* node)
{
    if (!node || curGuideNodes_->count() == 0 || !curGuideNodes_->containsObject(node)) return;
    engine::Ref<engine::Array> marked = curGuideNodes_;
    endMarkBlinks();
    clearCurDrawSprite();
    for (engine::Object* object : *marked) {
        auto* tile = dynamic_cast<engine::Node*>(object);
        if (!isGeneralTile(tile)) continue;
        // The whole chain of parents is walked, because a tile may sit in scroll views nested in
        // one another, and clipping is turned on again for each of them.
        for (engine::Node* up = tile->getParent(); up; up = up->getParent())
            if (auto* scroll = dynamic_cast<engine::ScrollView*>(up)) scroll->setClippingToBounds(true);
    }
    if (guideClipNode_) guideClipNode_->removeFromParent();
    curGuideNodes_ = engine::Array::create();
    isGuideRun_ = false;
}

void WKGuideManager::processNode(engine::Node* node)
{
    if (!isGuideRun_ || !node || !isHitGuideNode(node)) return;
    // Detaching drops the list's hold on the node, and the script may go on to close the screen it
    // belongs to. These two references keep the manager and the node alive until the method
    // returns.
    engine::Ref<WKGuideManager> self(this);
    engine::Ref<engine::Node> held(node);
    // The order matters: continueGuide may attach the next step's nodes, and a detach after it
    // would wipe those marks and lower isGuideRun_ again.
    detachGuideNode(node);
    continueGuide();
}

void WKGuideManager::clearCurDrawSprite()
{
    // The list goes first: a mark taken off its parent may have no other holder.
    engine::Ref<engine::Array> drawn = curDrawSprite_;
    curDrawSprite_ = engine::Array::create();
    // A picture that has already removed itself, as drawPic's delayed ones do, is still in the
    // list; it has no parent by then and removing it again does nothing.
    for (engine::Object* object : *drawn)
        if (auto* mark = dynamic_cast<engine::Node*>(object)) mark->removeFromParent();
}

bool WKGuideManager::isHitGuideNode(engine::Node* node) const
{
    return node && curGuideNodes_->containsObject(node);
}

// playTip and playTipGold attach their bubble just when they wait, so a bubble shown without
// waiting is not found here.
WKGuideView* WKGuideManager::hasPlayTipNode() const
{
    for (engine::Object* object : *curGuideNodes_)
        if (auto* bubble = dynamic_cast<WKGuideView*>(object)) return bubble;
    return nullptr;
}

// Each entry of commandList_ is itself an array of commands, and the first command of the current
// line is the one that counts. With 5 lines, indexes 0 to 4 are accepted; any other index, an
// empty line or a command with no function name gives null.
engine::String* WKGuideManager::getCurFunc() const
{
    if (!commandList_ || curLineIndex_ < 0 || static_cast<unsigned>(curLineIndex_) >= commandList_->count()) return nullptr;
    auto* line = dynamic_cast<engine::Array*>(commandList_->objectAtIndex(static_cast<unsigned>(curLineIndex_)));
    auto* command = line && line->count() > 0 ? dynamic_cast<WKGuideCommand*>(line->objectAtIndex(0)) : nullptr;
    if (!command || !command->getFunc()) return nullptr;
    // The caller gets a new string, so changing it leaves the command in the script as it was.
    return engine::String::create(command->getFunc()->getString());
}

engine::Array* WKGuideManager::getCurFuncArgs() const
{
    if (!commandList_ || curLineIndex_ < 0 || static_cast<unsigned>(curLineIndex_) >= commandList_->count()) return nullptr;
    auto* line = dynamic_cast<engine::Array*>(commandList_->objectAtIndex(static_cast<unsigned>(curLineIndex_)));
    auto* command = line && line->count() > 0 ? dynamic_cast<WKGuideCommand*>(line->objectAtIndex(0)) : nullptr;
    return command ? command->getArgs() : nullptr;
}

// False while no step is waiting, even if the current line names this function, because
// isGuideRun_ is tested first.
bool WKGuideManager::isCurRunFunc(const char* name) const
{
    if (!isGuideRun_ || !name) return false;
    engine::String* current = getCurFunc();
    return current && current->getString() == name;
}

// --- Glow, blink, arrow, spotlight --------------------------------------------------------------

void WKGuideManager::flashNode(engine::Node* node, int count)
{
    // A count of -1 means blink until stopped. Zero and the other negative counts are ignored,
    // since they would give a sequence with no actions.
    if (!node || (count < 1 && count != -1)) return;
    engine::Array* pairs = engine::Array::create();
    for (int i = 0; i < (count == -1 ? 1 : count); ++i) {
        pairs->addObject(engine::FadeTo::create(0.5f, 0));
        // One pair takes a second, so a count of 12 makes 24 fades over 12 seconds. The last fade
        // ends at 164, which leaves the node partly see-through when a counted blink runs out.
        pairs->addObject(engine::FadeTo::create(0.5f, 164));
    }
    engine::Action* blink = engine::Sequence::create(pairs);
    if (count == -1) blink = engine::RepeatForever::create(static_cast<engine::FiniteTimeAction*>(blink));
    // The tag goes on the outermost action, after any wrapping in RepeatForever, because that is
    // the one the node runs and stopActionByTag can find.
    blink->setTag(kFlashActionTag);
    node->runAction(blink);
}

// Directions 0 to 3 put the arrow below, above, left and right of the node; any other value, -1
// included, draws nothing. The arrow is a child of the node, so it follows the node's moves and
// scale.
void WKGuideManager::fingerNode(engine::Node* node, int direction, float scale)
{
    struct Arrow {
        const char* picture;
        engine::Point anchor;
        engine::Point bob;
    };
    static const Arrow kArrows[] = {
        {"general/guidepointup.png", {0.5f, 1}, {0, -5}},
        {"general/guidepointdown.png", {0.5f, 0}, {0, -5}},
        {"general/guidepointleft.png", {1, 0.5f}, {-5, 0}},
        {"general/guidepointright.png", {0, 0.5f}, {-5, 0}},
    };
    if (!node || direction < 0 || direction > 3) return;
    const Arrow& arrow = kArrows[direction];
    engine::Sprite* finger = spriteOrEmpty(arrow.picture);
    const engine::Size size = node->getContentSize();
    const float gapX = kArrowGap * getWinScaleX();
    const float gapY = kArrowGap * getWinScaleY();
    // These are in the node's own coordinates. For a node of 100 by 60 and a gap of 10, direction
    // 3 gives (110, 30), and the anchor (0, 0.5) sets the picture's left edge there.
    const engine::Point places[] = {{size.width / 2, -gapY},
                                    {size.width / 2, size.height + gapY},
                                    {-gapX, size.height / 2},
                                    {size.width + gapX, size.height / 2}};
    finger->setAnchorPoint(arrow.anchor);
    finger->setPosition(places[direction]);
    finger->setScale(scale);
    node->addChild(finger);
    curDrawSprite_->addObject(finger);
    // The second move is the exact reverse of the first, so the arrow returns to its start after
    // each second and does not drift.
    finger->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.5f, arrow.bob), engine::MoveBy::create(0.5f, engine::Point(-arrow.bob.x, -arrow.bob.y)),
        nullptr)));
}

// getHighLightSprite centres the glow, and the branches below shift it for pictures that do not
// fit their control when centred. The match is made on the path as passed in, not on the resolved
// resource. On a control of 200 by 100, zhaomu_pic_xuanzhongkuang.png lands at (55, 47).
void WKGuideManager::hightLightNode(engine::Node* node, const char* picture)
{
    if (!node || !picture) return;
    engine::Sprite* glow = getHighLightSprite(node, picture);
    if (!glow) return;
    const std::string name = picture;
    const engine::Size size = node->getContentSize();
    const engine::Point at = node->getPosition();
    const float w = size.width;
    const float h = size.height;
    if (contains(name, "zhaomu_pic_xuanzhongkuang.png")) {
        glow->setPosition(engine::Point((w - 90) / 2, h / 2 - 3));
    } else if (contains(name, "jianzhuduilie_pic_miao.png")) {
        glow->setPosition(engine::Point(at.x + 185, at.y + 9));
    } else if (contains(name, "weipai_pic_shangrendi.png")) {
        glow->setPosition(engine::Point(w / 2 + 14, h / 2 - 3));
    } else if (contains(name, "shengguan_pic_xuanzhongguanzhi.png")) {
        glow->setAnchorPoint(engine::Point(0, 0));
        glow->setPosition(engine::Point(-7, 36));
    } else if (contains(name, "wujiang_pic_kaijiakuang.png")) {
        glow->setPosition(engine::Point(w / 2 - 8, h / 2 - 8));
    } else if (contains(name, "zhangliang.png")) {
        glow->setPosition(engine::Point(w / 2 + 10, h / 2));
    } else if (contains(name, "wujiang_pic_wenhao.png")) {
        glow->setPosition(engine::Point(w / 2 - 8, h / 2 + 14));
    }
    node->addChild(glow, kGlowZ);
    flashNode(glow, -1);
    curDrawSprite_->addObject(glow);
}

// The sprite comes back without a parent. Its position is in the target's coordinates, so it lines
// up when added as a child of that target, and the caller also has to list it in curDrawSprite_
// for it to be cleared later.
engine::Sprite* WKGuideManager::getHighLightSprite(engine::Node* target, const char* picture)
{
    if (!target || !picture || !isPlainPicturePath(picture)) return nullptr;
    const std::string resource = WKResourceManager::sharedInstance()->getResPath(picture);
    const engine::Color3B white(255, 255, 255);
    engine::Sprite* glow = nullptr;
    // A resolved name without a slash is taken as a sprite frame name; one with a slash is loaded
    // as a picture file.
    if (resource.find('/') == std::string::npos) {
        glow = createHighlightedSpriteFromFrame(WKResourceManager::sharedInstance()->getSpriteFrame(resource.c_str()), 3.0f,
                                                white);
    } else if (engine::Sprite* source = engine::Sprite::create(resource)) {
        glow = createHighlightedSprite(source, 3.0f, white);
    }
    if (!glow) return nullptr;
    const engine::Size size = target->getContentSize();
    glow->setAnchorPoint(engine::Point(0.5f, 0.5f));
    glow->setPosition(engine::Point(size.width / 2, size.height / 2));
    return glow;
}

// Dims the screen except for a circle around the target, and lets that circle close in from beyond
// the screen's edge. Pictures with guojia_pic_ in their path get no spotlight.
void WKGuideManager::addGuideClipLayer(engine::Node* target, const char* picture)
{
    const std::string name = picture ? picture : "";
    if (!target || contains(name, "guojia_pic_")) return;
    engine::Node* layer = topLayer();
    if (!layer) return;

    // The target as it stands when the tutorial places it (its guide scale and position).
    const float scaleX = target->getScaleX();
    const float scaleY = target->getScaleY();
    const engine::Point position = target->getPosition();
    // The guide scale and position are set just long enough to measure the two corners, then put
    // back. setScale changes both axes, which is why scaleX and scaleY were saved separately.
    if (target->getGuideScale() > 0) target->setScale(target->getGuideScale());
    const engine::Point guidePosition = target->getGuidePosition();
    if (guidePosition.x > 0 || guidePosition.y > 0) target->setPosition(guidePosition);
    const engine::Size size = target->getContentSize();
    const engine::Point low = target->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point high = target->convertToWorldSpace(engine::Point(size.width, size.height));
    target->setScaleX(scaleX);
    target->setScaleY(scaleY);
    target->setPosition(position);

    const float width = high.x - low.x;
    const float height = high.y - low.y;
    // Half the longer side is the radius: a target of 200 by 60 gets a circle of radius 100. The
    // scale further down divides by this value, so zero must not get past the next check.
    const float radius = width >= height ? width / 2 : height / 2;
    // Nothing to shine on: no hole to close in onto.
    if (!(radius > 0)) return;

    if (guideClipNode_) guideClipNode_->removeFromParent();
    const engine::Size window = windowSize();
    engine::ClippingNode* clip = engine::ClippingNode::create();
    clip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    clip->setContentSize(window);
    clip->setPosition(engine::Point(window.width / 2, window.height / 2));
    // Inverted, the clip draws its dark layer everywhere but inside the stencil, which makes the
    // stencil the lit hole.
    clip->setInverted(true);
    guideClipNode_ = clip;
    clip->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), window.width, window.height));

    constexpr unsigned kPoints = 100;
    // 100 steps of this angle add up to about 6.2832, one full turn in radians, so the points
    // close into a circle.
    constexpr float kStep = 0.06283186f;
    static engine::Point points[kPoints];
    for (unsigned i = 0; i < kPoints; ++i)
        points[i] = engine::Point(std::cos(i * kStep) * radius, std::sin(i * kStep) * radius);
    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Color4F green(0, 1, 0, 1);
    stencil->drawPolygon(points, kPoints, green, 0, green);
    // This follows the shift of -8 on both axes that hightLightNode gives the glow of the same
    // picture, so hole and glow stay roughly together.
    const float shift = contains(name, "wujiang_pic_kaijiakuang.png") ? -8.0f : 0.0f;
    const engine::Point centre(low.x + width / 2 + shift, low.y + height / 2 + shift);
    stencil->setPosition(centre);
    clip->setStencil(stencil);
    layer->addChild(clip, kSpotlightZ);

    // Scaling works around the anchor, so the anchor moves to the hole's centre and the hole
    // shrinks in place. In a window of 960 by 640, a centre of (240, 320) gives the anchor (0.25,
    // 0.5) and leaves the layer covering the same area.
    const engine::Point anchor(centre.x / window.width, centre.y / window.height);
    clip->setAnchorPoint(anchor);
    clip->setPosition(engine::Point(window.width * anchor.x, window.height * anchor.y));
    // The distance to the farther edge on each axis decides the starting size. With the centre at
    // (240, 320) in that window, sx is 720 and sy is 320; a radius of 100 then starts at scale 7.2
    // and shrinks to 1 in half a second.
    const float sx = centre.x >= window.width / 2 ? centre.x : window.width - centre.x;
    const float sy = centre.y >= window.height / 2 ? centre.y : window.height - centre.y;
    clip->setScale((sx > sy ? sx : sy) / radius);
    clip->runAction(engine::ScaleTo::create(0.5f, 1.0f));
}

// The glow stays centred here; the offsets for particular pictures are applied in hightLightNode
// alone.
void WKGuideManager::glowOn(engine::Node* target, const std::string& picture)
{
    engine::Sprite* glow = getHighLightSprite(target, picture.c_str());
    if (!glow) return;
    target->addChild(glow, kGlowZ);
    flashNode(glow, -1);
    curDrawSprite_->addObject(glow);
}

// Always makes the step wait when there is a target, since the node is attached whatever the other
// arguments are. With no target nothing is attached.
void WKGuideManager::markFully(engine::Node* target, const std::string& picture, int dir)
{
    if (!target) return;
    attachGuideNode(target);
    addGuideClipLayer(target, picture.c_str());
    hightLightNode(target, picture.c_str());
    if (dir != -1) fingerNode(target, dir, 1.0f);
}

// --- Tips and drawn overlays --------------------------------------------------------------------

namespace {

std::string speakerName(const std::string& speaker)
{
    static const struct {
        const char* speaker;
        const char* name;
    } kNames[] = {{"meinv", "小秘书"},   {"zhangliang", "张梁"}, {"xurong", "徐荣"}, {"liru", "李儒"},
                  {"dongzhuo", "董卓"}, {"dongzhuo1", "董卓"},  {"liubei", "刘备"}, {"caocao", "曹操"},
                  {"sunquan", "孙权"},  {"zhangbao", "张宝"}};
    WKPlayerInfo* record = player();
    if (speaker == "player") return record ? textOf(record->getPlayername()) : std::string();
    for (const auto& row : kNames)
        if (speaker == row.speaker) return row.name;
    // A speaker missing from the table, including "me", is shown under the name of the player's
    // general, or with no name if there is no player record.
    return record ? textOf(record->getGeneralname()) : std::string();
}

}  // namespace

void WKGuideManager::playTip(const char* words, const char* speaker, float x, float y, bool wait, int right)
{
    engine::Node* layer = topLayer();
    WKGuideView* bubble = WKGuideView::create(right, wait ? 1 : 0, 0);
    if (!layer || !bubble) return;
    // One bubble at a time: the one before leaves the screen.
    if (guideView_) guideView_->removeFromParent();
    guideView_ = bubble;
    bubble->setStr(WKGuideView::parseWord(words ? words : ""));

    const std::string who = speaker ? speaker : "";
    std::string portrait = who;
    if (who == "me") {
        WKPlayerInfo* record = player();
        portrait = record ? textOf(record->getGeneralpic()) : std::string();
    }
    // For "me" the picture comes from the player's record, while the name shown further down is
    // still looked up by the speaker key and not by this portrait.
    portrait = textOf(WKPlayerInfo::chgInitializeGeneralPic(portrait.c_str()));
    const std::string file = "wujiang/" + portrait + ".png";
    // The portrait is one file name inside wujiang/, so a slash in it is refused. If the check or
    // the loading fails, the bubble is still shown with the avatar it was created with.
    if (!portrait.empty() && isPlainPicturePath(file) && portrait.find('/') == std::string::npos) {
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file)) {
            bubble->getAvator()->setTexture(texture);
            const engine::Size size = texture->getContentSize();
            // Setting a texture does not resize the area the sprite shows, so the area is set to
            // the full size of the new picture.
            bubble->getAvator()->setTextureRect(engine::Rect(0, 0, size.width, size.height));
        }
    }
    bubble->getAvatorName()->setString(speakerName(who));

    // x counts from the middle of the window and y from the bottom, both in scaled units: at scale
    // 1 in a window 960 wide, x = -100 gives 380.
    bubble->setPosition(engine::Point(windowSize().width / 2 + getWinScaleX() * x, getWinScaleY() * y));
    bubble->setScale(getMinWinScaleSize());
    layer->addChild(bubble, kBubbleZ);
    bubble->animateWord();
    // The bubble is not in curDrawSprite_, so detachGuideNode ends the wait but does not take the
    // bubble off the screen.
    if (wait) attachGuideNode(bubble);
}

void WKGuideManager::playTipGold(const char* words, float x, float y, bool wait)
{
    engine::Node* layer = topLayer();
    WKGuideView* bubble = WKGuideView::create(0, wait ? 1 : 0, 1);
    if (!layer || !bubble) return;
    if (guideView_) guideView_->removeFromParent();
    guideView_ = bubble;
    bubble->setStr(WKGuideView::parseWord(words ? words : ""));
    bubble->setPosition(engine::Point(windowSize().width / 2 + getWinScaleX() * x, getWinScaleY() * y));
    bubble->setScale(getMinWinScaleSize());
    layer->addChild(bubble, kBubbleZ);
    bubble->animateWord();
    // As in playTip, the bubble itself is the node to tap when the step waits.
    if (wait) attachGuideNode(bubble);
}

void WKGuideManager::drawRect(int x, int y, int w, int h)
{
    TarvoMainScene* main = mainScene();
    engine::Node* layer = topLayer();
    if (!main || !layer) return;
    std::vector<WKPanel*> panels = panelsOf(main->getPanelLayer());
    if (panels.empty()) return;
    // x and y are in the coordinates of the first panel in the list, so with no panel open nothing
    // is drawn.
    const engine::Point corner = panels.front()->convertToWorldSpace(engine::Point(x, y));
    engine::Scale9Sprite* rect = engine::Scale9Sprite::create("general/guide_rect.png", engine::Rect(0, 0, 20, 20),
                                                              engine::Rect(6, 6, 8, 8));
    if (!rect) rect = engine::Scale9Sprite::create();
    const float scale = getPanelWinScaleSize();
    // The anchor is the top left corner, so the frame reaches right and down from the given point.
    rect->setAnchorPoint(engine::Point(0, 1));
    rect->setPosition(corner);
    rect->setContentSize(engine::Size(w * scale, h * scale));
    layer->addChild(rect);
    flashNode(rect, 12);
    curDrawSprite_->addObject(rect);
}

void WKGuideManager::drawPic(int x, int y, const char* picture, float delay)
{
    engine::Node* layer = topLayer();
    if (!layer || !picture || !isPlainPicturePath(picture)) return;
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return;
    const float p = getPanelWinScaleSize();
    const engine::Size window = windowSize();
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The coordinates belong to a 960 by 640 area scaled by p and centred in the window. With a
    // window of 1920 by 1080 and p = 1.5, (100, 100) becomes (150 + 240, 150 + 60), which is (390,
    // 210).
    sprite->setPosition(engine::Point(x * p + (window.width - p * 960) / 2, y * p + (window.height - p * 640) / 2));
    sprite->setScale(p);
    sprite->setSwallowsTouches(true);
    layer->addChild(sprite);
    curDrawSprite_->addObject(sprite);
    // With a delay of zero or less the picture stays until clearCurDrawSprite takes it down.
    if (delay > 0) {
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(1.0f),
                                                   engine::RemoveSelf::create(), nullptr));
    }
}

void WKGuideManager::dropItem(int x, int y, const char* picture, float delay)
{
    engine::Node* layer = topLayer();
    if (!layer) return;
    isGuideRun_ = true;
    // An overlay still on screen is taken down first, so two never lie on top of each other.
    if (dropItemNodes_) {
        for (engine::Object* object : *dropItemNodes_)
            if (auto* node = dynamic_cast<engine::Node*>(object)) node->removeFromParent();
    }
    dropItemNodes_ = engine::Array::create();
    const engine::Size window = windowSize();
    const engine::Point at(x * getWinScaleX() + window.width / 2, y * getWinScaleY() + window.height / 2);

    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), window.width, window.height);
    layer->addChild(dim);
    dropItemNodes_->addObject(dim);

    engine::Sprite* glow = spriteOrEmpty("ui/ccbResources/kongjian/yindao_faguang.png");
    glow->setPosition(at);
    glow->setScale(getMaxWinScaleSize() * 1.2f);
    glow->setSwallowsTouches(true);
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 10)));
    layer->addChild(glow);
    dropItemNodes_->addObject(glow);

    engine::Sprite* item = spriteOrEmpty(picture ? picture : "");
    item->setPosition(at);
    item->setScale(getMaxWinScaleSize());
    item->setSwallowsTouches(true);
    // The timer runs on the item, and the button below covers the same job for an early tap; both
    // end in removeDropItem. The casts pick the right one of its two overloads.
    item->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(
                                           static_cast<void (WKGuideManager::*)()>(&WKGuideManager::removeDropItem))),
        nullptr));
    layer->addChild(item);
    dropItemNodes_->addObject(item);

    // The button has no picture and fills the window, so a tap anywhere counts. It is attached as
    // the step's mark.
    engine::ControlButton* button = createButton(engine::Scale9Sprite::create(), window);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    button->addTargetWithActionForControlEvents(
        this,
        engine::selector<engine::ControlSelector>(
            static_cast<void (WKGuideManager::*)(engine::Object*, unsigned)>(&WKGuideManager::removeDropItem)),
        engine::kControlEventTouchUpInside);
    layer->addChild(button);
    dropItemNodes_->addObject(button);
    attachGuideNode(button);
}

void WKGuideManager::removeDropItem(engine::Object*, unsigned)
{
    removeDropItem();
}

void WKGuideManager::removeDropItem()
{
    if (!dropItemNodes_) return;
    engine::Ref<WKGuideManager> self(this);
    engine::Ref<engine::Array> nodes = dropItemNodes_;
    // The member is cleared before anything else happens, so a second call, from the timer or the
    // button, returns at the top. Otherwise continueGuide could run twice for one overlay. The
    // local reference keeps the nodes alive, including the one whose action or touch led here.
    dropItemNodes_ = nullptr;
    for (engine::Object* object : *nodes)
        if (auto* node = dynamic_cast<engine::Node*>(object)) {
            // Stopping the item's actions cancels a delay still running, so the timer cannot fire
            // after a tap has closed the overlay.
            node->stopAllActions();
            node->removeFromParent();
        }
    // The overlay's button was the step's mark: the step ends before the script goes on.
    if (curGuideNodes_->count() > 0) detachGuideNode(static_cast<engine::Node*>(curGuideNodes_->objectAtIndex(0)));
    continueGuide();
}

// Null when no overlay is up, either before the first dropItem or after removeDropItem.
engine::Array* WKGuideManager::getDropItemNodes() const
{
    return dropItemNodes_;
}
