#include "login/WKSeverListCell.h"

#include "core/TarvoMainScene.h"
#include "framework/WKView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/loginScreenParts.h"
#include "login/webAddresses.h"
#include "framework/WKLabel.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kNotChoosableText = "无法选择该服务器，请选择其他服务器";
constexpr const char* kServerBackground = "login/login_server_bg.png";
constexpr const char* kNewServerBackground = "login/login_newserver_bg.png";
constexpr const char* kLights[] = {"login/svrred.png", "login/svrgreen.png", "login/svryellow.png"};

// A sprite of the picture, or an empty one when the picture does not load, so the cell keeps
// its parts either way.
engine::Sprite* pictureOrEmpty(const char* file)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

void showPicture(engine::Sprite* sprite, const char* file)
{
    if (!sprite) return;
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return;
    sprite->setTexture(texture);
    engine::Size size = texture->getContentSize();
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

}  // namespace

WKSeverListCell* WKSeverListCell::create()
{
    return engine::createAutoreleased<WKSeverListCell>();
}

const char* WKSeverListCell::getClassName() const
{
    return "WKSeverListCell";
}

bool WKSeverListCell::init()
{
    if (!WKButton::init()) return false;
    setPreferredSize(engine::Size(292, 88));
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKSeverListCell::touchAction),
                                        engine::kControlEventTouchUpInside);
    engine::Size size = getContentSize();
    if (engine::Sprite* background = pictureOrEmpty(kServerBackground)) {
        background->setAnchorPoint(engine::Point(0.5f, 0.5f));
        background->setPosition(engine::Point(size.width / 2, size.height / 2));
        addChild(background, 1);
        setBgImg(background);
    }
    if (WKLabel* name = WKLabel::create("", "Helvetica", 30)) {
        name->setAnchorPoint(engine::Point(0.5f, 0.5f));
        name->setPosition(engine::Point(145, 40));
        addChild(name, 1);
        setInfoLabel(name);
    }
    if (engine::Sprite* light = pictureOrEmpty(kLights[1])) {
        light->setPosition(engine::Point(250, 40));
        addChild(light, 2);
        setStateImg(light);
    }
    return true;
}

WKView* WKSeverListCell::getParentView() const { return parentView_.get(); }
void WKSeverListCell::setParentView(WKView* view) { parentView_ = view; }
engine::String* WKSeverListCell::getSeverUrl() const { return severUrl_.get(); }
void WKSeverListCell::setSeverUrl(engine::String* url) { severUrl_ = url; }
engine::Sprite* WKSeverListCell::getBgImg() const { return bgImg_.get(); }
void WKSeverListCell::setBgImg(engine::Sprite* background) { bgImg_ = background; }
WKLabel* WKSeverListCell::getInfoLabel() const { return infoLabel_.get(); }
void WKSeverListCell::setInfoLabel(WKLabel* label) { infoLabel_ = label; }
engine::Sprite* WKSeverListCell::getStateImg() const { return stateImg_.get(); }
void WKSeverListCell::setStateImg(engine::Sprite* light) { stateImg_ = light; }

void WKSeverListCell::updateInfo(int id, const std::string& url, const std::string& name, int type, int state,
                                 int normal)
{
    setSeverId(id);
    setTypeId(type);
    setStateId(state);
    setNormal(normal);
    setSeverUrl(engine::String::create(url));
    if (getInfoLabel()) getInfoLabel()->setString(name);
    showPicture(getBgImg(), type == 1 ? kNewServerBackground : kServerBackground);
    if (state >= 0 && state <= 2) showPicture(getStateImg(), kLights[state]);
}

void WKSeverListCell::touchAction(engine::Object*, unsigned)
{
    if (getNormal() == 0) {
        showPlainAlert(kNotChoosableText);
        return;
    }
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    if (!bridge->isSdkLogin()) {
        bridge->showLoginPanel();
        return;
    }
    const std::string url = getSeverUrl() ? getSeverUrl()->getCString() : "";
    const std::string name = getInfoLabel() ? getInfoLabel()->getString() : "";
    // The bridge refuses a URL that is not a plain web address and says so; the start screen
    // then stays, so another server can be chosen.
    bridge->didSelectGameServer(getSeverId(), url.c_str(), name.c_str());
    if (!isWebURL(url)) return;

    engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
    int recent1 = defaults->getIntegerForKey(kRecentServerKey1);
    int recent2 = defaults->getIntegerForKey(kRecentServerKey2);
    if (getSeverId() != recent1) {
        recent2 = recent1;
        recent1 = getSeverId();
    }
    defaults->setIntegerForKey(kRecentServerKey1, recent1);
    defaults->setIntegerForKey(kRecentServerKey2, recent2);
    defaults->flush();

    if (WKView* parent = getParentView()) {
        // Kept to the end of the tap: the start screen holds this cell.
        engine::Ref<WKView> keep = parent;
        parent->removeFromParent();
        parent->retain();
        parent->autorelease();
    }
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showWaitFilmView();
}
