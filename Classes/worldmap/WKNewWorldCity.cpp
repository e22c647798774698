// The new-world city node: its pictures by nation and kind, its markers, modes and taps.
#include "worldmap/WKNewWorldCity.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/textHelpers.h"
#include "core/numbers.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "worldmap/WKNewWorldCityInfoView.h"
#include "worldmap/WKNewWorldCityPanel.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/worldMapData.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cstdlib>
#include <vector>

namespace {

// Draws one area's marker and turns taps on it into actions. updateInfo reads the entry held in
// infoDict_ and chooses the background, task, token and siege pictures. setActionInfo is the gate
// for taps: it tests the same entry and leaves the permitted mode in actionTag_, which touchAction
// then switches on to select the city, open its region or ask for confirmation. A confirmed choice
// goes through sendForArea to the server, and requestDidFinish picks the follow-up by the
// command's name. init must have run before updateInfo or setActionInfo, since they use the marker
// sprites without a null check.
const char kFolder[] = "ui/ccbResources/newworld/";

WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

// Null both when there is no main scene and when another scene is showing, since dynamic_cast
// gives null for a different type. setActionInfo uses that as its test for the map being on
// screen.
WKNewWorldScene* newWorldScene()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? dynamic_cast<WKNewWorldScene*>(main->getCurrentScene()) : nullptr;
}

// A picture that cannot be loaded is replaced by an empty sprite, so the caller can add the part
// and later toggle it without testing it. Parts start hidden.
engine::Sprite* filePart(const char* file, engine::Point position)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setPosition(position);
    sprite->setVisible(false);
    return sprite;
}

engine::Sprite* framePart(const char* frame, engine::Point position)
{
    engine::Sprite* sprite = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame);
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setPosition(position);
    sprite->setVisible(false);
    return sprite;
}

// The background by kind (rows: capital, development, trade, normal) and nation (1 to 3, other).
const char* const kBackgrounds[4][4] = {
    {"newworld_pic_weidu.png", "newworld_pic_shudu.png", "newworld_pic_wudu.png", "newworld_pic_zhonglicheng.png"},
    {"newworld_pic_weicheng1.png", "newworld_pic_shucheng.png", "newworld_pic_wucheng.png", "newworld_pic_zhonglicheng1.png"},
    {"newworld_pic_weicheng.png", "newworld_pic_shucheng1.png", "newworld_pic_wucheng1.png", "newworld_pic_zhonglicheng.png"},
    {"newworld_pic_weicheng1.png", "newworld_pic_shucheng.png", "newworld_pic_wucheng.png", "newworld_pic_zhonglicheng.png"},
};

}  // namespace

void WKNewWorldCity::showFrame(engine::Sprite* sprite, const std::string& frameName)
{
    if (!sprite || !isPlainAssetName(frameName)) return;
    engine::SpriteFrame* frame = WKResourceManager::sharedInstance()->getSpriteFrame(frameName.c_str());
    if (!frame) return;
    const engine::Point anchor = sprite->getAnchorPoint();
    sprite->setDisplayFrame(frame);
    sprite->setAnchorPoint(anchor);
}

WKNewWorldCity* WKNewWorldCity::create()
{
    auto* city = new WKNewWorldCity();
    if (!city->init()) {
        city->release();
        return nullptr;
    }
    city->autorelease();
    return city;
}

WKNewWorldCity::WKNewWorldCity() = default;
WKNewWorldCity::~WKNewWorldCity()
{
    // A reply still on its way finds no node to tell.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

// The marker sprites are created and added once here; updateInfo and setActionInfo then change
// just their visibility, frame or animation. typePic_, newcityName_ and arrowAnimate_ are not set
// here and stay null until their setters are used.
bool WKNewWorldCity::init()
{
    if (!WKButton::init()) return false;
    setOpacity(0);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The node takes its own taps: one that did not would be passed over by the hit test and
    // the map under it would get the tap. The scroll view around it still scrolls on a drag.
    setSwallowsTouches(true);
    setZoomOnTouchDown(false);
    setPreferredSize(engine::Size(74, 51));
    setScale(1);
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKNewWorldCity::touchAction),
                                        engine::kControlEventTouchUpInside);
    setInfoDict(engine::Dictionary::create());

    setbgPic(filePart("bg/newworld/newWorld_pic_zijichengshi.png", engine::Point(34, 20)));
    // Children at order 0 are drawn beneath those at order 1, so the own-city, selection and
    // target pictures lie under the name, task, token and siege pictures.
    addChild(bgPic_.get(), 0);
    setSelectedPic(filePart("bg/newworld/newworld_pic_xuanzhong.png", engine::Point(34, 20)));
    addChild(selectedPic_.get(), 0);
    setNamePic(framePart("newWorld_pic_chibi.png", engine::Point(35, 0)));
    namePic_->setScale(1);
    addChild(namePic_.get(), 1);
    setNationTaskPic(framePart("newWorld_pic_fangyu.png", engine::Point(35, 25)));
    addChild(nationTaskPic_.get(), 1);
    setTokenPic(filePart("ui/ccbResources/newworld/newworld_pic_gongjiling.png", engine::Point(0, 40)));
    addChild(tokenPic_.get(), 1);
    setArrowImage(filePart("bg/newworld/newWorld_pic_fujin.png", engine::Point(34, 20)));
    addChild(arrowImage_.get(), 0);
    setBaoweiPic(framePart("newWorld_pic_jingongfangxiang1.png", engine::Point(20, -5)));
    addChild(baoweiPic_.get(), 1);
    return true;
}

const char* WKNewWorldCity::getClassName() const
{
    return "WKNewWorldCity";
}

engine::Dictionary* WKNewWorldCity::getInfoDict() const { return infoDict_; }
void WKNewWorldCity::setInfoDict(engine::Dictionary* entry) { infoDict_ = entry; }
engine::String* WKNewWorldCity::getNewcityName() const { return newcityName_; }
void WKNewWorldCity::setNewcityName(engine::String* name) { newcityName_ = name; }
engine::Sprite* WKNewWorldCity::getbgPic() const { return bgPic_; }
// The sprite setters swap only the held reference. A new sprite is not added to the node, and the
// one it replaces is not removed from it, so a caller who swaps one has to do both.
void WKNewWorldCity::setbgPic(engine::Sprite* sprite) { bgPic_ = sprite; }
engine::Sprite* WKNewWorldCity::getSelectedPic() const { return selectedPic_; }
void WKNewWorldCity::setSelectedPic(engine::Sprite* sprite) { selectedPic_ = sprite; }
engine::Sprite* WKNewWorldCity::getNamePic() const { return namePic_; }
void WKNewWorldCity::setNamePic(engine::Sprite* sprite) { namePic_ = sprite; }
engine::Sprite* WKNewWorldCity::getTypePic() const { return typePic_; }
void WKNewWorldCity::setTypePic(engine::Sprite* sprite) { typePic_ = sprite; }
engine::Sprite* WKNewWorldCity::getNationTaskPic() const { return nationTaskPic_; }
void WKNewWorldCity::setNationTaskPic(engine::Sprite* sprite) { nationTaskPic_ = sprite; }
engine::Sprite* WKNewWorldCity::getBaoweiPic() const { return baoweiPic_; }
void WKNewWorldCity::setBaoweiPic(engine::Sprite* sprite) { baoweiPic_ = sprite; }
engine::Sprite* WKNewWorldCity::getTokenPic() const { return tokenPic_; }
void WKNewWorldCity::setTokenPic(engine::Sprite* sprite) { tokenPic_ = sprite; }
engine::Sprite* WKNewWorldCity::getArrowImage() const { return arrowImage_; }
void WKNewWorldCity::setArrowImage(engine::Sprite* sprite) { arrowImage_ = sprite; }
engine::Animate* WKNewWorldCity::getArrowAnimate() const { return arrowAnimate_; }
void WKNewWorldCity::setArrowAnimate(engine::Animate* animate) { arrowAnimate_ = animate; }

// Read from the entry at each use, so after setInfoDict the next request or region call names the
// new area.
int WKNewWorldCity::areaId() const
{
    return mapInt(infoDict_.get(), "areaid");
}

// Redraws from the entry: the task, token and siege markers are hidden first and shown again only
// if their value is above zero. The selection and target pictures are left alone, as they belong
// to the tap modes.
void WKNewWorldCity::updateInfo()
{
    engine::Dictionary* entry = infoDict_.get();
    const int nation = mapInt(entry, "nation");
    bgPic_->setVisible(mapInt(entry, "isselfarea") == 1);

    // The first match wins: an entry with areatype 10 and kfzone 1 takes row 0, not row 1. With
    // none of the three marks it stays at row 3.
    int kind = 3;
    if (mapInt(entry, "areatype") == 10) kind = 0;
    else if (mapInt(entry, "kfzone") == 1) kind = 1;
    else if (!mapText(entry, "specialgoodname").empty()) kind = 2;
    // Nations 1 to 3 map to columns 0 to 2 and any other value, such as 0 or 4, to column 3, so
    // the index stays inside the table. Nation 2 in row 1 gives newworld_pic_shucheng.png.
    const int column = nation >= 1 && nation <= 3 ? nation - 1 : 3;
    const std::string file = std::string(kFolder) + kBackgrounds[kind][column];
    if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(file))
        setBackgroundSpriteForState(background, engine::kControlStateNormal);

    nationTaskPic_->setVisible(false);
    const int task = mapInt(entry, "nationtasktype");
    if (task > 0) {
        nationTaskPic_->setVisible(true);
        // Whatever the task, the earlier marker animation ends; only attack and defence blink.
        nationTaskPic_->stopActionByTag(kTaskAnimationTag);
        if (task == 1 || task == 2) {
            const char* first = task == 1 ? "newWorld_pic_gongji.png" : "newWorld_pic_fangyu.png";
            const char* second = task == 1 ? "newWorld_pic_gongji1.png" : "newWorld_pic_fangyu1.png";
            // The first picture is set as a still, so the marker can fit the task even if the
            // animation below is not started.
            showFrame(nationTaskPic_.get(), first);
            engine::Array* frames = engine::Array::create();
            for (const char* name : {first, second}) {
                if (engine::SpriteFrame* frame = WKResourceManager::sharedInstance()->getSpriteFrame(name))
                    frames->addObject(frame);
            }
            // Blinking needs both pictures; with one missing from the cache the marker stays
            // still. At 0.2 seconds a frame, a full cycle takes 0.4 seconds.
            if (frames->count() == 2) {
                engine::Action* blink = engine::RepeatForever::create(
                    engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, 0.2f)));
                if (blink) {
                    blink->setTag(kTaskAnimationTag);
                    nationTaskPic_->runAction(blink);
                }
            }
        }
    }

    tokenPic_->setVisible(false);
    const int token = mapInt(entry, "areatoken");
    if (token >= 1) {
        tokenPic_->setVisible(true);
        if (token == 1) showFrame(tokenPic_.get(), "newWorld_pic_gongjiling.png");
        else if (token == 2) showFrame(tokenPic_.get(), "newWorld_pic_fangyuling.png");
    }

    baoweiPic_->setVisible(false);
    // The value becomes part of the frame name: 3 asks for newWorld_pic_jingongfangxiang3.png.
    // Zero or less leaves the marker hidden.
    const int siege = mapInt(entry, "siegeinfo");
    if (siege > 0) {
        baoweiPic_->setVisible(true);
        showFrame(baoweiPic_.get(), formatMapText("newWorld_pic_jingongfangxiang%d.png", siege));
    }
}

// Clears the previous mode, then sets actionTag_ only where the entry meets the mode's condition.
// A city that fails it ends at 0, where a tap selects it as usual. Mode 0 and unknown modes just
// clear. Outside the new world map nothing changes, not even the old mode.
void WKNewWorldCity::setActionInfo(int mode)
{
    WKNewWorldScene* scene = newWorldScene();
    if (!scene) return;
    if (WKNewWorldCityInfoView* strip = scene->getWorldCityView()) strip->setVisible(false);
    if (WKNewWorldCityPanel* panel = scene->getWorldCityPanel()) panel->setVisible(false);
    actionTag_ = 0;
    selectedPic_->setVisible(false);
    arrowImage_->setVisible(false);

    engine::Dictionary* entry = infoDict_.get();
    WKPlayerInfo* player = record();
    switch (mode) {
    case 6:
        actionTag_ = 6;
        {
            engine::Ref<WKNewWorldCity> keep(this);
            scene->selectCity(areaId());
        }
        selectedPic_->setVisible(true);
        arrowImage_->setVisible(false);
        break;
    case 7:
        // A personal token needs a target with at least one player that is not the player's own
        // area. tokenTargetCount rises by one for each call that qualifies and is not reset here,
        // so running the mode twice counts the city twice.
        if (mapInt(entry, "playercount") >= 1 && mapInt(entry, "isselfarea") != 1) {
            actionTag_ = 7;
            arrowImage_->setVisible(true);
            if (player) ++player->tokenTargetCount;
        }
        break;
    case 8:
        if (player && mapInt(entry, "nation") == player->getNation()) {
            actionTag_ = 8;
            arrowImage_->setVisible(true);
        }
        break;
    case 2:
        if (mapText(entry, "transferable") == "1") actionTag_ = 2;
        break;
    case 5:
        if (mapInt(entry, "scancd") == 0) actionTag_ = 5;
        break;
    default: break;
    }
}

// The request method is handed to the alert as a selector and is not called here, so nothing is
// sent if the alert cannot be created.
void WKNewWorldCity::confirm(const char* text, void (WKNewWorldCity::*accept)(engine::Object*, unsigned))
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, true, this, engine::selector<engine::ControlSelector>(accept), false))
        alert->show();
}

void WKNewWorldCity::touchAction(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    // Should selecting a city or opening a region make the scene let go of this node, the
    // reference keeps it alive until the handler is done.
    engine::Ref<WKNewWorldCity> keep(this);
    switch (actionTag_) {
    // Mode 6 has no case of its own in this switch, so while actionTag_ is 6 another tap only
    // plays the sound.
    case 0: setActionInfo(6); break;
    case 7:
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showRegion(areaId(), 1, tokenType_, tokenId_);
        break;
    case 8:
        // Types 1 and 2 lead to a prompt; with any other value the tap does nothing more.
        if (nationTokenType_ == 1)
            confirm("您确定要对该地区使用国家攻击令吗？", &WKNewWorldCity::sendGongjiNationTokenCommand);
        else if (nationTokenType_ == 2)
            confirm("您确定要对该地区使用国家防御令吗？", &WKNewWorldCity::sendFangyuNationTokenCommand);
        break;
    case 2: confirm("您确定要迁移到该地区吗？", &WKNewWorldCity::sendQianyiCommand); break;
    case 5: confirm("您确定要花费5金币获取该地区的情报吗？", &WKNewWorldCity::sendZhenchaCommand); break;
    default: break;
    }
}

void WKNewWorldCity::isSelectSideCity(const char* coordinate)
{
    arrowImage_->setVisible(false);
    std::vector<std::string> parts;
    split(coordinate ? coordinate : "", ",", parts);
    if (parts.size() < 2) return;
    // Read wide and held to an int, as the coordinate texts are written: a neighbour of a cell at
    // the int's end lies past it, never wrapped to the other end.
    const long long x = clampToInt(std::strtoll(parts[0].c_str(), nullptr, 10));
    const long long y = clampToInt(std::strtoll(parts[1].c_str(), nullptr, 10));
    const std::string own = mapText(infoDict_.get(), "coordinate");
    const long long neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& at : neighbours) {
        if (formatMapText("%lld,%lld", at[0], at[1]) == own) {
            arrowImage_->setVisible(false);
            return;
        }
    }
}

// The command is also passed as the request's tag, which is what requestDidFinish compares
// against, so a renamed command must change in both places. A null extraKey leaves the extra pair
// out, and extraValue is then not read.
void WKNewWorldCity::sendForArea(const char* command, const char* extraKey, const char* extraValue)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    // Area ids come from the server's reply: only their number is sent.
    parameters->setObject(engine::String::createWithFormat("%d", areaId()), "areaId");
    if (extraKey) parameters->setObject(engine::String::create(extraValue), extraKey);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", command, parameters, command, true);
}

void WKNewWorldCity::sendGongjiNationTokenCommand(engine::Object*, unsigned)
{
    // The id "1" here and "2" for defence match the values of nationTokenType_ that touchAction
    // tests.
    sendForArea("useNewAreaNationToken", "nationTokenId", "1");
}

void WKNewWorldCity::sendFangyuNationTokenCommand(engine::Object*, unsigned)
{
    sendForArea("useNewAreaNationToken", "nationTokenId", "2");
}

void WKNewWorldCity::sendQianyiCommand(engine::Object*, unsigned)
{
    sendForArea("transferInNewArea", nullptr, nullptr);
}

void WKNewWorldCity::sendZhenchaCommand(engine::Object*, unsigned)
{
    sendForArea("scanNewAreaCityHp", nullptr, nullptr);
}

// Any non-null error ends the handling: a text is shown, an empty one fails silently. The reply's
// data is not read; the results reach the screen through the scene calls below.
void WKNewWorldCity::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    if (error) {
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    // A null tag becomes an empty string, which matches no command.
    const std::string name = tag ? tag : "";
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    // Should showing the map again drop this node, the reference keeps nationTokenType_ readable
    // for the message that follows.
    engine::Ref<WKNewWorldCity> keep(this);
    if (name == "useNewAreaNationToken") {
        // The token is spent: every node leaves the nation-token mode so it is not offered again.
        if (WKNewWorldScene* scene = newWorldScene()) scene->clearActionModes();
        if (main) main->showNewWorld();
        const char* text = nationTokenType_ == 1 ? "成功使用了攻击令！" : (nationTokenType_ == 2 ? "成功使用了防御令！" : nullptr);
        if (text) WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(text, engine::Color3B(255, 255, 255));
    } else if (name == "transferInNewArea") {
        if (main) main->showNewWorld();
    } else if (name == "scanNewAreaCityHp") {
        if (main) main->showRegion(areaId(), 1, 0, 0);
    }
}
