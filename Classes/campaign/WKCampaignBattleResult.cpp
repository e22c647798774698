// The campaign result layer: the outcome read from the result text, the chest rows, the opening
// request and the gains it brings.
#include "campaign/WKCampaignBattleResult.h"

#include "campaign/WKCampaignBattleView.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "core/WKPlayerBattleInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "core/numbers.h"
#include "core/screenScale.h"
#include "core/textHelpers.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/scene/Scale9Sprite.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The constructor adds and the destructor removes this same list, which keeps the two in balance;
// a further pack for this layer belongs here.
const char* const kPacks[] = {"battle/singlebattle/singlebattlePak.plist", "battleAll/battleAllPak.plist",
                              "battle/campaignbattle/campaignPak.plist", "battle/campaignbattle/campaign1Pak.plist"};
// Serves both as the label's text and as the mark of a loss: it is compared with the whole first
// line of the result, so it must match that line character for character.
const char kLost[] = "您在规定时间内没有赢得胜利！";
constexpr float kW = 700;
constexpr float kH = 610;
// Lets thirdBtnCmd find the count label that addChestRow made.
constexpr int kCountTag = 111;

// May answer null, so callers test the sprite before placing it, except where the frame has just
// been looked up.
engine::Sprite* frameSprite(const char* frame)
{
    engine::Sprite* sprite = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame);
    if (sprite) sprite->setScale(1.2f);
    return sprite;
}

// The format must hold exactly one %d. The buffer cuts longer text at 63 bytes; the longest format
// used here, the price question, takes 48 bytes in UTF-8 plus at most 11 for the number, 59 in
// all.
std::string formatted(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A missing field of a short line reads as 0.
int fieldOf(const std::vector<std::string>& fields, size_t index)
{
    return index < fields.size() ? engine::String(fields[index]).intValue() : 0;
}

}  // namespace

WKCampaignBattleResult* WKCampaignBattleResult::create(engine::Object* delegate)
{
    return engine::createAutoreleased<WKCampaignBattleResult>(delegate);
}

WKCampaignBattleResult::WKCampaignBattleResult()
{
    // The packs are added before init runs, because the sprites built there are looked up by frame
    // name.
    for (const char* pack : kPacks) WKResourceManager::sharedInstance()->addSpriteFramesWithFile(pack, nullptr);
}

WKCampaignBattleResult::~WKCampaignBattleResult()
{
    // The opening request names this layer as its target, so it is cancelled before the object
    // goes; a late answer would otherwise call into a destroyed layer.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    for (const char* pack : kPacks) WKResourceManager::sharedInstance()->removeSpriteFramesWithFile(pack);
}

const char* WKCampaignBattleResult::getClassName() const
{
    return "WKCampaignBattleResult";
}

// False for a null delegate and for a delegate of another type; thirdBtnPress uses the answer to
// choose where the price comes from.
bool WKCampaignBattleResult::fromBattleView() const
{
    return dynamic_cast<WKCampaignBattleView*>(delegate_.get()) != nullptr;
}

bool WKCampaignBattleResult::init(engine::Object* delegate)
{
    delegate_ = delegate;
    // The list has to exist before either build method runs, since both may add nodes to it.
    setUis(engine::Array::create());
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), kW, kH)) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2 - 30 * getMinWinScaleSize()));
    if (engine::Sprite* ground = engine::Sprite::create("battle/singlebattle/zhandou_pic_zhandoujieguodi.png")) {
        ground->setAnchorPoint(engine::Point(0, 0));
        ground->setPosition(engine::Point(0, 0));
        addChild(ground);
    }
    // A delegate means the outcome is read from the stored result text; without one the layer
    // shows the chests held in the player's record.
    if (delegate) {
        buildFromResult();
    } else {
        buildForCity();
    }
    // isWin_ is set by the build method just run, so this choice must come after it. A win offers
    // the opening button, and open then adds the way back; a loss offers only the way back.
    if (isWin_) {
        addButton("ui/ccbResources/tongyong/btn_kaiqi.png", engine::Point(0.5f, 0.5f),
                  engine::Point(2 * kW / 3 + 8, kH / 3),
                  engine::selector<engine::ControlSelector>(&WKCampaignBattleResult::open));
    } else {
        addButton("ui/ccbResources/tongyong/btn_fanhui.png", engine::Point(0.5f, 0), engine::Point(kW / 2, kH / 3),
                  engine::selector<engine::ControlSelector>(&WKCampaignBattleResult::back));
    }
    return true;
}

// The button is not put into uis_, so it stays on the layer when requestDidFinish clears that
// list. Null when the button could not be made.
engine::ControlButton* WKCampaignBattleResult::addButton(const char* picture, engine::Point anchor, engine::Point at,
                                                          engine::ControlSelector action)
{
    engine::ControlButton* button = createButton(picture, engine::Size(145, 66));
    if (!button) return nullptr;
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    addChild(button);
    return button;
}

// Reads the text by line position: the first line is the outcome, the second the time used, the
// fourth the rating and chest figures; the third is not read. Shorter texts just leave out the
// parts they lack. Only a first line equal to kLost counts as a loss, so an empty text takes the
// winning branch.
void WKCampaignBattleResult::buildFromResult()
{
    WKCampaignBattleXmlInfo* state = WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo();
    const std::string text = state && state->getCampaignresult() ? state->getCampaignresult()->getString() : "";
    std::vector<std::string> lines;
    split(text.c_str(), "\n", lines);
    const bool lost = !lines.empty() && lines[0] == kLost;
    if (lost) {
        engine::LabelTTF* label = createLabel(engine::Size(kW, 60), 24, engine::TextAlignment::Center);
        label->setAnchorPoint(engine::Point(0.5f, 1));
        label->setPosition(engine::Point(kW / 2, 2 * kH / 3));
        label->setString(kLost);
        addChild(label);
    } else {
        isWin_ = true;
    }
    if (engine::Sprite* banner = frameSprite("zhandou_pic_jieguodi.png")) {
        banner->setAnchorPoint(engine::Point(0.5f, 1));
        banner->setPosition(engine::Point(kW / 2, kH));
        addChild(banner);
    }
    if (engine::Sprite* picture = frameSprite(lost ? "campaign_result_shibai.png" : "campaign_result0.png")) {
        picture->setAnchorPoint(engine::Point(0.5f, 1));
        picture->setPosition(engine::Point(kW / 2, kH - 19));
        addChild(picture);
    }

    if (lines.size() >= 2) {
        std::vector<std::string> pieces;
        // The separator is the full-width colon, so a time written with ASCII colons, such as
        // 12:30, stays in one piece.
        split(lines[1].c_str(), "：", pieces);
        if (pieces.size() >= 2) {
            if (engine::Sprite* row = frameSprite("campaignbattle_pic_huashijian.png")) {
                row->setAnchorPoint(engine::Point(0.5f, 0.5f));
                row->setPosition(engine::Point(kW / 2, 17 * kH / 24 - 10));
                addChild(row);
                // Only the row is listed; its two labels are its children and leave the screen
                // with it.
                uis_->addObject(row);
                const engine::Size t = row->getContentSize();
                engine::LabelTTF* time = createLabel(engine::Size(t.width / 2, t.height), 24, engine::TextAlignment::Left);
                time->setAnchorPoint(engine::Point(0, 0));
                time->setPosition(engine::Point(3 * t.width / 4 + 10, 0));
                time->setString(pieces[1]);
                row->addChild(time);
                engine::LabelTTF* caption =
                    createLabel(engine::Size(2 * t.width / 3, t.height), 24, engine::TextAlignment::Right);
                caption->setAnchorPoint(engine::Point(1, 0));
                caption->setPosition(engine::Point(3 * t.width / 4 + 10, 0));
                caption->setString("共用时间: ");
                row->addChild(caption);
            }
        }
    }

    // Fields are counted from 0. With a fourth line of "a|4|5|2|b|30" and a stored chest number of
    // 1, the rating is 4, the chests 5 - 2 + 1 = 4 and the triple price 30.
    if (lines.size() >= 4) {
        std::vector<std::string> fields;
        split(lines[3].c_str(), "|", fields);
        const int rating = fieldOf(fields, 1);
        // The sum is made in 64 bits and then clamped, because three int values can exceed the
        // range of an int.
        boxNum_ = clampToInt(int64_t(fieldOf(fields, 2)) - fieldOf(fields, 3) + (state ? state->getBxnum() : 0));
        thirdGold_ = fieldOf(fields, 5);
        addChestRow();
        // Ratings run against the picture numbers: 5 gives campaign_result1.png and 1 gives
        // campaign_result5.png. A rating with no such frame adds no grade; the lookup below also
        // guards the sprite that is then used without a test.
        const std::string picture = "campaign_result" + std::to_string(6 - int64_t(rating)) + ".png";
        if (WKResourceManager::sharedInstance()->getSpriteFrame(picture.c_str())) {
            engine::Sprite* grade = frameSprite(picture.c_str());
            grade->setAnchorPoint(engine::Point(0.5f, 1));
            grade->setPosition(engine::Point(kW / 2, kH - 19));
            addChild(grade);
        }
        if (thirdGold_ > 0) addTripleGroup(thirdGold_);
    }
}

// Always a win, so init adds the opening button. The chest row and the triple offer appear
// together, and only when the player's record holds a price above 0.
void WKCampaignBattleResult::buildForCity()
{
    for (const char* frame : {"zhandou_pic_jieguodi.png", "zhandou_pic_shengli.png"}) {
        if (engine::Sprite* sprite = frameSprite(frame)) {
            sprite->setAnchorPoint(engine::Point(0.5f, 1));
            sprite->setPosition(engine::Point(kW / 2, kH));
            addChild(sprite);
        }
    }
    isWin_ = true;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    boxNum_ = player ? player->getBxnum() : 0;
    const int price = player ? player->getBx3gold() : 0;
    if (price > 0) {
        addChestRow();
        addTripleGroup(price);
    }
}

// boxNum_ must be set before this call, as the label takes its text here. Both nodes join uis_ so
// that they disappear once the chests are opened.
void WKCampaignBattleResult::addChestRow()
{
    if (engine::Sprite* chest = frameSprite("j1image262.png")) {
        chest->setAnchorPoint(engine::Point(1, 0.5f));
        chest->setPosition(engine::Point(kW / 2 + 10, kH / 2 + 10));
        addChild(chest);
        uis_->addObject(chest);
    }
    engine::LabelTTF* count = createLabel(engine::Size(100, 30), 20, engine::TextAlignment::Left);
    count->setScale(1.2f);
    count->setAnchorPoint(engine::Point(0, 0.5f));
    count->setPosition(engine::Point(kW / 2 + 15, kH / 2 + 10));
    count->setString(formatted("X %d", boxNum_));
    count->setTag(kCountTag);
    addChild(count);
    uis_->addObject(count);
}

// Adds the gold button and the price below it. The label is made even when the button could not
// be, so later steps test the button on its own.
void WKCampaignBattleResult::addTripleGroup(int price)
{
    engine::ControlButton* button = createButton("ui/ccbResources/tongyong/btn_jinbikaiqi.png", engine::Size(145, 66));
    if (button) {
        if (engine::Scale9Sprite* disabled = engine::Scale9Sprite::create("ui/ccbResources/tongyong/btn_jinbikaiqi2.png")) {
            button->setBackgroundSpriteForState(disabled, engine::kControlStateDisabled);
        }
        button->setEnabled(true);
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setPosition(engine::Point(kW / 3 - 8, kH / 3));
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKCampaignBattleResult::thirdBtnPress),
            engine::kControlEventTouchUpInside);
        addChild(button);
        uis_->addObject(button);
        setthirdBtn(button);
    }
    engine::LabelTTF* label = createLabel(engine::Size(200, 80), 24, engine::TextAlignment::Center);
    label->setColor(engine::Color3B(242, 206, 40));
    label->setAnchorPoint(engine::Point(0.5f, 1));
    label->setPosition(engine::Point(kW / 3 - 8, kH / 3 - 5));
    label->setString(formatted("%d金币", price));
    addChild(label);
    uis_->addObject(label);
    // Below VIP level 9, or without a player record, the button is disabled and the price gives
    // way to a note that the level is too low.
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!player || player->getVip() < 9) {
        if (button) button->setEnabled(false);
        label->setString("VIP等级不足");
        label->setColor(engine::Color3B(244, 204, 119));
    }
}

void WKCampaignBattleResult::thirdBtnPress(engine::Object*, unsigned)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // After a battle the price is the one read from the result text; otherwise it is taken afresh
    // from the player's record, 0 without one.
    const int price = fromBattleView() ? thirdGold_ : (player ? player->getBx3gold() : 0);
    // The triple chest costs gold: it is chosen only once the player has accepted the price.
    if (WKAlertPanel* alert = WKAlertPanel::create(formatted("您确定要花费%d金币获得三倍宝箱吗？", price), this,
                         engine::selector<engine::ControlSelector>(&WKCampaignBattleResult::thirdBtnCmd), nullptr)) alert->show();
}

// Sends nothing itself: it records the choice, which open passes on with its request. Disabling
// the button keeps the choice from being made twice.
void WKCampaignBattleResult::thirdBtnCmd(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/qian.mp3");
    openType_ = 2;
    if (thirdBtn_) thirdBtn_->setEnabled(false);
    // With the label already gone the cast gives null and the step is skipped. Only the shown
    // number is tripled, 4 chests reading "X 12", while boxNum_ keeps its value; the product is
    // made in 64 bits so that it cannot overflow.
    if (auto* count = dynamic_cast<engine::LabelTTF*>(getChildByTag(kCountTag))) {
        count->setString("X " + std::to_string(3 * int64_t(boxNum_)));
    }
}

void WKCampaignBattleResult::open(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/kaibaoxiang.mp3");
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // opened_ lets one press through, so this layer sends a single opening request.
    if (!button || opened_) return;
    opened_ = true;
    button->setEnabled(false);
    button->setVisible(false);
    // The way back is added before the request is sent, so the player can leave without waiting
    // for the answer.
    addButton("ui/ccbResources/tongyong/btn_fanhui.png", engine::Point(0.5f, 0.5f), engine::Point(kW / 2, kH / 3),
              engine::selector<engine::ControlSelector>(&WKCampaignBattleResult::back));
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The mode is fixed at this moment: "2" if the triple price was accepted earlier, else "0". An
    // acceptance after this point no longer changes the request.
    parameters->setObject(engine::String::create(openType_ == 2 ? "2" : "0"), "mode");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "campaign", "openBx", parameters, "openBx", true);
}

void WKCampaignBattleResult::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // An error is shown whatever the tag, and the chest nodes stay as they are.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (!tag || std::string(tag) != "openBx") return;
    // The cast is unchecked, so only nodes may ever be put into uis_. The list is emptied after
    // the loop, not during it, so it does not change while being walked.
    for (engine::Object* object : *uis_) static_cast<engine::Node*>(object)->removeFromParent();
    uis_->removeAllObjects();
    engine::Dictionary* gains = data ? dictForKey(data, "resadddto") : nullptr;
    if (!gains) return;
    std::vector<std::string> lines = {"恭喜您获得："};
    // The order here is the order on screen, and amounts of 0 or less are left out. For copperadd
    // 500 and tfadd 2 the heading is followed by "500银币" and "2突飞令".
    const std::pair<const char*, const char*> amounts[] = {
        {"copperadd", "%d银币"}, {"bowlderadd", "%d玉石"}, {"jungongadd", "%d军功"}, {"tfadd", "%d突飞令"}};
    for (const auto& [key, format] : amounts) {
        const int amount = integerForKey(gains, key);
        if (amount > 0) lines.push_back(formatted(format, amount));
    }
    // 2 * 610 / 3 is cut to 406, so the lines stand at 406, 376, 346 and so on downwards.
    float y = static_cast<float>(static_cast<int>(2 * kH / 3));
    for (const std::string& line : lines) {
        engine::LabelTTF* label = createLabel(engine::Size(kW, 30), 24, engine::TextAlignment::Center);
        label->setAnchorPoint(engine::Point(0.5f, 1));
        label->setPosition(engine::Point(kW / 2, y));
        label->setString(line);
        addChild(label);
        y -= 30;
    }
}

// Without a battle view as delegate only this layer closes. With one, the player figures saved in
// the battle state are copied to the player's record first, and then the whole view is removed.
void WKCampaignBattleResult::back(engine::Object*, unsigned)
{
    auto* view = dynamic_cast<WKCampaignBattleView*>(delegate_.get());
    if (!view) {
        // Removal may drop the last reference while this method is still running; the extra
        // autoreleased one puts off destruction until it has returned.
        retain();
        autorelease();
        removeFromParent();
        return;
    }
    WKCampaignBattleXmlInfo* state = WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo();
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (state && state->getPlayerBattleInfo() && player) {
        WKPlayerBattleInfo* snapshot = state->getPlayerBattleInfo();
        player->setPrestige(snapshot->getPrestige());
        player->setForces(snapshot->getForces());
        player->setJyungong(snapshot->getJyungong());
        player->setTokencd(snapshot->getTokencd());
        player->setToken(snapshot->getToken());
        player->setTokencdflag(snapshot->getTokencdflag());
        player->setExtrazhengzhan(snapshot->getExtrazhengzhan());
        // Comes after the copying, so the main screen draws the new figures.
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateMainUIInfo();
    }
    // Both live to the end of the frame: this handler is still running.
    view->retain();
    view->autorelease();
    retain();
    autorelease();
    view->removeFromParent();
}

engine::ControlButton* WKCampaignBattleResult::getthirdBtn() const { return thirdBtn_; }
void WKCampaignBattleResult::setthirdBtn(engine::ControlButton* button) { thirdBtn_ = button; }
engine::Array* WKCampaignBattleResult::getUis() const { return uis_; }
// Replaces the list only; nodes of the former list stay on the layer.
void WKCampaignBattleResult::setUis(engine::Array* nodes) { uis_ = nodes; }
