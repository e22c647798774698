/*
 * Drives the recharge page from inside it: the page's other nodes are looked up by tag through the
 * parent, and a step whose node is not found is skipped. A page-data reply enters at reloadData,
 * which connects the buttons and sets the headline, picture and level label. After that the
 * previous and next buttons move the level kept in the privilege list, and buttonTapped brings the
 * list, label and buttons into line with it. Purchases go to the platform bridge, and an HTTP
 * reply is merely logged.
 */
#include "shop/WKChongzhiControl.h"

#include "core/WKPlayerDataManager.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "framework/WKDetailPanel.h"
#include "widgets/WKListContainer.h"
#include "widgets/WKValueLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kTopLevelHeadline = "您当前已为最高等级VIP";
// Thirteen spaces leave room for the level label laid over the headline.
constexpr const char* kBrowseHeadline = "升级为             您将获得以下特权";
constexpr const char* kNewPlayerHostess = "ui/ccbResources/chongzhi/chongzhi_pic_mm.png";

// A missing key, or an entry that is not a String, matches no value, not even 0. The present flag
// is written before the comparison, so it is set whichever way the result goes.
bool readsAs(engine::Dictionary* data, const char* key, int value, bool* present = nullptr)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    if (present) *present = text != nullptr;
    return text && text->intValue() == value;
}

void setVisibleIf(engine::Node* node, bool visible)
{
    if (node) node->setVisible(visible);
}

void setText(engine::Node* node, const char* text)
{
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(text);
}

// {"currentvip": level, "finalvip": "0"}: what the level label shows.
engine::Dictionary* levelData(int level)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::createWithFormat("%d", level), "currentvip");
    data->setObject(engine::String::create("0"), "finalvip");
    return data;
}

}  // namespace

WKChongzhiControl* WKChongzhiControl::create()
{
    return engine::createAutoreleased<WKChongzhiControl>(engine::Rect());
}

WKChongzhiControl::WKChongzhiControl() = default;

WKChongzhiControl::~WKChongzhiControl()
{
    // The Ref member is let go after this body has run, so the panel is still held while it
    // closes.
    if (jieguo_) jieguo_->close();
}

const char* WKChongzhiControl::getClassName() const { return "WKChongzhiControl"; }

bool WKChongzhiControl::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    return true;
}

WKDetailPanel* WKChongzhiControl::getJieguo() const { return jieguo_; }
void WKChongzhiControl::setJieguo(WKDetailPanel* panel) { jieguo_ = panel; }

engine::Node* WKChongzhiControl::sibling(int tag) const
{
    // Looked up afresh on each call and null without a parent, so callers check the node each
    // time.
    return getParent() ? getParent()->getChildByTag(tag) : nullptr;
}

void WKChongzhiControl::reloadData(engine::Dictionary* data)
{
    for (int tag : {kPreviousButtonTag, kNextButtonTag, kRechargeButtonTag}) {
        auto* button = dynamic_cast<WKButton*>(sibling(tag));
        if (!button) continue;
        // Taken off first so that a page reloaded again still connects each button once.
        const auto action = engine::selector<engine::ControlSelector>(&WKChongzhiControl::buttonTapped);
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }

    if (readsAs(data, "finalvip", 1)) {
        setText(sibling(kHeadlineTag), kTopLevelHeadline);
        setIsFinalVip(true);
        setVisibleIf(sibling(kNextButtonTag), false);
    } else {
        // For a reply below the top level the note is hidden, while the headline keeps the text it
        // already has.
        setVisibleIf(sibling(kTopLevelNoteTag), false);
    }

    bool hasLevel = false;
    // A reply without "currentvip" does not count as level 0: the previous button stays as it is
    // and the picture comes from the player data.
    const bool noVip = readsAs(data, "currentvip", 0, &hasLevel) && hasLevel;
    if (noVip) setVisibleIf(sibling(kPreviousButtonTag), false);
    const char* picture = noVip ? kNewPlayerHostess : WKPlayerDataManager::sharedInstance()->vipDiffSeasonGirl(false);
    if (auto* hostess = dynamic_cast<engine::Sprite*>(sibling(kHostessTag))) {
        // When the picture does not load, the sprite keeps the one it has.
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(picture)) {
            hostess->setTexture(texture);
            const engine::Size size = texture->getContentSize();
            // The new picture may differ in size from the old one, so the shown area is reset to
            // the whole texture.
            hostess->setTextureRect(engine::Rect(0, 0, size.width, size.height));
        }
    }

    auto* label = dynamic_cast<WKValueLabel*>(sibling(kLevelLabelTag));
    auto* current = data ? dynamic_cast<engine::String*>(data->objectForKey("currentvip")) : nullptr;
    const int level = current ? current->intValue() : 0;
    // The label names the level to reach: a "currentvip" of 3 shows 4 and a missing one shows 1.
    // At 10 there is no next level, so the label is left alone.
    if (label && level <= kHighestLevel - 1) label->reloadData(levelData(level + 1));
}

void WKChongzhiControl::recharge()
{
    WKThirdPartyUtilityManager::sharedInstance()->purchaseAction();
}

void WKChongzhiControl::buttonTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Recharging is settled before the list is looked up, so it works on a page that has no
    // privilege list.
    if (button->getTag() == kRechargeButtonTag) {
        recharge();
        return;
    }
    auto* list = dynamic_cast<WKListContainer*>(sibling(kPrivilegeListTag));
    if (!list) return;

    // The list's level comes from the reply's "nextvip": one outside the levels counts as its
    // nearest bound, so browsing never leaves them.
    int level = std::clamp(list->getVipLevel(), kLowestLevel, kHighestLevel);
    // For example, a list level of 14 is first clamped to 10, so a tap on previous gives 9; at
    // level 1 the tap would give 0 and is held at 1.
    if (button->getTag() == kPreviousButtonTag) {
        level = level - 1 < kLowestLevel ? kLowestLevel : level - 1;
        setVisibleIf(sibling(kTopLevelNoteTag), false);
        // Going back means the player is browsing a lower level, so the top-level wording gives
        // way to the headline with the gap, and the level label that fills the gap is shown again.
        setText(sibling(kHeadlineTag), kBrowseHeadline);
        setVisibleIf(sibling(kLevelLabelTag), true);
    } else if (button->getTag() == kNextButtonTag) {
        level = level + 1 > kHighestLevel ? kHighestLevel : level + 1;
    } else {
        return;
    }
    // The new level is stored before the list reloads. The list gets its own dictionary back,
    // because a tap changes the level and not the data.
    list->setVipLevel(level);
    showLevel(level);
    list->reloadData(list->getDictValue());
    if (auto* label = dynamic_cast<WKValueLabel*>(sibling(kLevelLabelTag))) label->reloadData(levelData(level));
}

void WKChongzhiControl::showLevel(int level)
{
    // Both buttons are set on each call, so one hidden at an end of the range returns as soon as
    // the level moves off it: at 1 only next shows, at 10 only previous, and in between both.
    setVisibleIf(sibling(kPreviousButtonTag), level != kLowestLevel);
    setVisibleIf(sibling(kNextButtonTag), level != kHighestLevel);
}

void WKChongzhiControl::onGetFinished(engine::Node*, engine::HttpResponse* response)
{
    if (!response) return;
    engine::HttpRequest* request = response->getHttpRequest();
    // A reply without a request gets an empty tag, so that reading its first character and
    // printing it below still have a string to work on.
    const char* tag = request ? request->getTag() : "";
    engine::log("request type %d", request ? static_cast<int>(request->getRequestType()) : -1);
    if (tag[0] != '\0') engine::log("%s ------>oked", tag);
    engine::log("response code: %d", response->getResponseCode());
    engine::log("HTTP Status Code: %d, tag = %s", response->getResponseCode(), tag);
    if (!response->isSucceed()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->getErrorBuffer());
        return;
    }
    // A body the client cannot check grants nothing: gold reaches the player only with the
    // server's record.
    engine::log("recharge: raw reply ignored, gold comes with the player record");
}
