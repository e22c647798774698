/*
 * Finds the parts of the screen that a guide step talks about and marks, presses or animates them.
 * The finders search open panels, alerts, the HUD or the city and give null when the part is not
 * there, which usually makes the step do nothing. Marking methods share one pattern: attach the
 * node if the step has to wait for it, highlight it, then add a pointing finger unless `dir` is
 * -1. Sprites drawn by the rectangle and animation helpers are collected in `curDrawSprite_`.
 * Where a target is optional, `isGuideRun_` is raised instead of waiting.
 */
#include "tutorial/guideManagerParts.h"

using namespace guideManagerParts;

// --- HUD, panel and alert targets ---------------------------------------------------------------

engine::Node* WKGuideManager::getControlByName(const std::string& name, int index)
{
    TarvoMainScene* main = mainScene();
    if (!main) return nullptr;
    std::vector<WKPanel*> panels = panelsOf(main->getPanelLayer());
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if (engine::Node* found = (*it)->getChildByName(name, index)) return found;
    return nullptr;
}

// Goes through the alerts from the front of the list, the opposite direction to
// `getControlByName`, so the earliest alert holding the name wins. The alert methods below pass a
// button number written as text.
engine::Node* WKGuideManager::getControlFromCurrentAlert(const std::string& name)
{
    TarvoMainScene* main = mainScene();
    if (!main) return nullptr;
    for (WKPanel* panel : panelsOf(main->getAlertLayer()))
        if (engine::Node* found = panel->getChildByName(name, -1)) return found;
    return nullptr;
}

engine::Node* WKGuideManager::getTabButtonByIndex(int index)
{
    TarvoMainScene* main = mainScene();
    if (!main || index < 0) return nullptr;
    engine::Node* found = nullptr;
    engine::Array* list = main->getPanelLayer() ? main->getPanelLayer()->getPanels() : nullptr;
    if (!list) return nullptr;
    for (engine::Object* object : *list) {
        auto* tabs = dynamic_cast<WKTabPanel*>(object);
        engine::Array* buttons = tabs ? tabs->getTabButtons() : nullptr;
        // The loop does not stop at the first hit, so the last panel with enough tabs wins. With
        // panels of 5 and 3 tabs, index 1 comes from the second and index 4 from the first.
        // Negative indexes were turned away above, which keeps the unsigned cast meaningful.
        if (buttons && buttons->count() > static_cast<unsigned>(index))
            found = dynamic_cast<engine::Node*>(buttons->objectAtIndex(static_cast<unsigned>(index)));
    }
    return found;
}

void WKGuideManager::markMainUI(const std::string& name, const std::string& picture, bool wait, int dir)
{
    if (!hud()) return;
    engine::Node* target = findGuideNode(guideScreens::kHudCell, name);
    if (name == "chat") {
        // The toggle replaces the cell only when it exists; otherwise the cell found under the
        // same name stays the target.
        if (engine::Node* toggle = chatToggle()) target = toggle;
    } else if (isHudTableName(name, false)) {
        target = findGuideNode(guideScreens::kHudMarkNode, name);
    }
    if (!target) return;
    // Without `wait` the target is highlighted but not attached, so the mark is decoration and the
    // step does not depend on it.
    if (wait) {
        attachGuideNode(target);
        addGuideClipLayer(target, picture.c_str());
    }
    hightLightNode(target, picture.c_str());
    if (dir != -1) fingerNode(target, dir, 1.0f);
}

void WKGuideManager::pressMainUI(const std::string& name)
{
    engine::Node* view = hud();
    if (!view) return;
    // Keeps the HUD referenced while the press runs, because a press may switch screens.
    engine::Ref<engine::Node> held(view);
    if (auto* cell = dynamic_cast<engine::ControlButton*>(findGuideNode(guideScreens::kHudCell, name))) {
        // This one cell is worked through a guide action instead of a press on the button. Names
        // that give no `ControlButton` fall through to the chat toggle and the table names below.
        if (name == "junshi") {
            runGuideAction(guideScreens::kHudToggleMilitary);
        } else {
            press(cell);
        }
        return;
    }
    if (name == "chat") {
        press(chatToggle());
    } else if (isHudTableName(name, true)) {
        press(findGuideNode(guideScreens::kHudPressNode, name));
    }
}

void WKGuideManager::showMainUI(const std::string& name)
{
    if (!hud()) return;
    if (name == "packGuide") {
        if (engine::Node* button = findGuideNode(guideScreens::kHudPart, "packGuideBtn")) button->setVisible(true);
    } else if (name == "xiaomishu") {
        if (engine::Node* picture = findGuideNode(guideScreens::kHudPart, "activityPic")) picture->setVisible(true);
    }
}

void WKGuideManager::setMainUIEnable(const std::string& name, bool enable, bool wait)
{
    if (!hud()) return;
    // The flag chooses which lookup runs, and nothing else here changes the cell's state. Without
    // `wait` the guide goes straight on, but only once the target was found.
    engine::Node* target = findGuideNode(enable ? guideScreens::kHudEnabledCell : guideScreens::kHudDisabledCell, name);
    if (!target) return;
    if (wait) {
        attachGuideNode(target);
        flashNode(target, 12);
    } else {
        continueGuide();
    }
}

void WKGuideManager::setMainUIVisible(const std::string& name, bool visible, bool wait)
{
    if (!hud()) return;
    // Same scheme as `setMainUIEnable`, with the lookup chosen by visibility.
    engine::Node* target = findGuideNode(visible ? guideScreens::kHudCell : guideScreens::kHudHiddenCell, name);
    if (!target) return;
    if (wait) {
        attachGuideNode(target);
        flashNode(target, 12);
    } else {
        continueGuide();
    }
}

void WKGuideManager::markSceneUI(int index, const std::string& picture, int dir)
{
    markFully(hud() ? findGuideNode(guideScreens::kHudMainButton, decimal(index)) : nullptr, picture, dir);
}

void WKGuideManager::markControl(const std::string& name, const std::string& picture, bool wait)
{
    engine::Node* target = getControlByName(name, -1);
    if (!target) return;
    if (wait) {
        attachGuideNode(target);
        addGuideClipLayer(target, picture.c_str());
    }
    // An empty picture means a plain flash in place of a glow. The clip layer above is added in
    // both cases when the step waits.
    if (picture.empty()) {
        flashNode(target, 12);
    } else {
        glowOn(target, picture);
    }
}

// For a control that may be absent. If it is there this is `markControl`; if not, `isGuideRun_` is
// raised so that the step does not hang on a node that cannot be pressed.
void WKGuideManager::markTouziControl(const std::string& name, const std::string& picture, bool wait)
{
    if (getControlByName(name, -1)) {
        markControl(name, picture, wait);
    } else {
        isGuideRun_ = true;
    }
}

void WKGuideManager::pressControl(const std::string& name)
{
    press(getControlByName(name, -1));
}

void WKGuideManager::fingerControl(const std::string& name, int dir)
{
    fingerNode(getControlByName(name, -1), dir, 1.0f);
}

void WKGuideManager::markTabButton(int index, const std::string& picture, int dir)
{
    markFully(getTabButtonByIndex(index), picture, dir);
}

void WKGuideManager::pressTabButton(int index)
{
    // Tabs are pressed with the touch-down event, given explicitly here, and only a `WKButton`
    // receives it.
    if (auto* button = dynamic_cast<WKButton*>(getTabButtonByIndex(index))) press(button, engine::kControlEventTouchDown);
}

// There is no `wait` choice here: an alert button is always attached.
void WKGuideManager::markAlertPanel(int number, const std::string& picture, int dir)
{
    engine::Node* target = getControlFromCurrentAlert(decimal(number));
    if (!target) return;
    attachGuideNode(target);
    hightLightNode(target, picture.c_str());
    if (dir != -1) fingerNode(target, dir, 1.0f);
}

// The consumption alert may not appear at all. In that case `isGuideRun_` is raised, as in
// `markTouziControl`.
void WKGuideManager::markConsumptionAlertPanel(int number, const std::string& picture, int dir)
{
    if (getControlFromCurrentAlert(decimal(number))) {
        markAlertPanel(number, picture, dir);
    } else {
        isGuideRun_ = true;
    }
}

void WKGuideManager::pressAlertPanel(int number)
{
    press(getControlFromCurrentAlert(decimal(number)));
}

// Looks the button up in the open panels by its number written as text. It is highlighted without
// being attached, so this call gives the step no node to wait on.
void WKGuideManager::markBuildingButton(int number, const std::string& picture, int dir)
{
    engine::Node* target = getControlByName(decimal(number), -1);
    if (!target) return;
    hightLightNode(target, picture.c_str());
    if (dir != -1) fingerNode(target, dir, 1.0f);
}

void WKGuideManager::closePanels()
{
    TarvoMainScene* main = mainScene();
    if (!main) return;
    // Every open panel closes, the topmost first (each close takes its panel off the list).
    std::vector<WKPanel*> panels = panelsOf(main->getPanelLayer());
    // The references keep each panel alive while the others close, as closing one takes it off the
    // layer's list. The loop runs over this copy, so that list may change underneath it.
    std::vector<engine::Ref<WKPanel>> held(panels.begin(), panels.end());
    for (auto it = held.rbegin(); it != held.rend(); ++it) (*it)->close();
}

void WKGuideManager::closeAlerts()
{
    TarvoMainScene* main = mainScene();
    if (!main) return;
    std::vector<WKPanel*> alerts = panelsOf(main->getAlertLayer());
    // Same precaution as in `closePanels`: references first, then closing from the top down.
    std::vector<engine::Ref<WKPanel>> held(alerts.begin(), alerts.end());
    for (auto it = held.rbegin(); it != held.rend(); ++it) (*it)->close();
}

// --- City and screen targets --------------------------------------------------------------------

void WKGuideManager::markBuilding(int id, const std::string& picture, int dir, bool wait)
{
    engine::Node* building = findGuideNode(guideScreens::kCityBuilding, decimal(id));
    if (!building) return;
    // Waiting only attaches the building; no clip layer is added, unlike in `markControl`.
    if (wait) attachGuideNode(building);
    hightLightNode(building, picture.c_str());
    if (dir != -1) fingerNode(building, dir, 1.0f);
}

void WKGuideManager::openBuilding(int id)
{
    runGuideAction(guideScreens::kCityOpenBuilding, decimal(id));
}

void WKGuideManager::markCitySceneUI(int index, const std::string& picture, int dir)
{
    markFully(findGuideNode(guideScreens::kCityButton, decimal(index)), picture, dir);
}

// The result tells whether the target exists, so a caller can tell a page that is not ready from
// one that was marked.
bool WKGuideManager::markPanelPage(const std::string& name, int index, const std::string& picture, int dir, bool wait)
{
    engine::Node* target = getControlByName(name, index);
    if (!target) return false;
    if (wait) {
        attachGuideNode(target);
        // Every list except "generallist" gets the clip layer; that one is attached and
        // highlighted without it.
        if (name != "generallist") addGuideClipLayer(target, picture.c_str());
    }
    hightLightNode(target, picture.c_str());
    if (dir == -1) return true;
    // A finger beside a general's tile can reach past the edge of the scrolling list and would be
    // cut off there. Clipping is therefore switched off on every scroll view above the current
    // guide nodes before the finger is drawn. It is not switched back on here.
    if (name == "generallist1" && isGeneralTile(target)) {
        for (engine::Object* object : *curGuideNodes_) {
            auto* node = dynamic_cast<engine::Node*>(object);
            for (engine::Node* up = node ? node->getParent() : nullptr; up; up = up->getParent())
                if (auto* scroll = dynamic_cast<engine::ScrollView*>(up)) scroll->setClippingToBounds(false);
        }
    }
    fingerNode(target, dir, 1.0f);
    return true;
}

void WKGuideManager::drawMainUIRect(const std::string& name, int dir)
{
    if (!hud()) return;
    static const char* const kImages[] = {"jinbi", "yinbi", "liangcao", "jungong", "weiwang", "shibing"};
    engine::Node* image = nullptr;
    // Only these six names are accepted, and the node looked up is the name plus "Img", as in
    // "jinbiImg". Any other name leaves the image null and nothing is drawn.
    for (const char* known : kImages)
        if (name == known) image = findGuideNode(guideScreens::kHudPart, name + "Img");
    if (!image) return;
    // The frame picture is 20 by 20 with a stretchable middle of 8 by 8 starting at 6, so 6 pixels
    // remain on each side (20 - 6 - 8 = 6). The corners keep their shape while the frame grows to
    // the size of the image.
    engine::Scale9Sprite* rect = engine::Scale9Sprite::create("general/guide_rect.png", engine::Rect(0, 0, 20, 20),
                                                              engine::Rect(6, 6, 8, 8));
    if (!rect) rect = engine::Scale9Sprite::create();
    const engine::Size size = image->getContentSize();
    rect->setContentSize(size);
    rect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The frame becomes a child of the image, so half the image's size is its centre in the
    // child's coordinates.
    rect->setPosition(engine::Point(size.width / 2, size.height / 2));
    image->addChild(rect, kGlowZ);
    flashNode(rect, -1);
    curDrawSprite_->addObject(rect);
    if (dir != -1) fingerNode(image, dir, 1.0f);
}

void WKGuideManager::huicheng()
{
    TarvoMainScene* main = mainScene();
    // If the city is already showing, the switch is skipped, so the scene is not entered twice.
    if (!main || isGuideSceneShown("WKCityScene")) return;
    // The HUD's back-to-city button is not among the names `pressMainUI` knows; the switch it
    // makes is the main scene's.
    main->showCity();
}

void WKGuideManager::techListCantScroll()
{
    engine::Node* list = getControlByName("techlist", -1);
    // The node named "techlist" need not be the scroll view itself, so the scrolling part is asked
    // for separately. Fixing the direction keeps the list from moving away under a mark.
    auto* scroll = list ? dynamic_cast<engine::ScrollView*>(guideNodePart(guideScreens::kCityTechListScroll, list)) : nullptr;
    if (scroll) scroll->setDirection(engine::ScrollViewDirection::None);
}

void WKGuideManager::createWarMap(int stageId)
{
    if (TarvoMainScene* main = mainScene()) main->showMap(stageId);
}

// Answers a node search that finishes later: when the node has turned up the current guide step
// runs, otherwise the guide is cleared so that it does not stay stuck.
void WKGuideManager::asyFindNodeCallBack(bool found)
{
    if (found) {
        runCurGuide();
    } else {
        clearGuide();
    }
}

void WKGuideManager::goToWorld()
{
    TarvoMainScene* main = mainScene();
    if (main) main->showWorld();  // background, music and the HUD's world mode with it
}

// --- Sounds, messages, animations ---------------------------------------------------------------

void WKGuideManager::showAniGoalGuide()
{
    engine::Node* view = hud();
    if (!view) return;
    engine::Sprite* goal = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("zhuui_pic_gong.png");
    if (!goal) return;
    const engine::Size size = view->getContentSize();
    engine::Node* column = findGuideNode(guideScreens::kHudPart, "remindView");
    // Without the reminder column the picture has nowhere to fly: it is not shown at all.
    if (!column) return;
    // `goalGuideAni` finds the picture again by this tag in order to remove it, so both numbers
    // must stay equal.
    goal->setTag(123);
    goal->setPosition(engine::Point(size.width / 2, size.height / 2));
    view->addChild(goal, kGlowZ);
    engine::Point to = column->getPosition();
    // Aims at a point above the column's position, at its height less 180, scaled to the window.
    // For a height of 480 and a vertical scale of 0.5 that is (480 - 180) * 0.5 = 150.
    to.y += (column->getContentSize().height - 180) * getWinScaleY();
    // Flying and shrinking run together for one second, and only then does the callback remove the
    // picture and light up the button.
    goal->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(1.0f, to), engine::ScaleTo::create(1.0f, 0.1f), nullptr),
        engine::CallFuncN::create(this, engine::selector<engine::CallFuncNSelector>(&WKGuideManager::goalGuideAni)),
        nullptr));
}

void WKGuideManager::goalGuideAni(engine::Node*)
{
    engine::Node* view = hud();
    if (!view) return;
    // The flying picture goes first, so it disappears even when the button or its glow cannot be
    // found.
    view->removeChildByTag(123);
    engine::Node* button = findGuideNode(guideScreens::kHudPart, "packGuideBtn");
    if (!button) return;
    engine::Sprite* glow = getHighLightSprite(button, "zhuui/xinshourenwu_pic_dikuang.png");
    if (!glow) return;
    button->addChild(glow, kGlowZ);
    engine::Array* steps = engine::Array::create();
    // Three rounds of fading out and in at half a second each make 3 seconds. The glow then
    // removes itself, so nobody has to keep track of it.
    for (int i = 0; i < 3; ++i) {
        steps->addObject(engine::FadeTo::create(0.5f, 0));
        steps->addObject(engine::FadeTo::create(0.5f, 164));
    }
    steps->addObject(engine::RemoveSelf::create());
    glow->runAction(engine::Sequence::create(steps));
}

// Shows one picture with the prepared animation on it. Only the file name, the first frame number
// and the position are used; the other arguments are ignored, and timing comes from the prepared
// animation.
void WKGuideManager::playAnimation(const char* file, int first, int, float x, float y, float, int)
{
    engine::Node* layer = topLayer();
    const std::string name = file ? file : "";
    const size_t dot = name.find('.');
    if (!layer || dot == std::string::npos || !curAnimation_) return;
    const size_t second = name.find('.', dot + 1);
    // Puts the frame number before the extension: "fire.png" with first frame 3 becomes
    // "guide/fire3.png". Anything from a second dot on is dropped, and a name without a dot was
    // refused above.
    const std::string frame = "guide/" + name.substr(0, dot) + decimal(first) + "." +
                              name.substr(dot + 1, second == std::string::npos ? std::string::npos : second - dot - 1);
    engine::Sprite* sprite = spriteOrEmpty(frame);
    const engine::Size window = windowSize();
    // The position is an offset from the middle of the window, scaled to its size. With x = 100, a
    // scale of 0.5 and a width of 960 the sprite stands at 530.
    sprite->setPosition(engine::Point(getWinScaleX() * x + window.width / 2, getWinScaleY() * y + window.height / 2));
    sprite->setScale(getPanelWinScaleSize());
    layer->addChild(sprite);
    curDrawSprite_->addObject(sprite);
    // Each sprite runs its own animation made like the prepared one: one action cannot run on two nodes.
    engine::Action* copy = animationFrames_ ? WKAnimationManager::sharedInstance()->createAni(
                                                  animationFrames_, animationDuration_, animationRepeat_)
                                            : nullptr;
    // With no prepared frames there is no action, and the sprite stays as a still picture.
    if (copy) sprite->runAction(copy);
}

void WKGuideManager::floatingMessage(const char* icon, const char* message)
{
    TarvoMainScene* main = mainScene();
    if (!main) return;
    const std::string picture = icon ? icon : "";
    engine::Array* batch = engine::Array::create();
    // The icon is used only when its path passes the plain picture check; otherwise the message
    // appears as text alone. A null message becomes an empty one.
    batch->addObject(isPlainPicturePath(picture) ? WKFloatingMessageInfo::create(picture.c_str(), message ? message : "")
                                                 : WKFloatingMessageInfo::create(message ? message : ""));
    main->showFloatingMessages(batch);
}

void WKGuideManager::playMusic(const char* file)
{
    // Plays the file as a sound effect, not as background music, so music that is already running
    // is not replaced. A null name or a path that fails the check is ignored.
    if (file && isPlainPicturePath(file)) engine::AudioEngine::sharedEngine()->playEffect(file);
}
