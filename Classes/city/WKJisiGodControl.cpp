/*
 * Shows one god's altar on the sacrifice page and carries out a sacrifice to it. A reload finds
 * the god's row in the server data by the control's index, keeps that row, and draws either the
 * locked or the unlocked look from it. A tap reads price and free count from the kept row, asks
 * for confirmation when gold would be spent, then sends the request. The reply floats the gains as
 * one message and has the parent page load its data again. The index must therefore be set before
 * the first reload.
 */
#include "city/WKJisiGodControl.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKGoldConfirmManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr int kButtonConfirmId = 226;
const engine::Size kControlSize(172, 262);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGoldColour(242, 206, 40);
const engine::Color3B kPriceColour(244, 204, 119);

const char* const kAwardTypes[] = {"银币", "军功", "威望", "玉石", "宝石"};

// Gives an empty sprite when the frame is not found, so callers can position and add the result
// without a null check.
engine::Sprite* frameSprite(const std::string& frame)
{
    engine::Sprite* sprite = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame.c_str());
    return sprite ? sprite : engine::Sprite::create();
}

// The words before a gain's text by its strike level.
const char* strikePrefix(int pro)
{
    // Levels other than 2, 4 and 10 add no words; the result is never null, so it can go straight
    // into a std::string.
    switch (pro) {
    case 2:
        return "神灵现身, ";
    case 4:
        return "感天动地, ";
    case 10:
        return "惊天动地, ";
    default:
        return "";
    }
}

// Builds one gain's text. With `pro` 4, `expdouble` 0, `addvalue` 500 and `addtype` 银币 it gives
// "感天动地, 获得500银币". A missing type or value leaves its place empty.
std::string gainText(engine::Dictionary* gain)
{
    const std::string prefix = strikePrefix(integerForKey(gain, "pro"));
    const std::string type = valueForKeyPath(gain, "addtype") ? valueForKeyPath(gain, "addtype")->getString() : "";
    const int doubling = integerForKey(gain, "expdouble");
    // The multiplier is `expdouble` times 2: with `expdouble` 1 and `addvalue` 50 the text shows
    // 100. The cast has to stay on the first factor so that the whole product is computed in long
    // long.
    if (doubling > 0) {
        // Wide enough that a large reward cannot overflow on its way to the text.
        const long long amount = static_cast<long long>(doubling) * integerForKey(gain, "addvalue") * 2;
        return "虔诚祭祀, " + prefix + "获得" + std::to_string(amount) + type;
    }
    // Without doubling, the server's text is shown as it came, with no conversion to a number.
    const std::string value = valueForKeyPath(gain, "addvalue") ? valueForKeyPath(gain, "addvalue")->getString() : "";
    return prefix + "获得" + value + type;
}

}  // namespace

WKJisiGodControl* WKJisiGodControl::create() { return engine::createAutoreleased<WKJisiGodControl>(engine::Rect()); }

// The index counts from 1: 1 gives 银币, 5 gives 宝石, and 0 or 6 gives an empty text rather than
// null.
const char* WKJisiGodControl::awardTypeOf(int index) { return index >= 1 && index <= 5 ? kAwardTypes[index - 1] : ""; }

WKJisiGodControl::WKJisiGodControl() = default;

// A sacrifice may still be awaiting its reply when the page closes; cancelling keeps that reply
// from reaching a destroyed control.
WKJisiGodControl::~WKJisiGodControl() { WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this); }

const char* WKJisiGodControl::getClassName() const { return "WKJisiGodControl"; }

// --- Fields ---

engine::Sprite* WKJisiGodControl::getGodPic() const { return godPic_; }
void WKJisiGodControl::setGodPic(engine::Sprite* sprite) { godPic_ = sprite; }
engine::String* WKJisiGodControl::getAwardType() const { return awardType_; }
void WKJisiGodControl::setAwardType(engine::String* type) { awardType_ = type; }
engine::LabelTTF* WKJisiGodControl::getGodText() const { return godText_; }
void WKJisiGodControl::setGodText(engine::LabelTTF* label) { godText_ = label; }
engine::LabelTTF* WKJisiGodControl::getDownText() const { return downText_; }
void WKJisiGodControl::setDownText(engine::LabelTTF* label) { downText_ = label; }
WKButton* WKJisiGodControl::getGodBtn() const { return godBtn_; }
void WKJisiGodControl::setGodBtn(WKButton* button) { godBtn_ = button; }

// --- Building ---

bool WKJisiGodControl::init(const engine::Rect&)
{
    if (!WKControl::init()) return false;
    setContentSize(kControlSize);

    engine::Sprite* altar = frameSprite("jisi_pic_shendi.png");
    altar->setAnchorPoint(engine::Point(0, 0));
    altar->setPosition(engine::Point(0, 0));
    addChild(altar, 0);
    engine::Sprite* selection = frameSprite("jisi_pic_xuanzhongshendi.png");
    selection->setAnchorPoint(engine::Point(0, 0));
    selection->setPosition(engine::Point(0, 0));
    // Starts invisible; `blink` finds this sprite by its tag and fades it in and out.
    selection->setOpacity(0);
    addChild(selection, 0, kSelectionAltarTag);

    WKButton* button = WKButton::create();
    if (!button) return false;
    button->setPreferredSize(kControlSize);
    button->setContentSize(kControlSize);
    // Fires as the finger goes down, not on release.
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKJisiGodControl::btnTapped), engine::kControlEventTouchDown);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    button->setGoldConfirmID(kButtonConfirmId);
    // Order 99 keeps the button above the god picture (1) and the price (3), and it covers the
    // whole control.
    addChild(button, 99);
    setGodBtn(button);

    engine::LabelTTF* price = engine::LabelTTF::create("", "Helvetica-Bold", 25, engine::Size(),
                                                       engine::TextAlignment::Center,
                                                       engine::VerticalTextAlignment::Center);
    price->setColor(kPriceColour);
    price->setAnchorPoint(engine::Point(0.5f, 1));
    // The anchor is the label's top centre, so the text is centred at x 86 and hangs from 6 units
    // above the control's bottom edge, mostly below it.
    price->setPosition(engine::Point(kControlSize.width / 2, 6));
    addChild(price, 3);
    setDownText(price);
    return true;
}

// --- Data ---

engine::Dictionary* WKJisiGodControl::getLvDict(engine::Dictionary* data)
{
    engine::Array* kinds = arrayForKey(data, "fetelist.fete");
    if (!kinds) return nullptr;
    for (engine::Object* entry : *kinds) {
        auto* kind = dynamic_cast<engine::Dictionary*>(entry);
        if (!kind || integerForKey(kind, "id") != getIndex()) continue;
        // The row is kept because `btnTapped` later reads the price and free count from it,
        // outside any reload.
        setDictValue(kind);
        return kind;
    }
    return nullptr;
}

void WKJisiGodControl::reloadData(engine::Dictionary* data)
{
    getLvDict(data);
    // When the new data holds no row for this index, the row from an earlier reload is still used;
    // with none at all the control stays as it is.
    engine::Dictionary* row = getDictValue();
    if (!row) return;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // With no player info the level counts as 0, so a god with a positive unlock level shows as
    // locked. A level equal to `lv` is enough to unlock.
    const int level = player ? player->getPlayerlevel() : 0;
    const int unlockLevel = integerForKey(row, "lv");
    if (level < unlockLevel) {
        // Repeated reloads must not stack a second picture under the same tag.
        if (!getChildByTag(kGodPictureTag)) {
            engine::Sprite* locked = frameSprite("jisi_pic_weikaiqi.png");
            locked->setAnchorPoint(engine::Point(0.5f, 0.5f));
            locked->setPosition(engine::Point(80, 121));
            addChild(locked, 1, kGodPictureTag);
        }
        if (getDownText()) {
            getDownText()->setString(std::to_string(unlockLevel) + "级解封");
            getDownText()->setColor(kWhite);
        }
        if (getGodBtn()) getGodBtn()->setEnabled(false);
        locked_ = true;
        return;
    }
    // A god unlocked since the last reload trades the locked picture for its own and opens
    // its button.
    if (locked_ && getChildByTag(kGodPictureTag)) {
        // The locked picture and the god's own share one tag, so the old one has to go before the
        // check below, which would otherwise find it and add nothing.
        removeChildByTag(kGodPictureTag);
        if (getGodBtn()) getGodBtn()->setEnabled(true);
    }
    if (!getChildByTag(kGodPictureTag)) {
        engine::Sprite* god = frameSprite("jisi_pic_god" + std::to_string(getIndex()) + ".png");
        god->setAnchorPoint(engine::Point(0.5f, 0.5f));
        god->setPosition(engine::Point(86, 123));
        addChild(god, 1, kGodPictureTag);
    }
    showPrice(row);
    locked_ = false;
}

void WKJisiGodControl::showPrice(engine::Dictionary* row)
{
    engine::LabelTTF* price = getDownText();
    if (!price) return;
    const int gold = integerForKey(row, "gold");
    // Free sacrifices left win over the price: `freetimes` 1 with `gold` 20 shows 免费, and
    // `freetimes` 0 shows "20金币".
    if (integerForKey(row, "freetimes") > 0 || gold == 0) {
        price->setString("免费");
        price->setColor(kWhite);
    } else if (gold > 0) {
        price->setString(std::to_string(gold) + "金币");
        price->setColor(kGoldColour);
    }
    // A negative price leaves the last text.
}

// --- Sacrificing ---

void WKJisiGodControl::btnTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    const int gold = integerForKey(getDictValue(), "gold");
    // A free sacrifice left spends no gold, whatever the next paid one would cost.
    const bool free = integerForKey(getDictValue(), "freetimes") > 0;
    // The same id goes to the check here and to the panel below. While the panel is up nothing has
    // been sent; its accept callback is `alertAccept`.
    if (!free && gold > 0 && WKGoldConfirmManager::sharedInstance()->needsConfirm(kSpendConfirmId)) {
        const std::string text = "您确定花费" + std::to_string(gold) + "金币进行祭祀吗?";
        WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
            text, this, engine::selector<engine::ControlSelector>(&WKJisiGodControl::alertAccept), nullptr, nullptr,
            kSpendConfirmId);
        if (confirm) confirm->show();
        return;
    }
    alertAccept();
}

// Reached both from the confirm panel and directly from `btnTapped`, so it checks no price itself.
// The altar blinks at once, without waiting for the reply.
void WKJisiGodControl::alertAccept(engine::Object*, unsigned)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(std::to_string(getIndex())), "feteId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "fete", "dofete", parameters, kSacrificeTag,
                                                                 true);
    blink(3);
}

void WKJisiGodControl::blink(int times)
{
    engine::Node* selection = getChildByTag(kSelectionAltarTag);
    // A count of zero or less must stop here, since the cast to unsigned below would turn -1 into
    // a huge repeat count.
    if (!selection || locked_ || times <= 0) return;
    selection->setOpacity(0);
    // One round lasts 0.3 + 0.2 + 0.2 + 0.1 = 0.8 seconds, so three take 2.4, and each ends faded
    // out.
    engine::FiniteTimeAction* once = engine::Sequence::create(
        engine::FadeIn::create(0.3f), engine::DelayTime::create(0.2f), engine::FadeOut::create(0.2f),
        engine::DelayTime::create(0.1f), nullptr);
    selection->runAction(engine::Repeat::create(once, static_cast<unsigned>(times)));
}

void WKJisiGodControl::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // An error ends the handling before the tag is looked at: no gains are shown and the page is
    // not reloaded.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (!tag || std::strcmp(tag, kSacrificeTag) != 0) return;
    std::string message;
    if (engine::Array* gains = arrayForKey(data, "gains.gain")) {
        for (engine::Object* entry : *gains) {
            // Several gains run together in one message with no separator; entries that are not
            // dictionaries are skipped.
            if (auto* gain = dynamic_cast<engine::Dictionary*>(entry)) message += gainText(gain);
        }
    }
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(message.c_str(), kWhite);
    // The reload happens only when the direct parent is a panel page, so putting a container node
    // between them would stop it.
    if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->loadPageData();
}
