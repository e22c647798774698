// The training ground: laying out the nine positions, reloading them from the page data and the
// chosen general, and the actions the page sends for the grid.
#include "generals/WKUpgradeTrainView.h"

#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKPanelPage.h"
#include "framework/plainNames.h"
#include "generals/WKGroupItemList.h"
#include "generals/WKTrainViewItem.h"
#include "framework/plainIds.h"
#include "framework/WKDetailPanel.h"
#include "tutorial/WKGuideManager.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Animation.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"

#include <climits>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kLockedPicture = "ui/ccbResources/wujiangmokuai/wujiang_pic_weijiesuo.png";
constexpr const char* kUnlockedPicture = "ui/ccbResources/wujiangmokuai/wujiang_pic_yijiesuo.png";
constexpr const char* kQuestionPicture = "ui/ccbResources/wujiangmokuai/wujiang_pic_wenhao.png";
constexpr const char* kLockPicture = "ui/ccbResources/wujiangmokuai/wujiang_pic_suo.png";
constexpr const char* kLevelPicture = "ui/ccbResources/wujiangmokuai/wujiang_pic_pos%d.png";
constexpr const char* kHighlightPicture = "ui/ccbResources/wujiangmokuai/wujiang_pic_xunlianxuanzhong%d.png";
constexpr const char* kPortraitFolder = "wujiang/";
constexpr const char* kUpgradeLayout = "ui/wujiangxunlian_daochang";
constexpr int kGeneralListTag = 99;
constexpr int kBuyScheme = 21;
// Seconds for each picture, so the three highlight pictures make a cycle of 0.9 seconds.
constexpr float kHighlightDelay = 0.3f;

engine::TextureCache* textures() { return engine::TextureCache::sharedTextureCache(); }

// A missing dictionary or value reads as empty text, so a result of entryAt can be passed on
// unchecked.
std::string textOf(engine::Dictionary* dictionary, const char* key)
{
    engine::String* value = dictionary ? dictionary->valueForKey(key) : nullptr;
    return value ? value->getString() : std::string();
}

// A missing dictionary or value reads as 0, which callers treat as level 0 or as an id that fits
// no position.
int intOf(engine::Dictionary* dictionary, const char* key)
{
    engine::String* value = dictionary ? dictionary->valueForKey(key) : nullptr;
    return value ? value->intValue() : 0;
}

// The range is checked while the index is still signed: a position id of 0 arrives as -1, which
// would become a huge number after the cast. An element that is not a dictionary also gives null.
engine::Dictionary* entryAt(engine::Array* entries, int index)
{
    if (!entries || index < 0 || index >= static_cast<int>(entries->count())) return nullptr;
    return dynamic_cast<engine::Dictionary*>(entries->objectAtIndex(static_cast<unsigned>(index)));
}

// Shows the whole picture on the sprite; a missing picture leaves the sprite as it was.
void showPicture(engine::Sprite* sprite, const std::string& picture)
{
    if (!sprite) return;
    engine::Texture2D* texture = textures()->addImage(picture);
    if (!texture) {
        engine::log("training ground: picture missing (%s)", picture.c_str());
        return;
    }
    // Texture and rectangle change together, as the old rectangle would crop or overrun a picture
    // of another size.
    const engine::Size size = texture->getContentSize();
    sprite->setTexture(texture);
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

// The portrait frame back at its place on the tile, shown with its portrait.
void restoreFrame(WKTrainViewItem* tile)
{
    // Undoes the hiding that fullReload applies to positions beyond the next one for sale.
    engine::Sprite* frame = tile->getGeneralTitleBg();
    if (!frame) return;
    const engine::Size size = tile->getContentSize();
    const engine::Size picture = frame->getContentSize();
    frame->setPosition(engine::Point(size.width - picture.width / 2 - 30, size.height - picture.height / 2 + 7));
    frame->setVisible(true);
    if (engine::Sprite* portrait = tile->getGeneralTitle()) portrait->setVisible(true);
}

// The training effect the next level of a position gives.
const char* nextEffect(int level)
{
    // The argument is the level being moved to, so upgrading from level 2 passes 3 and gives 250.
    // Levels outside 1 to 5 give 100.
    switch (level) {
    case 1: return "150";
    case 2: return "200";
    case 3: return "250";
    case 4: return "300";
    case 5: return "400";
    default: return "100";
    }
}

// The pattern must take exactly one integer; the callers pass constants of this file, not text
// from a reply.
std::string formatted(const char* pattern, int value)
{
    engine::String* text = engine::String::createWithFormat(pattern, value);
    return text ? text->getString() : std::string();
}

}  // namespace

WKUpgradeTrainView* WKUpgradeTrainView::create()
{
    return engine::createAutoreleased<WKUpgradeTrainView>();
}

WKUpgradeTrainView::WKUpgradeTrainView() = default;

WKUpgradeTrainView::~WKUpgradeTrainView()
{
    // Requests name this object as their target, so a late reply must not reach it once it is
    // destroyed.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

bool WKUpgradeTrainView::init()
{
    if (!WKControl::init()) return false;
    // The tiles are built once, here. Reloads restyle the same tiles, which keeps their indexes
    // stable.
    initUI();
    return true;
}

const char* WKUpgradeTrainView::getClassName() const
{
    return "WKUpgradeTrainView";
}

engine::Array* WKUpgradeTrainView::getItemArr() const { return ItemArr_; }
void WKUpgradeTrainView::setItemArr(engine::Array* tiles) { ItemArr_ = tiles; }
engine::Array* WKUpgradeTrainView::getItems() const { return Items_; }
void WKUpgradeTrainView::setItems(engine::Array* entries) { Items_ = entries; }
WKTrainViewItem* WKUpgradeTrainView::getSelectItem() const { return SelectItem_; }
void WKUpgradeTrainView::setSelectItem(WKTrainViewItem* tile) { SelectItem_ = tile; }
WKTrainViewItem* WKUpgradeTrainView::getUpgradeItem() const { return UpgradeItem_; }
void WKUpgradeTrainView::setUpgradeItem(WKTrainViewItem* tile) { UpgradeItem_ = tile; }
engine::Dictionary* WKUpgradeTrainView::getGeneralDic() const { return GeneralDic_; }
void WKUpgradeTrainView::setGeneralDic(engine::Dictionary* general) { GeneralDic_ = general; }
engine::String* WKUpgradeTrainView::getGoldGuide() const { return GoldGuide_; }
void WKUpgradeTrainView::setGoldGuide(engine::String* guide) { GoldGuide_ = guide; }
WKDetailPanel* WKUpgradeTrainView::getPosPanel() const { return PosPanel_; }
void WKUpgradeTrainView::setPosPanel(WKDetailPanel* panel) { PosPanel_ = panel; }

// Tiles are counted row by row from the top left. An index outside the array gives null, so loops
// up to kTileCount need no more than a null check.
WKTrainViewItem* WKUpgradeTrainView::tileAt(int index) const
{
    if (!ItemArr_ || index < 0 || index >= static_cast<int>(ItemArr_->count())) return nullptr;
    return dynamic_cast<WKTrainViewItem*>(ItemArr_->objectAtIndex(static_cast<unsigned>(index)));
}

// The list is a sibling found by tag under the same parent, so there is none while the grid has no
// parent.
WKGroupItemList* WKUpgradeTrainView::generalList() const
{
    engine::Node* parent = getParent();
    return parent ? dynamic_cast<WKGroupItemList*>(parent->getChildByTag(kGeneralListTag)) : nullptr;
}

// --- Building ---

void WKUpgradeTrainView::initUI()
{
    engine::Texture2D* locked = textures()->addImage(kLockedPicture);
    if (!locked) engine::log("training ground: picture missing (%s)", kLockedPicture);
    // Without the picture the size is 0 and the tiles are still made, but they stand only a few
    // units apart.
    const engine::Size size = locked ? locked->getContentSize() : engine::Size();
    const float width = size.width;
    const float height = size.height;
    engine::Array* tiles = engine::Array::create();
    const auto click = engine::selector<engine::CallFuncSelector>(&WKUpgradeTrainView::itemClick);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            WKTrainViewItem* tile = WKTrainViewItem::_trainViewItem(locked, this, click);
            if (!tile) continue;
            tile->initUI();
            // Heights grow upwards, so 2 - i puts row 0 at the top. With a picture of 100 by 120,
            // index 5 (i 1, j 2) lands at x 50 + 208 + 12 = 270 and y 60 + 142 + 4 = 206.
            tile->setPosition(
                engine::Point(width / 2 + (width + 4) * j + 12, height / 2 + (height + 22) * (2 - i) + 4));
            // The array serves lookups by index and the child list serves drawing; both refer to
            // the same tile.
            tiles->addObject(tile);
            addChild(tile, 0);
        }
    }
    ItemArr_ = tiles;
    // hitTest measures against this size to tell a touch on the grid from one beside it.
    setContentSize(engine::Size(3 * width + 10, 3 * height + 10));
}

// --- Reloads ---

void WKUpgradeTrainView::reloadData(engine::Dictionary* data)
{
    if (!data) return;
    // Held because a reload replaces the dictionaries stored in the grid, and this may be one of
    // them.
    engine::Ref<engine::Dictionary> keep(data);
    // The key alone decides: data with "state" restyles the whole grid, and data without it is
    // taken as the row of a general looking for a position.
    if (data->objectForKey("state")) {
        fullReload(data);
    } else {
        highlightReload(data);
    }
}

// Called before a new frame is shown, so the earlier selection does not stay lit beside it.
void WKUpgradeTrainView::hideSelectFrames()
{
    for (int i = 0; i < kTileCount; ++i) {
        WKTrainViewItem* tile = tileAt(i);
        if (tile && tile->getSelectFrame()) tile->getSelectFrame()->setVisible(false);
    }
}

// Works in three passes whose order matters. Unlocked tiles are reset to empty, then locked ones
// are dressed with the first of them for sale, and last the generals in training are drawn over
// the question marks of the first pass.
void WKUpgradeTrainView::fullReload(engine::Dictionary* data)
{
    hideSelectFrames();
    // While this flag is set, getChildByIndex gives no tile and only notes the index asked for.
    setWaitingForData(false);
    // A reply without this text keeps the earlier one, which itemClick later copies into the row
    // of the selected general.
    if (auto* guide = dynamic_cast<engine::String*>(data->objectForKey("goldguide"))) GoldGuide_ = guide;

    setDictValue(data);
    Items_ = arrayForKey(data, "trainpos");
    UnlockCount_ = intOf(data, "maxnum");
    BuyPosCost_ = intOf(data, "cost");
    TuFeiCDMark_ = intOf(data, "cd");
    CDFlag_ = intOf(data, "cdflag");
    TuFeiNum_ = intOf(data, "tfnum");
    // The number of unlocked positions is also the index of the first locked one: 4 unlocked gives
    // entry 4, the fifth. With 9 unlocked nothing is left to buy and this is null.
    engine::Dictionary* nextEntry = UnlockCount_ <= 8 ? entryAt(Items_, UnlockCount_) : nullptr;

    // Bounded by the tiles as well, since the count comes from the page data and may be larger.
    for (int j = 0; j < UnlockCount_ && j < kTileCount; ++j) {
        WKTrainViewItem* tile = tileAt(j);
        if (!tile) continue;
        WKButton* button = tile->getUpgradeBtn();
        // After a purchase the newest position still looks like the tile for sale, with its button
        // hidden and a lock and price showing. If the count has just become 5, that is index 4,
        // and this step gives it the look of an unlocked tile.
        if (RequestMark_ == 3 && j == UnlockCount_ - 1) {
            if (button) button->setVisible(true);
            restoreFrame(tile);
            showPicture(tile->getGeneralTitle(), kQuestionPicture);
            tile->removeChildByTag(WKTrainViewItem::kPriceTag);
        }
        showPicture(tile, kUnlockedPicture);
        tile->setUnlock(1);
        tile->setVipConfine(false);
        if (button) button->setEnabled(true);
        showPicture(tile->getGeneralTitle(), kQuestionPicture);
        if (tile->getShift()) tile->getShift()->setVisible(false);
        // Cleared here and set again in the last pass, so a general who has left training does not
        // stay on the tile.
        tile->setGeneralInfo(nullptr);

        engine::Dictionary* entry = entryAt(Items_, j);
        const int level = intOf(entry, "trainposlevel");
        // Without an entry the id becomes 0, and sendUpgrade then finds no position and stops.
        tile->setTrainPosId(intOf(entry, "trainposid"));
        engine::log("trainposLevel : %d", level);
        if (button) {
            const std::string picture = formatted(kLevelPicture, level);
            // Each state gets a background of its own, because one node cannot have several
            // parents. The disabled state is included since a position at the top level keeps its
            // button visible but disabled.
            for (engine::ControlState state :
                 {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled}) {
                if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(picture))
                    button->setBackgroundSpriteForState(background, state);
            }
            // Takes back the enabling above, as there is no further level to buy.
            if (level == kTopLevel) button->setEnabled(false);
        }
    }

    // Starts at the first locked tile, and a negative count is taken as 0. With 4 unlocked it
    // begins at index 4.
    for (int k = UnlockCount_ < 0 ? 0 : UnlockCount_; k < kTileCount; ++k) {
        WKTrainViewItem* tile = tileAt(k);
        if (!tile) continue;
        if (tile->getUpgradeBtn()) tile->getUpgradeBtn()->setVisible(false);
        // One locked position at most is for sale; the tiles after it lose their portrait and
        // frame until their turn comes.
        if (k != UnlockCount_) {
            tile->setVipConfine(false);
            if (tile->getGeneralTitle()) tile->getGeneralTitle()->setVisible(false);
            if (tile->getGeneralTitleBg()) tile->getGeneralTitleBg()->setVisible(false);
            continue;
        }
        // An earlier reload may have hidden the frame while this tile was still further from being
        // for sale.
        restoreFrame(tile);
        showPicture(tile->getGeneralTitle(), kLockPicture);
        tile->setMarkId(UnlockCount_);
        tile->setUnlock(0);
        // The label of the previous reload goes first, or the prices would pile up on the tile.
        tile->removeChildByTag(WKTrainViewItem::kPriceTag);
        const engine::Size size = tile->getContentSize();
        engine::LabelTTF* price = engine::LabelTTF::create(formatted("%d金币解锁", BuyPosCost_), "Helvetica", 16);
        if (!price) continue;
        price->setColor(engine::Color3B(244, 204, 119));
        price->setAnchorPoint(engine::Point(0.5f, 0.5f));
        price->setHorizontalAlignment(engine::TextAlignment::Center);
        price->setVerticalAlignment(engine::VerticalTextAlignment::Center);
        price->setPosition(engine::Point(size.width / 2, 13));
        tile->addChild(price, 0, WKTrainViewItem::kPriceTag);
        // Set afresh by every reload: a position no longer VIP-limited may be bought.
        tile->setVipConfine(false);
        // The presence of the key sets the limit, whatever its value, and a touch then brings the
        // VIP notice instead of a purchase. A nextvip of 4 puts 3 into the text that replaces the
        // price.
        if (nextEntry && nextEntry->objectForKey("nextvip")) {
            tile->setVipConfine(true);
            // The level below the one that unlocks; the lowest integer has none below it.
            const int nextVip = intOf(nextEntry, "nextvip");
            price->setString(formatted("VIP%d以上可解锁", nextVip > INT_MIN ? nextVip - 1 : nextVip));
        }
    }

    engine::Array* generals = arrayForKey(data, "general");
    const unsigned count = generals ? generals->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(generals->objectAtIndex(i));
        if (!row) continue;
        engine::log("flag : %s", textOf(row, "pic").c_str());
        // Generals not in training have no tile to be drawn on.
        if (intOf(row, "trainflag") != 1) continue;
        const int position = intOf(row, "trainposid");
        // Position ids count from 1 and tiles from 0, so id 5 belongs to tile 4.
        WKTrainViewItem* tile = position >= 1 && position <= kTileCount ? tileAt(position - 1) : nullptr;
        if (!tile) {
            engine::log("training ground: general outside the positions (%d)", position);
            continue;
        }
        // The tile refers to the row itself and not to a copy, so what itemClick writes into it
        // also changes the row in the page data.
        tile->setGeneralInfo(row);
        tile->setIsTrainingId(position);
        engine::String* pic = WKPlayerInfo::chgInitializeGeneralPic(textOf(row, "pic").c_str());
        const std::string name = pic ? pic->getString() : std::string();
        // The name comes from the reply: any other than a plain name shows the question mark.
        if (!isPlainName(name)) {
            engine::log("training ground: not a plain picture name (%s)", name.c_str());
            showPicture(tile->getGeneralTitle(), kQuestionPicture);
            // The rebirth mark does not depend on the portrait, so it is set before this row is
            // left.
            if (tile->getShift()) tile->getShift()->setVisible(intOf(row, "generallevel") >= intOf(row, "shiftlv"));
            continue;
        }
        const std::string picture = std::string(kPortraitFolder) + name + ".png";
        engine::Texture2D* texture = textures()->addImage(picture);
        engine::Sprite* portrait = tile->getGeneralTitle();
        if (texture && portrait) {
            const engine::Size picSize = texture->getContentSize();
            portrait->setTexture(texture);
            // Two units shorter than the picture, which leaves a thin strip at one edge undrawn.
            portrait->setTextureRect(engine::Rect(0, 0, picSize.width, picSize.height - 2));
            // Brings portraits of any size to a width of 64: a picture 128 wide is scaled by 0.5.
            // A width of 0 is passed over, as it cannot be divided by.
            if (picSize.width > 0) portrait->setScale(64 / picSize.width);
        } else {
            engine::log("training ground: portrait missing (%s)", picture.c_str());
        }
        // Shown from the rebirth level on: with shiftlv 40, level 40 shows the mark and level 39
        // does not.
        if (tile->getShift()) tile->getShift()->setVisible(intOf(row, "generallevel") >= intOf(row, "shiftlv"));
    }
}

// Offers the unlocked positions to the general in this row. The row stays in GeneralDic_, where
// the tile's ccTouchEnded finds the id for the train request.
void WKUpgradeTrainView::highlightReload(engine::Dictionary* data)
{
    hideSelectFrames();
    setWaitingForData(false);
    if (auto* guide = dynamic_cast<engine::String*>(data->objectForKey("goldguide"))) GoldGuide_ = guide;

    engine::String* idText = data->valueForKey("generalid");
    const int id = idText ? idText->intValue() : 0;
    // Without a usable id the highlights and the general kept earlier stay as they are, though the
    // selection frames are already hidden.
    if (id < 1) return;
    MarkTrainerId_ = id;

    for (int i = 0; i < kTileCount; ++i) {
        WKTrainViewItem* tile = tileAt(i);
        if (!tile || tile->getUnlock() != 1) continue;
        engine::Sprite* frame = tile->getGeneralTitleBg();
        if (!frame) continue;
        // Choosing a second general comes here with the first glow still in place, so that one is
        // removed before another is added.
        frame->removeChildByTag(WKTrainViewItem::kHighlightTag);
        // While this is 1, a touch on the tile places the chosen general instead of selecting the
        // one training there.
        tile->setIsHighLight(1);
        engine::Array* frames = engine::Array::create();
        for (int n = 1; n <= 3; ++n) {
            engine::Texture2D* texture = textures()->addImage(formatted(kHighlightPicture, n));
            if (!texture) continue;
            const engine::Size size = texture->getContentSize();
            frames->addObject(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height)));
        }
        engine::Sprite* glow = engine::Sprite::create();
        if (!glow) continue;
        glow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Glow and portrait are both children of the frame, so the portrait's position can be used
        // as it is.
        if (tile->getGeneralTitle()) glow->setPosition(tile->getGeneralTitle()->getPosition());
        // A missing picture merely shortens the cycle; with none loaded the glow is added without
        // an action.
        if (frames->count() > 0) {
            engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, kHighlightDelay);
            glow->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        }
        frame->addChild(glow, 1, WKTrainViewItem::kHighlightTag);
        // The position where this general already trains gets the selection frame in place of the
        // glow. It remains highlighted, and sendRequest drops a placement that would change
        // nothing.
        if (intOf(tile->getGeneralInfo(), "generalid") == id && tile->getGeneralInfo()) {
            glow->setVisible(false);
            if (tile->getSelectFrame()) tile->getSelectFrame()->setVisible(true);
        }
    }
    GeneralDic_ = data;
}

// --- Actions ---

void WKUpgradeTrainView::itemClick()
{
    engine::Ref<WKUpgradeTrainView> keep(this);
    // The tile stored this itself when the touch began. It is held because the event sent below
    // may reload the page.
    engine::Ref<WKTrainViewItem> tile(SelectItem_);
    engine::Dictionary* general = tile ? tile->getGeneralInfo() : nullptr;
    // A highlighted tile is a target for placement, which its own ccTouchEnded handles after this
    // returns.
    if (general && tile->getIsHighLight() != 1) {
        engine::Ref<engine::Dictionary> keepGeneral(general);
        // The values that belong to the whole page are copied into the row, because the row
        // becomes this control's data just below.
        if (GoldGuide_) general->setObject(GoldGuide_, "goldguide");
        general->setObject(engine::String::createWithFormat("%d", TuFeiCDMark_), "cd");
        general->setObject(engine::String::createWithFormat("%d", CDFlag_), "cdflag");
        general->setObject(engine::String::createWithFormat("%d", TuFeiNum_), "tfnum");
        setDictValue(general);
        // sendBuyTrainPos leaves its command and question on the control, so they are overwritten
        // before this event goes out; otherwise selecting a general could carry the purchase
        // along.
        setCommandModule("");
        setCommandSubmodule("");
        setGoldAlertText("");
        sendActionsForControlEvents(engine::kControlEventValueChanged);
        if (WKGroupItemList* list = generalList()) list->selectGeneral(intOf(general, "generalid"), false);
        hideSelectFrames();
        if (tile->getSelectFrame()) tile->getSelectFrame()->setVisible(true);
    }
    // Runs for highlighted and empty tiles too, so a tutorial step waiting for the touch can move
    // on.
    WKGuideManager::sharedInstance()->processNode(tile);
}

void WKUpgradeTrainView::sendBuyTrainPos()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // Marks the awaited reply as that of a purchase; fullReload looks for this 3 to redress the
    // newly unlocked tile.
    RequestMark_ = 3;
    // The position bought is the next one, not the one of the last train request.
    engine::Dictionary* posts = engine::Dictionary::create();
    engine::Dictionary* next = entryAt(Items_, UnlockCount_);
    // The id in the entry has priority. If the entry is missing or its id is not positive, the ids
    // are taken to count from 1, so 4 unlocked positions give 5.
    const int position = next && intOf(next, "trainposid") > 0 ? intOf(next, "trainposid") : UnlockCount_ + 1;
    posts->setObject(engine::String::createWithFormat("%d", position), "trainPosId");
    setOtherPosts(posts);
    setCommandModule("general");
    setCommandSubmodule("buyTrainPosition");
    setFloatingMessageScheme(kBuyScheme);
    setGoldAlertText(formatted("确定要花%d金币购买吗？", BuyPosCost_));
    // Sent last, since posts, command, message scheme and question all have to be on the control
    // by then.
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

void WKUpgradeTrainView::sendRequest(engine::String* generalId, int trainPosId)
{
    if (!generalId) return;
    engine::Dictionary* entry = entryAt(Items_, trainPosId - 1);
    // The general already trains at this position, so nothing is sent. Position 3 is compared with
    // entry 2.
    if (entry && intOf(entry, "traingeneralid") == generalId->intValue()) return;

    // The text returned by the check is what gets posted. A null result ends the call before any
    // state of the grid has changed.
    engine::String* plainId = plainIdText(generalId, "general id");
    if (!plainId) return;
    engine::Ref<WKUpgradeTrainView> keep(this);
    // Replaces a possible 3, so the next reload does not treat the last unlocked tile as newly
    // bought.
    RequestMark_ = 1;
    engine::Dictionary* posts = engine::Dictionary::create();
    posts->setObject(plainId, "generalId");
    posts->setObject(engine::String::createWithFormat("%d", trainPosId), "trainPosId");
    setOtherPosts(posts);
    setFloatingMessageScheme(0);
    setCommandModule("general");
    setCommandSubmodule("trainGeneral");
    setGoldAlertText("");
    // Tutorial lookups on the general list wait for the reload that the reply brings.
    if (WKGroupItemList* list = generalList()) list->setWaitingForData(true);
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    // Overwritten once the event is out, so a later event of this control does not repeat the
    // train command.
    setCommandModule("");
    setCommandSubmodule("");
}

void WKUpgradeTrainView::sendUpgrade(int trainPosId)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    engine::Dictionary* entry = entryAt(Items_, trainPosId - 1);
    if (!entry) {
        engine::log("training ground: no such position (%d)", trainPosId);
        return;
    }
    engine::Ref<engine::Dictionary> keepEntry(entry);
    // Derived from the stored level each time, so opening the panel twice without upgrading still
    // shows the same next level.
    const int next = intOf(entry, "trainposlevel") + 1;
    entry->setObject(engine::String::createWithFormat("%d", next), "next_trainposlevel");
    entry->setObject(engine::String::create(nextEffect(next)), "next_traineffect");
    // Built at the first upgrade and then reused with another row. A panel that did not load is
    // not stored, so the next tap tries again.
    if (!PosPanel_) {
        WKDetailPanel* panel = WKDetailPanel::create(kUpgradeLayout, entry);
        if (!panel) {
            engine::log("training ground: upgrade panel did not load (%s)", kUpgradeLayout);
            return;
        }
        panel->setTarget(this);
        panel->setActivityAction(engine::selector<WKDetailActivitySelector>(&WKUpgradeTrainView::updatePosOK));
        PosPanel_ = panel;
    }
    // A reference of its own, so the panel lasts through both calls even if the field changes
    // meanwhile.
    engine::Ref<WKDetailPanel> panel(PosPanel_);
    panel->setInfo(entry);
    panel->show(nullptr);
}

void WKUpgradeTrainView::updatePosOK(engine::Dictionary*)
{
    // The grid is held because loading the page may drop it. The panel closes first, and the new
    // level appears when the fresh page data comes back through fullReload.
    engine::Ref<WKUpgradeTrainView> keep(this);
    if (PosPanel_) PosPanel_->close();
    if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->loadPageData();
}

// Forgetting the general stops later touches from sending a train request, and clearing flags and
// glows makes the tiles agree with that. Locked tiles are passed over because highlightReload does
// not mark them.
void WKUpgradeTrainView::cancelSelection()
{
    GeneralDic_ = nullptr;
    for (int i = 0; i < kTileCount; ++i) {
        WKTrainViewItem* tile = tileAt(i);
        if (!tile || tile->getUnlock() != 1) continue;
        tile->setIsHighLight(0);
        if (tile->getGeneralTitleBg()) tile->getGeneralTitleBg()->removeChildByTag(WKTrainViewItem::kHighlightTag);
    }
}

// --- Touches and lookups ---

engine::Node* WKUpgradeTrainView::hitTest(engine::Touch* touch, engine::Event* event)
{
    // Watches the start of touches, so a drag that leaves the grid later cancels nothing. For a
    // grid 310 wide, a touch at x 311 ends the choosing and one at 310 does not. The base class
    // still decides which node is hit.
    if (touch && touch->getPhase() == engine::Touch::kPhaseBegan) {
        const engine::Point local = convertToNodeSpace(touch->getLocation());
        const engine::Size size = getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) cancelSelection();
    }
    return WKControl::hitTest(touch, event);
}

engine::Node* WKUpgradeTrainView::getChildByIndex(int index)
{
    // Until the reload arrives the tiles show the old state, so the index is noted and no tile is
    // given out.
    if (getWaitingForData()) {
        setPendingChildIndex(index);
        return nullptr;
    }
    // Indexes up to 999 mean tiles, and from 1000 on the upgrade buttons of the tiles: 4 is the
    // fifth tile and 1004 its button. Numbers that match no tile give null.
    if (index <= 999) return tileAt(index);
    WKTrainViewItem* tile = tileAt(index - 1000);
    return tile ? tile->getUpgradeBtn() : nullptr;
}
