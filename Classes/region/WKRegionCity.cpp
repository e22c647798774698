// The region map's city slot: its display from the city entry, the tap, token use and the
// opening of the city panel.
#include "region/WKRegionCity.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "region/WKRegionCityPanel.h"
#include "region/WKRegionScene.h"
#include "region/regionRequests.h"
#include "region/regionScreenCalls.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKLabel.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"

#include <cstdio>
#include <string>

namespace {

// Keeps one city slot in step with its entry and turns a tap on it into a request. `init` builds
// the nodes once and `updateInfo` rewrites them from `infoDict_`, so a new entry shows only after
// `updateInfo` runs. A tap asks for the owner's details or, with `tokeType_` set, opens a
// confirmation whose accept action sends the token command. Both routes take their ids from
// `cityParameters` and store the entry in `askedCity_` before sending. `requestDidFinish` then
// sorts replies by tag: details go through `panelDictionary` into the city panel, while a token
// reply ends token mode and is announced.
const char kClickSound[] = "music/anniu.mp3";
const char kCityPicture[] = "ui/ccbResources/newworld/newworld_pic_zhonglicheng.png";
const char kFlagPicture[] = "del/qita/h1image34.png";
const char kFlagPicture2[] = "del/qita/h1image35.png";
const char kArrowPicture[] = "del/qita/arrow3.png";
// The second picture stands on both sides of the third, so the loop runs 1, 2, 3, 2 and returns to
// 1 without a jump. At `kFrameDelay` one round takes 4 x 0.2 = 0.8 seconds.
const char* const kArrowFrames[] = {"del/qita/arrow1.png", "del/qita/arrow2.png", "del/qita/arrow3.png",
                                    "del/qita/arrow2.png"};
const char kProtectedPicture[] = "ui/ccbResources/newworld/newworld_pic_beigongji.png";
const char kAttackFrame[] = "newWorld_pic_gongji.png";
const char kAttackFrame2[] = "newWorld_pic_gongji1.png";
const char kFont[] = "Helvetica-Bold";
const char kPanelLayout[] = "ui/diqu_chengchixinxi";
constexpr float kFrameDelay = 0.2f;
// Lets `updateInfo` find the marker's running loop again and stop it before starting another.
constexpr int kMarkerActionTag = 1;

// The token kinds a tap can spend on another player's city.
struct TokenUse {
    // Compared with the slot's `tokeType_`.
    int kind;
    const char* question;
    // Also the tag by which the reply is recognised, so it must equal the command that `send`
    // passes to `sendTokenCommand`.
    const char* command;
    // Has the parameter list of a control action, because the confirmation calls it through a
    // control selector.
    void (WKRegionCity::*send)(engine::Object*, unsigned);
};

// A tap with a kind not listed here, such as 3, opens no confirmation. A new row also needs its
// own branch in `requestDidFinish`, where the last `else` words every remaining command as a theft
// of coins.
const TokenUse kTokenUses[] = {
    {2, "您确定要使用破坏令吗？", "userDestoryTokenToOtherAreaCity", &WKRegionCity::sendPohuaiTokenCommand},
    {5, "您确定要使用诽谤令吗？", "useSlanderToken", &WKRegionCity::sendFeibangTokenCommand},
    {6, "您确定要使用迟缓令吗？", "useSlowToken", &WKRegionCity::sendChihuanTokenCommand},
    {7, "您确定要使用窃取令吗？", "useStealToken", &WKRegionCity::sendQietingTokenCommand},
};

// The result points into the static table, so it stays valid; null means the kind has no use here.
const TokenUse* tokenUse(int kind)
{
    for (const TokenUse& use : kTokenUses) {
        if (use.kind == kind) return &use;
    }
    return nullptr;
}

bool isTokenCommand(const std::string& tag)
{
    for (const TokenUse& use : kTokenUses) {
        if (tag == use.command) return true;
    }
    return false;
}

// Name colours by hostility 0 to 9; any other value is drawn as 0.
const engine::Color3B kHostilityColours[] = {
    {255, 255, 255}, {185, 185, 185}, {185, 185, 185}, {185, 185, 185}, {255, 255, 255},
    {67, 164, 218},  {56, 200, 103},  {222, 186, 34},  {230, 40, 30},   {219, 88, 172},
};

WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

bool readsTrue(const std::string& text)
{
    // The match is exact: "True" or "2" reads as false.
    return text == "1" || text == "true" || text == "yes";
}

WKLabel* makeLabel(const char* text, float size, const engine::Point& anchor, const engine::Point& position)
{
    WKLabel* label = WKLabel::create(text, kFont, size);
    // On null the callers in `init` leave the label's field unset, which is why `updateInfo` tests
    // each label before using it.
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

engine::Animation* pictureAnimation(const char* const* files, size_t count, const engine::Rect& rect)
{
    engine::Array* frames = engine::Array::create();
    for (size_t i = 0; i < count; ++i) {
        engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(files[i]);
        // A picture that does not load is left out, so the animation gets shorter instead of
        // holding an empty frame.
        if (texture) frames->addObject(engine::SpriteFrame::createWithTexture(texture, rect));
    }
    return engine::Animation::create(frames, kFrameDelay);
}

engine::Sprite* pictureSprite(const char* file)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    // Falls back to a sprite without a picture, so a missing file costs the image but does not
    // stop `init`.
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

WKRegionCity* WKRegionCity::create()
{
    auto* city = new WKRegionCity();
    if (!city->init()) {
        city->release();
        return nullptr;
    }
    city->autorelease();
    return city;
}

WKRegionCity::WKRegionCity() = default;

WKRegionCity::~WKRegionCity()
{
    // Requests hold this slot as their target, so pending ones are cancelled before it goes;
    // otherwise a reply could reach a destroyed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKRegionCity::getClassName() const
{
    return "WKRegionCity";
}

bool WKRegionCity::init()
{
    if (!WKButton::init()) return false;
    setOpacity(0);
    setAnchorPoint(engine::Point(0, 1));
    // Makes a position given to the slot mean its anchor, the top left corner set above.
    ignoreAnchorPointForPosition(false);
    setPreferredSize(engine::Size(74, 51));
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKRegionCity::touchAction),
                                        engine::kControlEventTouchUpInside);
    // Read after the preferred size is set, since every child below is placed from these two
    // values. For 74 x 51 the centre is (37, 25.5).
    const float w = getContentSize().width;
    const float h = getContentSize().height;

    engine::Sprite* picture = pictureSprite(kCityPicture);
    picture->setPosition(engine::Point(w / 2, h / 2));
    addChild(picture, 1);
    setChengshiImage(picture);

    // The black copy is added before the coloured name with the same z order, so the name is drawn
    // over it. With a height of 51 both centres lie at 25.5 - 30 = -4.5, just below the button's
    // edge. The text is a placeholder until `updateInfo` runs.
    if (WKLabel* shadow = makeLabel("魔都", 19, engine::Point(0.5f, 0.5f), engine::Point(w / 2, h / 2 - 30))) {
        shadow->setColor(engine::Color3B(0, 0, 0));
        addChild(shadow, 2);
        setNameLabel1(shadow);
    }
    if (WKLabel* name = makeLabel("魔都", 19, engine::Point(0.5f, 0.5f), engine::Point(w / 2, h / 2 - 30))) {
        addChild(name, 2);
        setNameLabel(name);
    }
    if (WKLabel* shadow = makeLabel("城防值：100", 15, engine::Point(0.5f, 1), engine::Point(w / 2, h / 2 + 30))) {
        shadow->setColor(engine::Color3B(0, 0, 0));
        // Both defence labels stay hidden until `updateInfo` finds a defence value in the entry.
        shadow->setVisible(false);
        addChild(shadow, 2);
        setCityHPLabel1(shadow);
    }
    if (WKLabel* defence = makeLabel("城防值：100", 15, engine::Point(0.5f, 1), engine::Point(w / 2, h / 2 + 30))) {
        defence->setVisible(false);
        addChild(defence, 2);
        setCityHPLabel(defence);
    }

    // The flag, its text and the arrow are made and animated but kept out of the display.
    engine::Sprite* flag = pictureSprite(kFlagPicture);
    flag->setAnchorPoint(engine::Point(1, 0));
    flag->setPosition(engine::Point(w / 2, h / 2));
    // The flag has no parent node, so this field's reference is what keeps it alive after `init`;
    // the same holds for its text and the arrow.
    setFlagImage(flag);
    if (WKLabel* flagText = WKLabel::create("旗", kFont, 12)) {
        flagText->setColor(engine::Color3B(0, 0, 0));
        const engine::Size size = flag->getContentSize();
        flagText->setPosition(engine::Point(size.width / 2 - 4, size.height / 2 + 2));
        setFlagLabel(flagText);
    }
    engine::Sprite* arrow = pictureSprite(kArrowPicture);
    arrow->setAnchorPoint(engine::Point(0.5f, 1));
    arrow->setPosition(engine::Point(w / 2, h));
    setArrowImage(arrow);
    const char* const flagFiles[] = {kFlagPicture, kFlagPicture2};
    // The rectangle is the part cut from each picture, so both flag pictures must have their image
    // within the first 37 x 38.
    setFlagAnimate(pictureAnimation(flagFiles, 2, engine::Rect(0, 0, 37, 38)));
    setArrowAnimate(pictureAnimation(kArrowFrames, 4, engine::Rect(0, 0, 24, 32)));

    engine::Sprite* badge = pictureSprite(kProtectedPicture);
    badge->setAnchorPoint(engine::Point(0.5f, 1));
    badge->setScale(0.8f);
    badge->setPosition(engine::Point(w / 2, h - 10));
    // Shown by `updateInfo` only while the entry's "protectcd" is above zero.
    badge->setVisible(false);
    addChild(badge, 2);
    setprotectedPic(badge);

    // The frame can be missing from the loaded sheets; an empty sprite then stands in, so the
    // calls below have an object to work on.
    engine::Sprite* marker = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(kAttackFrame);
    if (!marker) marker = engine::Sprite::create();
    marker->setPosition(engine::Point(w / 2, h / 2));
    marker->setVisible(false);
    addChild(marker, 2);
    setAutoAttacktPic(marker);

    // Gives the slot an entry to read from the start, before a real city is bound to it.
    setInfoDict(engine::Dictionary::create());
    return true;
}

// --- Properties ---

engine::Sprite* WKRegionCity::getChengshiImage() const { return chengshiImage_; }
// This and the setters below only swap the stored reference. They neither add the new node to the
// slot nor remove the old one from it.
void WKRegionCity::setChengshiImage(engine::Sprite* sprite) { chengshiImage_ = sprite; }
WKLabel* WKRegionCity::getNameLabel() const { return nameLabel_; }
void WKRegionCity::setNameLabel(WKLabel* label) { nameLabel_ = label; }
WKLabel* WKRegionCity::getNameLabel1() const { return nameLabel1_; }
void WKRegionCity::setNameLabel1(WKLabel* label) { nameLabel1_ = label; }
WKLabel* WKRegionCity::getCityHPLabel() const { return cityHPLabel_; }
void WKRegionCity::setCityHPLabel(WKLabel* label) { cityHPLabel_ = label; }
WKLabel* WKRegionCity::getCityHPLabel1() const { return cityHPLabel1_; }
void WKRegionCity::setCityHPLabel1(WKLabel* label) { cityHPLabel1_ = label; }
engine::Sprite* WKRegionCity::getFlagImage() const { return flagImage_; }
void WKRegionCity::setFlagImage(engine::Sprite* sprite) { flagImage_ = sprite; }
WKLabel* WKRegionCity::getFlagLabel() const { return flagLabel_; }
void WKRegionCity::setFlagLabel(WKLabel* label) { flagLabel_ = label; }
engine::Sprite* WKRegionCity::getArrowImage() const { return arrowImage_; }
void WKRegionCity::setArrowImage(engine::Sprite* sprite) { arrowImage_ = sprite; }
engine::Animation* WKRegionCity::getFlagAnimate() const { return flagAnimate_; }
void WKRegionCity::setFlagAnimate(engine::Animation* animation) { flagAnimate_ = animation; }
engine::Animation* WKRegionCity::getArrowAnimate() const { return arrowAnimate_; }
void WKRegionCity::setArrowAnimate(engine::Animation* animation) { arrowAnimate_ = animation; }
engine::Dictionary* WKRegionCity::getInfoDict() const { return infoDict_; }
// Does not redraw the slot; call `updateInfo` afterwards. `askedCity_` keeps its own reference, so
// a pending reply still answers for the earlier city.
void WKRegionCity::setInfoDict(engine::Dictionary* city) { infoDict_ = city; }
// Made when first asked for: the slots of a map are many, and few of them open their panel.
engine::Dictionary* WKRegionCity::getSkinDict() const
{
    // The member is mutable so that this const getter can fill it. After `setSkinDict` with null,
    // the next call builds the standard table again.
    if (!skinDict_) {
        engine::Dictionary* skins = engine::Dictionary::create();
        for (int skin = 0; skin <= 10; ++skin) {
            char key[8];
            std::snprintf(key, sizeof key, "%d", skin);
            skins->setObject(engine::String::createWithFormat("ui/ccbResources/zhuchengpifu/zhucheng_v%d.png", skin), key);
        }
        skinDict_ = skins;
    }
    return skinDict_;
}
void WKRegionCity::setSkinDict(engine::Dictionary* skins) { skinDict_ = skins; }
engine::Sprite* WKRegionCity::getprotectedPic() const { return protectedPic_; }
void WKRegionCity::setprotectedPic(engine::Sprite* sprite) { protectedPic_ = sprite; }
engine::Sprite* WKRegionCity::getAutoAttacktPic() const { return autoAttacktPic_; }
void WKRegionCity::setAutoAttacktPic(engine::Sprite* sprite) { autoAttacktPic_ = sprite; }

// --- Display ---

void WKRegionCity::updateInfo()
{
    engine::Dictionary* city = infoDict_;
    const std::string name = region::textAt(city, "playername");
    if (nameLabel_) nameLabel_->setString(name);
    if (nameLabel1_) nameLabel1_->setString(name);
    if (flagLabel_) flagLabel_->setString(region::textAt(city, "cityflag"));

    int hostility = region::intAt(city, "hostility");
    // Keeps the index inside the ten colours: 12 or -1 is drawn as 0, white. Only the front label
    // is coloured, and the copy behind it stays black.
    if (hostility < 0 || hostility > 9) hostility = 0;
    if (nameLabel_) nameLabel_->setColor(kHostilityColours[hostility]);

    WKPlayerInfo* player = record();
    // Without a player record no city counts as the player's own.
    const bool own = player && player->getPlayerid() == region::intAt(city, "playerid");
    // Stopped on every update, for two reasons: a second update must not stack another endless
    // loop on the first, and a slot that now shows someone else's city must stop moving.
    if (flagImage_) flagImage_->stopAllActions();
    if (arrowImage_) arrowImage_->stopAllActions();
    if (own) {
        if (flagImage_ && flagAnimate_)
            flagImage_->runAction(engine::RepeatForever::create(engine::Animate::create(flagAnimate_)));
        if (arrowImage_ && arrowAnimate_)
            arrowImage_->runAction(engine::RepeatForever::create(engine::Animate::create(arrowAnimate_)));
    }
    if (arrowImage_) arrowImage_->setVisible(own);

    const std::string defence = region::textAt(city, "cityhp");
    // Decided by the text and not the number, so a city whose defence is "0" still shows 城防值:0,
    // while an entry with no text hides both labels.
    const bool showsDefence = !defence.empty();
    char text[64];
    std::snprintf(text, sizeof text, "城防值:%d", region::intAt(city, "cityhp"));
    for (WKLabel* label : {cityHPLabel_.get(), cityHPLabel1_.get()}) {
        if (!label) continue;
        label->setVisible(showsDefence);
        if (showsDefence) label->setString(text);
    }

    if (protectedPic_) protectedPic_->setVisible(region::intAt(city, "protectcd") > 0);

    if (autoAttacktPic_) {
        // Hidden first, so a slot rebound to a city that is not under the player's attack loses
        // the marker of the previous one.
        autoAttacktPic_->setVisible(false);
        if (readsTrue(region::textAt(city, "attackedbyyou"))) {
            autoAttacktPic_->setVisible(true);
            WKResourceManager* resources = WKResourceManager::sharedInstance();
            engine::Array* frames = engine::Array::create();
            for (const char* frame : {kAttackFrame, kAttackFrame2}) {
                if (engine::SpriteFrame* cached = resources->getSpriteFrame(frame)) frames->addObject(cached);
            }
            engine::Action* wave = engine::RepeatForever::create(
                engine::Animate::create(engine::Animation::create(frames, kFrameDelay)));
            wave->setTag(kMarkerActionTag);
            // The earlier loop goes before the new one starts; otherwise two loops would change
            // the same sprite's frame at once.
            autoAttacktPic_->stopActionByTag(kMarkerActionTag);
            autoAttacktPic_->runAction(wave);
        }
    }
}

// --- Tap and requests ---

engine::Dictionary* WKRegionCity::cityParameters() const
{
    int areaId = 0;
    int cityId = 0;
    int scopeId = 0;
    const std::string area = region::textAt(infoDict_, "areaid");
    const std::string cityText = region::textAt(infoDict_, "cityid");
    const std::string scope = region::textAt(infoDict_, "scopeid");
    // It is all or nothing: one unreadable id stops the whole request, so the server is never
    // asked about a city with an id of 0 put in for a bad one.
    if (!region::readPlainInteger(area, &areaId) || !region::readPlainInteger(cityText, &cityId) ||
        !region::readPlainInteger(scope, &scopeId)) {
        engine::log("region city: ids are not plain integers (area \"%s\", city \"%s\", scope \"%s\"); nothing sent",
                    area.c_str(), cityText.c_str(), scope.c_str());
        return nullptr;
    }
    // The ids are written back from the parsed numbers, so the request carries their decimal form
    // and not the entry's raw text. Each call makes a new dictionary, which lets
    // `sendTokenCommand` add its own key.
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(region::decimal(areaId), "areaId");
    parameters->setObject(region::decimal(cityId), "cityId");
    parameters->setObject(region::decimal(scopeId), "scopeId");
    return parameters;
}

void WKRegionCity::touchAction(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // Token mode takes precedence: while a kind is set, a tap never asks for the owner's details,
    // even if the kind has no row in the table.
    if (tokeType_ > 0) {
        if (const TokenUse* use = tokenUse(tokeType_)) {
            // Nothing is sent yet. The accept button calls `use->send` on this slot, and that
            // method sends the command.
            WKAlertPanel* confirm = WKAlertPanel::create(
                use->question, true, this, engine::selector<engine::ControlSelector>(use->send), false);
            if (confirm) confirm->show();
        }
    } else if (engine::Dictionary* parameters = cityParameters()) {
        // Stored before sending, because the slot may show another city by the time the reply
        // arrives.
        askedCity_ = infoDict_;
        region::send(this, "area", "getPlayerInfo", parameters);
    }
    // Reached on every tap, also when the ids were unreadable and nothing was sent.
    if (WKGuideManager* guide = WKGuideManager::sharedInstance()) guide->processNode(this);
}

// Runs when the player accepts, not at the tap, and reads the entry and the token id as they stand
// at that moment. Unreadable ids end it without a request.
void WKRegionCity::sendTokenCommand(const char* command)
{
    engine::Dictionary* parameters = cityParameters();
    if (!parameters) return;
    parameters->setObject(region::decimal(tokenId_), "newTokenId");
    askedCity_ = infoDict_;
    region::send(this, "world", command, parameters);
}

// The parameters are unused; they are there to fit the control selector. The command must match
// its row in `kTokenUses`, or the reply would be dropped as unknown.
void WKRegionCity::sendPohuaiTokenCommand(engine::Object*, unsigned) { sendTokenCommand("userDestoryTokenToOtherAreaCity"); }
void WKRegionCity::sendFeibangTokenCommand(engine::Object*, unsigned) { sendTokenCommand("useSlanderToken"); }
void WKRegionCity::sendChihuanTokenCommand(engine::Object*, unsigned) { sendTokenCommand("useSlowToken"); }
void WKRegionCity::sendQietingTokenCommand(engine::Object*, unsigned) { sendTokenCommand("useStealToken"); }

// --- Replies ---

engine::Dictionary* WKRegionCity::panelDictionary(engine::Dictionary* reply)
{
    // The entry stored at sending comes first; the current one serves only when this slot has not
    // sent anything yet.
    engine::Dictionary* city = askedCity_ ? askedCity_.get() : infoDict_.get();
    // A reply is extended in place, so the caller's dictionary changes too; without one, the panel
    // gets a new dictionary holding only the values set here.
    engine::Dictionary* data = reply ? reply : engine::Dictionary::create();
    const std::string skin = region::textAt(city, "cityskin");
    // Numbers below 1 use picture 0. For example "3" gives zhucheng_v3.png, while "-1" gives
    // zhucheng_v0.png.
    const std::string skinKey = region::intAt(city, "cityskin") >= 1 ? skin : "0";
    data->setObject(engine::String::create(region::textAt(getSkinDict(), skinKey.c_str())), "citySkin_pic");
    data->setObject(city, "cityDict");
    // Read before "isweak" is overwritten below.
    const int weak = region::intAt(data, "isweak");
    const std::string weakText = region::textAt(data, "isweak");
    // The text test also guards the index: "2" reads kWeakBonus[2 - 1], which is "20". Any other
    // value stays as the reply sent it, so a second pass over "10", "20" or "50" changes nothing.
    if (weakText == "1" || weakText == "2" || weakText == "3") {
        static const char* const kWeakBonus[] = {"10", "20", "50"};
        data->setObject(engine::String::create(kWeakBonus[weak - 1]), "isweak");
    }
    WKPlayerInfo* player = record();
    int orders = 0;
    // The count comes from one of two token stores, chosen by whether `getInnewarea` is nonzero;
    // without a player record it stays 0.
    if (player) orders = player->getInnewarea() != 0 ? player->getAtttoken() : player->getToken();
    data->setObject(region::decimal(orders), "saotao_num");
    // Only the presence of the key counts, so a hostility of 0 still gives "1".
    data->setObject(engine::String::create(data->objectForKey("hostility") ? "1" : "0"), "saotao_slider");
    data->setObject(engine::String::create("0"), "saotao_log");
    // Has to come after the two defaults above, as it overrides both. "saotao_log" and
    // "saotao_slider" are therefore never "1" together.
    if (readsTrue(region::textAt(city, "attackedbyyou"))) {
        data->setObject(engine::String::create("1"), "saotao_log");
        data->setObject(engine::String::create("0"), "saotao_slider");
    }
    // Taken from the city entry, replacing an "areaid" the reply may have carried.
    data->setObject(engine::String::create(region::textAt(city, "areaid")), "areaid");
    return data;
}

void WKRegionCity::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        // An empty error text ends the handling silently, and token mode stays on because the code
        // below is not reached.
        if (*error) region::showAlert(error);
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "getPlayerInfo") {
        engine::Dictionary* panelData = panelDictionary(data);
        // If the panel cannot be built, the tap ends here without a message.
        if (WKRegionCityPanel* panel = WKRegionCityPanel::create(kPanelLayout, panelData)) panel->show();
        return;
    }
    // Without this check an unknown tag would fall into the last `else` below and clear the token
    // as if it had been spent.
    if (!isTokenCommand(name)) return;

    // Hold on to this node: showing the new world map may take the region map and its slots away.
    engine::Ref<WKRegionCity> keep(this);
    const int level = region::intAt(data, "tokenlevel");
    // Copied into a local string before the scene changes, and taken from the city the token was
    // sent for.
    const std::string owner = region::textAt(askedCity_ ? askedCity_.get() : infoDict_.get(), "playername");
    // `snprintf` cuts a longer message to fit, so a long owner name cannot overrun the buffer.
    char text[256];
    if (name == "userDestoryTokenToOtherAreaCity") {
        std::snprintf(text, sizeof text, "您使用了%d级破坏令，%s的城防值减少%s点。", level, owner.c_str(),
                      region::textAt(data, "effect").c_str());
    } else if (name == "useSlanderToken") {
        std::snprintf(text, sizeof text, "您使用了%d级诽谤令，%s的威望值减少了%d。", level, owner.c_str(),
                      region::intAt(data, "prestige"));
    } else if (name == "useSlowToken") {
        // The reply's "addcd" is divided by 60000 to give minutes, and the division drops the
        // rest: 1800000 shows as 30, and 90000 as 1.
        std::snprintf(text, sizeof text, "您使用了%d级迟缓令，%s移动CD增加%d分钟", level, owner.c_str(),
                      region::intAt(data, "addcd") / 60000);
    } else {
        std::snprintf(text, sizeof text, "您使用了%d级窃取令，成功从%s偷取了%d银币。", level, owner.c_str(),
                      region::intAt(data, "stealcopper"));
    }
    // The token is spent: no slot offers it again.
    if (auto* scene = dynamic_cast<WKRegionScene*>(getParent())) scene->setUseTokenInfo(0, 0);
    else {
        // Used when the parent is not a region scene: only this slot can be reset from here.
        tokeType_ = 0;
        tokenId_ = 0;
    }
    // Without a current main scene the map change is skipped, but the message below still appears.
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) {
        main->showNewWorld();
        // The new world's areas no longer wait for the spent token either.
        callRegionScreen(regionScreens::kNewWorldClearActionModes);
    }
    // The text was finished before the scene changed, so showing it needs nothing from the slot.
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(text, engine::Color3B(255, 255, 255));
}
