/*
 * Builds the server-choice screen and keeps it in step with the login site's replies. Setup
 * creates the widgets empty or hidden, then asks for the server list, the notice and the
 * activities; the replies come back by tag, in whatever order they arrive. The server list lands
 * in one shared array that feeds both the two-column table and the recent and recommended cells.
 * Which frames show depends on serverBtnType_ and on two server ids kept in UserDefault, so
 * freshViews has to run after either changes. Without a platform login nothing is requested, and
 * enableStartBtn(true) starts the load later.
 */
#include "login/WKStartFilmView.h"

#include "core/TarvoMainScene.h"
#include "core/serviceHooks.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "core/serverSettings.h"
#include "core/urlParameters.h"
#include "framework/WKButton.h"
#include "login/WKGonggaoPanel.h"
#include "login/WKSeverListCell.h"
#include "login/WKSeverListView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/loginScreenParts.h"
#include "framework/WKLabel.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Animation.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kMusic = "music/login44100dot128k.mp3";
constexpr const char* kAllButton = "login/login_all_btn.png";
constexpr const char* kBackButton = "login/login_back_btn.png";
// Looked for as a part of the error text, not compared whole, so extra words around it do not
// matter.
constexpr const char* kUnreachable = "连接服务器失败，请检查网络后重试。";
// Ends right after the code, so an error that goes on with advice to the player still matches.
constexpr const char* kNotFound = "网络请求发生错误(代码: 404)";
constexpr const char* kWelcomeFormat = "%s,欢迎您回来";
// The y from which the frames in the list layer hang: they are anchored at their top edge, so
// kDesignTop - 120 puts that edge at 520.
constexpr float kDesignTop = 640;
// The two tags tell the left cell from the right one. tableCellAtIndex finds the cells of a
// recycled row by them, so makeCell and the lookup must use the same values.
constexpr int kLeftCellTag = 1;
constexpr int kRightCellTag = 2;

// A missing value becomes an empty string, so callers can hand the result on without a null test.
std::string textOf(engine::Dictionary* record, const char* key)
{
    engine::String* value = valueForKeyPath(record, key);
    return value ? value->getCString() : std::string();
}

// "normal" reads 1 when the record does not have it at all.
int normalOf(engine::Dictionary* record)
{
    // The presence test comes first so that a stored 0 stays 0; a missing key, like a null record,
    // gives 1.
    return record && record->objectForKey("normal") ? integerForKey(record, "normal") : 1;
}

// The cell starts hidden and stays so until fillCell has a server for it. The anchor is the middle
// of the bottom edge, so position means that point. parent holds the cell in the scene, while
// screen is only handed over as its parent view.
WKSeverListCell* makeCell(engine::Node* parent, const engine::Point& position, int tag, WKView* screen)
{
    WKSeverListCell* cell = WKSeverListCell::create();
    if (!cell) return nullptr;
    cell->setAnchorPoint(engine::Point(0.5f, 0));
    cell->setPosition(position);
    cell->setTag(tag);
    cell->setVisible(false);
    cell->setParentView(screen);
    parent->addChild(cell, 1);
    return cell;
}

// If the picture cannot be made into a sprite, the button keeps the background it has.
void setToggleBackground(engine::ControlButton* button, const char* picture)
{
    if (!button) return;
    if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(picture)) {
        button->setBackgroundSpriteForState(background, engine::kControlStateNormal);
    }
}

}  // namespace

WKStartFilmView* WKStartFilmView::create()
{
    return engine::createAutoreleased<WKStartFilmView>();
}

// init replaces this 10 with 100, so it counts only until then.
WKStartFilmView::WKStartFilmView() : duration_(10) {}

const char* WKStartFilmView::getClassName() const
{
    return "WKStartFilmView";
}

// The order matters: the list layer comes before its frames, the frames before the table and cells
// that hang in them, and the server array before the table that reads it. The requests go out
// last, when the widgets their replies fill are in place.
bool WKStartFilmView::init()
{
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!WKView::init(engine::Rect(0, 0, win.width, win.height))) return false;
    setColor(engine::Color3B(0, 0, 0));
    setFillAlpha(150);
    setSwallowsTouches(false);
    engine::AudioEngine::sharedEngine()->playBackgroundMusic(kMusic, true);
    // Empty containers instead of null: the table callbacks and the two load methods use the
    // server array without a null test.
    setDefaultSever(engine::Dictionary::create());
    setAllSeverArray(engine::Array::create());
    setBgImgArray(engine::Array::create());
    setDuration(100);

    const float minScale = getMinWinScaleSize();
    const float maxScale = getMaxWinScaleSize();
    const float scaleX = getWinScaleX();
    const float scaleY = getWinScaleY();

    // If the layer cannot be created, the three frames stay null; that is why the later steps test
    // each frame before they use it.
    if (WKSeverListView* list = WKSeverListView::create()) {
        list->setAnchorPoint(engine::Point(0.5f, 0.5f));
        list->ignoreAnchorPointForPosition(false);  // a layer places its corner unless told
        list->setScale(scaleY);
        list->setPosition(engine::Point(win.width / 2, win.height / 2));
        addChild(list, 2);
        setSeverlistView(list);
        // This is (480, 520), the middle of the top edge for both the full list and the recent
        // servers. They can share the place because freshViews does not show them together.
        engine::Point top(480, kDesignTop - 120);
        setAllSeverListBg(addPictureOrEmpty(list, "login/login_all_server.png", top, 1, engine::Point(0.5f, 1), 1));
        setRecentServerBg(addPictureOrEmpty(list, "login/login_recentserver.png", top, 1, engine::Point(0.5f, 1), 1));
        setRecommandServerBg(addPictureOrEmpty(list, "login/login_recommandserver.png",
                                               engine::Point(480, kDesignTop - 160), 1, engine::Point(0.5f, 1), 1));
        // The recommended frame stays visible from the start, though its cell is hidden until a
        // server list arrives.
        if (getAllSeverListBg()) getAllSeverListBg()->setVisible(false);
        if (getRecentServerBg()) getRecentServerBg()->setVisible(false);
    }

    engine::Sprite* welcomeBar = addPictureOrEmpty(this, "login/login_systeminfo_bg.png",
                                                   engine::Point(win.width / 2, win.height - 80 * scaleY), minScale,
                                                   engine::Point(0.5f, 0.5f), 1);
    // Without the bar the size is zero; the label is still made and kept, but it has no parent to
    // be drawn in.
    engine::Size bar = welcomeBar ? welcomeBar->getContentSize() : engine::Size();
    engine::LabelTTF* welcome = createLabel(engine::Size(bar.width + 100, bar.height), 24, engine::TextAlignment::Center);
    welcome->setAnchorPoint(engine::Point(0.5f, 0.5f));
    welcome->setPosition(engine::Point(bar.width / 2, bar.height / 2));
    if (welcomeBar) welcomeBar->addChild(welcome);
    setWelcomLabel(welcome);

    engine::Sprite* noticeBar = addPictureOrEmpty(this, "login/login_notice.png",
                                                  engine::Point(win.width / 2, 60 * scaleY), minScale,
                                                  engine::Point(0.5f, 0.5f), 2);
    // Starts empty and gets its text when the reply tagged kNoticeTag arrives.
    if (WKLabel* notice = WKLabel::create("", "Helvetica", 24)) {
        engine::Size size = noticeBar ? noticeBar->getContentSize() : engine::Size();
        notice->setPosition(engine::Point(size.width / 2, size.height / 2));
        if (noticeBar) noticeBar->addChild(notice);
        setNoticeLabel(notice);
    }

    // Created while the server array is still empty, so it begins with (0 + 1) / 2 = 0 rows and
    // fills at the reloadData in onServerList.
    if (engine::TableView* table = engine::TableView::create(this, engine::Size(960, 300))) {
        table->setDirection(engine::ScrollViewDirection::Vertical);
        table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
        table->setDelegate(this);
        table->setPosition(engine::Point(0, 20));
        if (getAllSeverListBg()) getAllSeverListBg()->addChild(table, 1);
        setSeverListTableView(table);
    }
    if (getRecentServerBg()) {
        // x 180 and 500 are the same columns that the table rows use, so recent servers line up
        // with the full list.
        setRecentSever1(makeCell(getRecentServerBg(), engine::Point(180, 15), kLeftCellTag, this));
        setRecentSever2(makeCell(getRecentServerBg(), engine::Point(500, 15), kRightCellTag, this));
    }
    if (getRecommandServerBg()) {
        setRecomandSever(makeCell(getRecommandServerBg(), engine::Point(335, 15), kLeftCellTag, this));
    }

    // The start button and its picture are made hidden and nothing shows them.
    engine::Sprite* startPicture = addPictureOrEmpty(this, "login/startFilm_btn_begin1.png",
                                                     engine::Point(win.width / 2, win.height / 6 - 20 * scaleY),
                                                     minScale, engine::Point(0.5f, 0.5f), 2);
    if (startPicture) {
        startPicture->setVisible(false);
        engine::Animation* animation = engine::Animation::create();
        // Frame 2 comes again after 3, so the picture swings back instead of jumping from 3 to 1.
        // With 0.2 seconds a frame, one round takes 0.8 seconds.
        for (int frame : {1, 2, 3, 2}) {
            char name[48];
            std::snprintf(name, sizeof name, "login/startFilm_btn_begin%d.png", frame);
            // A picture that fails to load is left out and the round gets shorter by one frame.
            if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(name)) {
                animation->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 360, 130)));
            }
        }
        animation->setDelayPerUnit(0.2f);
        startPicture->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        if (WKButton* start = createFormButton(nullptr, engine::Size(360, 130), this,
                                               engine::selector<engine::ControlSelector>(&WKStartFilmView::beginBtnAction))) {
            start->setZoomOnTouchDown(false);
            start->setAnchorPoint(engine::Point(0.5f, 0.5f));
            // The button is a child of the picture, so its centre is given in the picture's own
            // unscaled size.
            start->setPosition(engine::Point(startPicture->getContentSize().width / 2,
                                             startPicture->getContentSize().height / 2));
            start->setVisible(false);
            // The login may already be there or come later; enableStartBtn changes this state when
            // it does.
            start->setEnabled(WKThirdPartyUtilityManager::sharedInstance()->isSdkLogin());
            startPicture->addChild(start, 1);
            setBeginBtn(start);
        }
    }

    if (engine::ControlButton* toggle = createButton(kAllButton, engine::Size(198, 73))) {
        toggle->setAnchorPoint(engine::Point(1, 0));
        toggle->setScale(minScale);
        // The anchor is the lower right corner, so the button keeps a scaled margin of 10 from the
        // right and bottom edges.
        toggle->setPosition(engine::Point(win.width - 10 * scaleX, 10 * scaleY));
        toggle->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKStartFilmView::allSeverAcc),
            engine::kControlEventTouchUpInside);
        addChild(toggle, 2);
        setAllSeverBtn(toggle);
    }

    float length = 0;
    // The first picture is loaded again as the fourth, so that a pan across the first three ends
    // on a copy of where it began.
    for (int i : {1, 2, 3, 1}) {
        char name[40];
        std::snprintf(name, sizeof name, "login/startFilm_pic_bg%d.jpg", i);
        engine::Sprite* picture = addPicture(this, name, engine::Point(0, 0), maxScale, engine::Point(0, 0), 0);
        if (!picture) continue;
        // Tested before the picture is added, so counts 0, 1 and 2 pass: the first three pictures
        // make up the length and the fourth does not.
        if (getBgImgArray()->count() < 3) {
            // The running sum is cut to a whole number after each picture, not once at the end.
            // With three pictures 1001 wide at scale 1.5 it goes 1501, 3002, 4503, where a single
            // cut would give 4504.
            length = static_cast<float>(static_cast<int>(length + picture->getContentSize().width * maxScale));
        }
        getBgImgArray()->addObject(picture);
    }
    setMoveByLength(static_cast<int>(length));

    // Returns at once when there is no platform login yet; the screen then waits for
    // enableStartBtn(true).
    loadServerList();
    // Only lines the pictures up; the pan itself starts with a call to moveBgImg.
    initBgImgPointX();
    setSwallowsTouches(true);
    return true;
}

// These getters hand out the pointer without passing on ownership: the engine::Ref member keeps
// the reference. A getter gives null until its setter has run, and some widgets may never be made,
// so callers test the result.
engine::Array* WKStartFilmView::getBgImgArray() const { return bgImgArray_.get(); }
void WKStartFilmView::setBgImgArray(engine::Array* pictures) { bgImgArray_ = pictures; }
WKButton* WKStartFilmView::getBeginBtn() const { return beginBtn_.get(); }
void WKStartFilmView::setBeginBtn(WKButton* button) { beginBtn_ = button; }
engine::ControlButton* WKStartFilmView::getAllSeverBtn() const { return allSeverBtn_.get(); }
void WKStartFilmView::setAllSeverBtn(engine::ControlButton* button) { allSeverBtn_ = button; }
engine::Sprite* WKStartFilmView::getAllSeverListBg() const { return allSeverListBg_.get(); }
void WKStartFilmView::setAllSeverListBg(engine::Sprite* frame) { allSeverListBg_ = frame; }
engine::Sprite* WKStartFilmView::getRecentServerBg() const { return recentServerBg_.get(); }
void WKStartFilmView::setRecentServerBg(engine::Sprite* frame) { recentServerBg_ = frame; }
engine::Sprite* WKStartFilmView::getRecommandServerBg() const { return recommandServerBg_.get(); }
void WKStartFilmView::setRecommandServerBg(engine::Sprite* frame) { recommandServerBg_ = frame; }
WKSeverListView* WKStartFilmView::getSeverlistView() const { return severlistView_.get(); }
void WKStartFilmView::setSeverlistView(WKSeverListView* view) { severlistView_ = view; }
engine::TableView* WKStartFilmView::getSeverListTableView() const { return severListTableView_.get(); }
void WKStartFilmView::setSeverListTableView(engine::TableView* table) { severListTableView_ = table; }
engine::Dictionary* WKStartFilmView::getDefaultSever() const { return defaultSever_.get(); }
void WKStartFilmView::setDefaultSever(engine::Dictionary* server) { defaultSever_ = server; }
engine::Array* WKStartFilmView::getAllSeverArray() const { return allSeverArray_.get(); }
void WKStartFilmView::setAllSeverArray(engine::Array* servers) { allSeverArray_ = servers; }
engine::LabelTTF* WKStartFilmView::getWelcomLabel() const { return welcomLabel_.get(); }
void WKStartFilmView::setWelcomLabel(engine::LabelTTF* label) { welcomLabel_ = label; }
WKLabel* WKStartFilmView::getNoticeLabel() const { return noticeLabel_.get(); }
void WKStartFilmView::setNoticeLabel(WKLabel* label) { noticeLabel_ = label; }
WKSeverListCell* WKStartFilmView::getRecentSever1() const { return recentSever1_.get(); }
void WKStartFilmView::setRecentSever1(WKSeverListCell* cell) { recentSever1_ = cell; }
WKSeverListCell* WKStartFilmView::getRecentSever2() const { return recentSever2_.get(); }
void WKStartFilmView::setRecentSever2(WKSeverListCell* cell) { recentSever2_ = cell; }
WKSeverListCell* WKStartFilmView::getRecomandSever() const { return recomandSever_.get(); }
void WKStartFilmView::setRecomandSever(WKSeverListCell* cell) { recomandSever_ = cell; }

// WKThirdPartyUtilityManager calls this with true when the SDK reports a login, which is how the
// list gets loaded if the screen was built earlier. The load does not depend on the button being
// there, and each call with true sends the three requests again.
void WKStartFilmView::enableStartBtn(bool flag)
{
    if (getBeginBtn()) getBeginBtn()->setEnabled(flag);
    if (flag) loadServerList();
}

// A button that was never made counts as disabled.
bool WKStartFilmView::isStartBtnEnabled() const
{
    return getBeginBtn() && getBeginBtn()->isEnabled();
}

// The login test is repeated here because init calls this without making one. The three requests
// are independent of each other, so each carries its own tag for requestDidFinishWithString.
void WKStartFilmView::loadServerList()
{
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    if (!bridge->isSdkLogin()) return;
    engine::String* uid = bridge->getPlayerLoginID();
    const std::string base = kLoginSiteURL;
    const std::string channel = percentEncode(kChannelTag);
    WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
    // The id is percent-encoded so that characters such as "&" stay inside the value. "0" goes out
    // when there is no id object; an empty id is sent as empty.
    client->sendRequest(base + "gslist_jw.php?userid=" + percentEncode(uid ? uid->getCString() : "0") +
                            "&mixflag=" + channel,
                        this, false, kServerListTag);
    client->sendRequest(base + "notice.php?gsid=0&mixflag=" + channel, this, false, kNoticeTag);
    client->sendRequest(base + "activitylist_jw.php", this, false, kActivityTag);
}

// An empty text is a failed request whatever its tag, and is dealt with before the tag is looked
// at. Only the two known network errors bring up a panel; other failures leave the screen as it
// was.
void WKStartFilmView::requestDidFinishWithString(const char* tag, const std::string& text, const char* error)
{
    if (text.empty()) {
        if (error && (std::strstr(error, kUnreachable) || std::strstr(error, kNotFound))) {
            showTroublePanel(kTimeoutConnectionLost);
        }
        return;
    }
    // strcmp needs a real string, so a reply without a tag is dropped here.
    if (!tag) return;
    engine::Dictionary* reply = engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
    if (std::strcmp(tag, kServerListTag) == 0) {
        onServerList(reply);
    } else if (std::strcmp(tag, kActivityTag) == 0) {
        engine::Array* activities = arrayForKey(reply, "activity");
        // No activities means no panel, so a player is not stopped by an empty one.
        if (!activities || activities->count() == 0) return;
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        // The panel gets the whole reply, not just the array that was checked above.
        WKGonggaoPanel* panel = WKGonggaoPanel::create(WKGonggaoPanel::kLayout, reply);
        if (!main || !panel) return;
        panel->setScale(getPanelWinScaleSize());
        // The panel goes into the main scene's top layer, not into this view, so it does not
        // vanish when this view is removed.
        panel->show(main->getTopLayer());
    } else if (std::strcmp(tag, kNoticeTag) == 0) {
        // A reply without a notice gives an empty text, which clears an older one.
        if (getNoticeLabel()) getNoticeLabel()->setString(textOf(reply, "notice"));
    }
}

// Each part of the reply is taken only if it is there, so an incomplete reply keeps the earlier
// default server or list. The array is set before the table and the cells read it, and freshViews
// comes after them because it has the last word on what is visible.
void WKStartFilmView::onServerList(engine::Dictionary* reply)
{
    if (engine::Dictionary* server = dictForKey(reply, "defaultserver")) setDefaultSever(server);
    if (engine::Array* servers = arrayForKey(reply, "allserver")) setAllSeverArray(servers);
    if (getSeverListTableView()) getSeverListTableView()->reloadData();
    loadRecentSever();
    loadRecommandSever();
    freshViews();
    engine::String* name = WKThirdPartyUtilityManager::sharedInstance()->getPlayerLoginName();
    if (name && getWelcomLabel()) {
        char line[256];
        // snprintf stops at 255 bytes and ends the string, so a long name cannot run over the
        // buffer.
        std::snprintf(line, sizeof line, kWelcomeFormat, name->getCString());
        getWelcomLabel()->setString(line);
    }
}

// A null server leaves the cell exactly as it was, old contents included. Callers that reuse cells
// therefore hide them first, as tableCellAtIndex does.
void WKStartFilmView::fillCell(WKSeverListCell* cell, engine::Dictionary* server)
{
    if (!cell || !server) return;
    cell->setVisible(true);
    cell->updateInfo(integerForKey(server, "id"), textOf(server, "url"), textOf(server, "name"),
                     integerForKey(server, "type"), integerForKey(server, "state"), normalOf(server));
}

// An id of 0 in UserDefault stands for an empty slot. The ids are looked up in the current server
// array, so this must run after onServerList has stored it; an id that is not in the list leaves
// its cell unchanged.
void WKStartFilmView::loadRecentSever()
{
    engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
    const int recent1 = defaults->getIntegerForKey(WKSeverListCell::kRecentServerKey1);
    const int recent2 = defaults->getIntegerForKey(WKSeverListCell::kRecentServerKey2);
    if (engine::Sprite* recommended = getRecommandServerBg()) {
        recommended->setAnchorPoint(engine::Point(0.5f, 1));
        // With no recent server the recommended frame hangs from 640 - 200 = 440. With at least
        // one it drops to 640 - 330 = 310, leaving room for the recent frame that hangs from 520.
        recommended->setPosition(engine::Point(480, kDesignTop - (recent1 == 0 && recent2 == 0 ? 200 : 330)));
    }
    if (getRecentServerBg()) getRecentServerBg()->setVisible(recent1 != 0 || recent2 != 0);
    for (engine::Object* object : *getAllSeverArray()) {
        auto* server = dynamic_cast<engine::Dictionary*>(object);
        if (!server) continue;
        const int id = integerForKey(server, "id");
        // Two separate tests, not an else: the same id in both slots fills both cells.
        if (id == recent1) fillCell(getRecentSever1(), server);
        if (id == recent2) fillCell(getRecentSever2(), server);
    }
}

// The first server whose type is 1 wins and the search stops there. If none has it, the cell keeps
// its last state, which at first is hidden.
void WKStartFilmView::loadRecommandSever()
{
    for (engine::Object* object : *getAllSeverArray()) {
        auto* server = dynamic_cast<engine::Dictionary*>(object);
        if (server && integerForKey(server, "type") == 1) {
            fillCell(getRecomandSever(), server);
            return;
        }
    }
}

// Type 0 shows the recommended frame, and the recent one if an id is stored; another type shows
// the full list alone. This overrides the visibility that loadRecentSever sets: with type 1 the
// recent frame is hidden even when ids exist.
void WKStartFilmView::freshViews()
{
    const bool fullList = getServerBtnType() != 0;
    if (getAllSeverListBg()) getAllSeverListBg()->setVisible(fullList);
    if (getRecommandServerBg()) getRecommandServerBg()->setVisible(!fullList);
    if (getRecentServerBg()) {
        engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
        const bool recent = defaults->getIntegerForKey(WKSeverListCell::kRecentServerKey1) != 0 ||
                            defaults->getIntegerForKey(WKSeverListCell::kRecentServerKey2) != 0;
        getRecentServerBg()->setVisible(!fullList && recent);
    }
    // The picture shows where a tap leads, not where the player is: the back picture over the full
    // list, the other one otherwise.
    setToggleBackground(getAllSeverBtn(), fullList ? kBackButton : kAllButton);
}

// Without a platform login there is no list to switch to, so the tap opens the login panel and the
// view type stays as it is.
void WKStartFilmView::allSeverAcc(engine::Object*, unsigned)
{
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    if (!bridge->isSdkLogin()) {
        bridge->showLoginPanel();
        return;
    }
    setServerBtnType(getServerBtnType() == 0 ? 1 : 0);
    freshViews();
}

void WKStartFilmView::beginBtnAction(engine::Object*, unsigned)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", "getServerTime", nullptr,
                                                                 "getServerTime", true);
    WKThirdPartyUtilityManager::sharedInstance()->loginIntoDefaultGameServer();
    // Leaving the parent may drop the last reference to this view while its own method is still
    // running; keep holds it until the return.
    engine::Ref<WKStartFilmView> keep = this;
    removeFromParent();
}

void WKStartFilmView::changeAcc(engine::Object*, unsigned)
{
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    bridge->switchAccount();
    // Uses the login state as it is right after the call. If the player is still logged in, the
    // list is loaded again at once; a login that finishes later comes through the manager's
    // sdkFinishLogging.
    enableStartBtn(bridge->isSdkLogin());
}

void WKStartFilmView::initBgImgPointX()
{
    lineUpPictures(getBgImgArray());
}

void WKStartFilmView::moveBgImg()
{
    // Both length and time grow with the scale, so the pace stays the same: pictures of 3000 in
    // all take 100 at scale 1, and 4500 takes 150 at scale 1.5, which is 30 a second in both
    // cases.
    panPictures(getBgImgArray(), getMoveByLength(), static_cast<float>(getDuration()) * getMaxWinScaleSize(), this,
                engine::selector<engine::CallFuncNSelector>(&WKStartFilmView::moveBgImgFinished));
}

// The pictures go back to their places before the next pass, otherwise it would start from where
// the last one ended. Each pass starts the next, so the pan has no end of its own.
void WKStartFilmView::moveBgImgFinished(engine::Node*)
{
    initBgImgPointX();
    moveBgImg();
}

void WKStartFilmView::scrollViewDidScroll(engine::ScrollView*) {}

void WKStartFilmView::scrollViewDidZoom(engine::ScrollView*) {}

// A row holds two servers, so the row alone does not tell which one was meant; it is only logged.
void WKStartFilmView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    if (cell) engine::log("start screen: row %u touched", cell->getIdx());
}

// As wide as the table. In its height of 300 just under three rows fit, since three need 313.5.
engine::Size WKStartFilmView::cellSizeForTable(engine::TableView*)
{
    return engine::Size(960, 104.5f);
}

unsigned int WKStartFilmView::numberOfCellsInTableView(engine::TableView*)
{
    // Rounds up: 4 servers give 2 rows, 5 give 3, and none give 0.
    return (getAllSeverArray()->count() + 1) / 2;
}

// Servers run left to right, then down: row idx holds 2 * idx and 2 * idx + 1. With 5 servers, row
// 2 shows server 4 on the left, while index 5 is past the end and its cell stays hidden.
engine::TableViewCell* WKStartFilmView::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    // A recycled row already has its background and both cells, so they are built only for a new
    // one.
    engine::TableViewCell* row = table ? table->dequeueCell() : nullptr;
    if (!row) {
        row = engine::TableViewCell::create();
        if (!row) return nullptr;
        addPicture(row, "login/login_server_bg_width.png", engine::Point(480, 0), 1, engine::Point(0.5f, 0));
        makeCell(row, engine::Point(180, 0), kLeftCellTag, this);
        makeCell(row, engine::Point(500, 0), kRightCellTag, this);
    }
    const unsigned count = getAllSeverArray()->count();
    for (int tag : {kLeftCellTag, kRightCellTag}) {
        auto* cell = dynamic_cast<WKSeverListCell*>(row->getChildByTag(tag));
        if (!cell) continue;
        // A recycled cell still shows the server of its earlier row, so it is hidden before the
        // index is checked.
        cell->setVisible(false);
        const unsigned index = 2 * idx + (tag == kRightCellTag ? 1 : 0);
        if (index < count) fillCell(cell, dynamic_cast<engine::Dictionary*>(getAllSeverArray()->objectAtIndex(index)));
    }
    return row;
}
