// The weaving workshop: merchant choice, assistants, cloth and the weave.
#include "shop/WKMakeEffectControl.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKObjectPickButton.h"
#include "framework/WKPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKDetailPanel.h"
#include "prompts/WKPromptMessageManager.h"
#include "shop/WKMakeEffectItem.h"
#include "shop/WKMakePicControl.h"
#include "shop/WKMakerInfoPanel.h"
#include "shop/tradeValues.h"
#include "widgets/WKListControl.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kMerchantFile = "datafiles/tongshang.xml";
// Asks whether to spend 4 gold on the enhanced weave. The amount is part of this fixed text and is
// not read from any data.
constexpr const char* kEnhancedQuestion = "您确定要花费4金币进行加强纺织吗？";
constexpr int kLevelLimit = 1000000;  // a weaver's level beyond this is no level

bool tagged(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

void playClick()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
}

void put(engine::Dictionary* data, const char* key, const std::string& value)
{
    data->setObject(engine::String::create(value), key);
}

int vipLevel()
{
    // Without player info the level counts as 0, which is below kEnhancedVip and so keeps the
    // enhanced button hidden.
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player ? player->getVip() : 0;
}

// Connects `action` once: removed first, then added.
void connectOnce(engine::Node* node, engine::Object* target, engine::ControlSelector action)
{
    auto* button = dynamic_cast<engine::Control*>(node);
    if (!button) return;
    // reloadData connects the same buttons on each run, so the removal keeps repeated reloads from
    // piling up connections.
    button->removeTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
}

}  // namespace

WKMakeEffectControl* WKMakeEffectControl::create()
{
    return engine::createAutoreleased<WKMakeEffectControl>(engine::Rect());
}

WKMakeEffectControl::WKMakeEffectControl() = default;

WKMakeEffectControl::~WKMakeEffectControl()
{
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKMakeEffectControl::getClassName() const
{
    return "WKMakeEffectControl";
}

bool WKMakeEffectControl::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    // Ids 1 to 12 become tags 101 to 112, in two rows of six: id 1 sits at (7, 40), id 6 at (217,
    // 40), id 7 at (7, 3) and id 12 at (217, 3). One item that cannot be created fails the whole
    // init, while a merchant file that yields nothing does not.
    for (int id = 1; id <= kMerchantCount; ++id) {
        WKMakeEffectItem* item = WKMakeEffectItem::create(id);
        if (!item) return false;
        item->setOwner(this);
        item->setAnchorPoint(engine::Point(0, 0));
        item->setPosition(id <= 6 ? engine::Point((id - 1) * 42.0f + 7, 40) : engine::Point((id - 7) * 42.0f + 7, 3));
        addChild(item, 0, kItemTagBase + id);
    }
    if (engine::Dictionary* file = dictFromXml(kMerchantFile)) setTongshangArray(arrayForKey(file, "textilemerchant"));
    return true;
}

engine::Dictionary* WKMakeEffectControl::getPostValue() const { return postValue_; }
void WKMakeEffectControl::setPostValue(engine::Dictionary* value) { postValue_ = value; }
engine::Array* WKMakeEffectControl::getAllAssArray() const { return allAssArray_; }
void WKMakeEffectControl::setAllAssArray(engine::Array* assistants) { allAssArray_ = assistants; }
engine::Dictionary* WKMakeEffectControl::getZhiniangDict() const { return zhiniangDict_; }
void WKMakeEffectControl::setZhiniangDict(engine::Dictionary* data) { zhiniangDict_ = data; }
engine::Array* WKMakeEffectControl::getTongshangArray() const { return tongshangArray_; }
void WKMakeEffectControl::setTongshangArray(engine::Array* merchants) { tongshangArray_ = merchants; }

engine::Node* WKMakeEffectControl::getChildByIndex(int index)
{
    // Index 3 finds the item with tag 103 and in it the button with tag 3, since an item tags its
    // button with its merchant id.
    auto* item = dynamic_cast<WKMakeEffectItem*>(getChildByTag(kItemTagBase + index));
    return item ? item->getChildByTag(item->getMerchantId()) : nullptr;
}

// --- Helpers ---

void WKMakeEffectControl::send(const char* module, const char* command, engine::Dictionary* parameters, const char* tag)
{
    // This control is the target of the request, so the reply comes to requestDidFinish, where the
    // tag tells which step it answers, and the destructor can cancel by target.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, module, command, parameters, tag, true);
}

engine::Dictionary* WKMakeEffectControl::weaveParameters()
{
    // The parameters live on the weave button, a sibling found through the parent, and not in this
    // control. Replies and picks write into this one dictionary, and makeTapped, the enhanced
    // weave and the weaver panel read it. Without a parent or the button the result is null, and
    // setWeaveParameter then does nothing.
    WKControlConfig* weave = configOf(getParent() ? getParent()->getChildByTag(kWeaveButtonTag) : nullptr);
    if (!weave) return nullptr;
    if (!weave->getDictValue()) weave->setDictValue(engine::Dictionary::create());
    return weave->getDictValue();
}

void WKMakeEffectControl::setWeaveParameter(const char* key, const std::string& value)
{
    if (engine::Dictionary* parameters = weaveParameters()) put(parameters, key, value);
}

void WKMakeEffectControl::reloadParentControls(int firstTag, int lastTag, engine::Dictionary* data)
{
    engine::Node* parent = getParent();
    // Both ends of the range are included. Tags without a configurable control are skipped, so
    // gaps in the layout do no harm, and without a parent the loop does not run.
    for (int tag = firstTag; parent && tag <= lastTag; ++tag) {
        if (WKControlConfig* control = configOf(parent->getChildByTag(tag))) control->reloadData(data);
    }
}

// --- Choosing a merchant ---

void WKMakeEffectControl::buttonTapped(WKMakeEffectItem* item, bool silent)
{
    if (!item) return;
    if (!silent) playClick();
    // The buttons do not exclude each other by themselves: all twelve are deselected first, then
    // the chosen one is selected.
    for (int id = 1; id <= kMerchantCount; ++id) {
        auto* other = getChildByTag(kItemTagBase + id);
        if (auto* button = dynamic_cast<WKButton*>(other ? other->getChildByTag(id) : nullptr)) button->setSelected(false);
    }
    // The item's tag leads to its button's tag: 107 % 100 is 7. This holds only while kItemTagBase
    // is larger than kMerchantCount.
    auto* button = dynamic_cast<WKButton*>(item->getChildByTag(item->getTag() % kItemTagBase));
    if (!button) return;
    button->setSelected(true);
    for (unsigned i = 0; tongshangArray_ && i < tongshangArray_->count() && i < unsigned(kMerchantCount); ++i) {
        auto* merchant = dynamic_cast<engine::Dictionary*>(tongshangArray_->objectAtIndex(i));
        if (!merchant || integerForKey(merchant, "textilemerchantid") != item->getMerchantId()) continue;
        // The merchant's record becomes this control's value before the event goes out, so that
        // listeners to value-changed read the new merchant. An item whose id has no record in the
        // merchant file is still selected but sends no event.
        setDictValue(merchant);
        sendActionsForControlEvents(engine::kControlEventValueChanged);
    }
}

// --- Page data ---

void WKMakeEffectControl::reloadData(engine::Dictionary* data)
{
    // The merchant part runs only for a control that has a key, since the key names the list of
    // records in the page data. Totals, requests and buttons below are handled either way.
    if (!getKey().empty()) {
        // Each page data lists the merchants anew: one no longer listed loses its highlight
        // and its record.
        for (int id = 1; id <= kMerchantCount; ++id) {
            auto* item = dynamic_cast<WKMakeEffectItem*>(getChildByTag(kItemTagBase + id));
            if (!item) continue;
            if (engine::Node* frame = item->getChildByTag(WKMakeEffectItem::kHighlightTag)) frame->setVisible(false);
            item->setDictValue(nullptr);
        }
        WKMakeEffectItem* chosen = nullptr;
        engine::Array* records = arrayForKey(data, getKey());
        for (unsigned i = 0; records && i < records->count(); ++i) {
            auto* record = dynamic_cast<engine::Dictionary*>(records->objectAtIndex(i));
            if (!record || !record->objectForKey("id")) continue;
            // Only ids 1 to kMerchantCount have an item; any other, however large, has none.
            const int id = integerForKey(record, "id");
            if (id < 1 || id > kMerchantCount) continue;
            auto* item = dynamic_cast<WKMakeEffectItem*>(getChildByTag(kItemTagBase + id));
            if (!item) continue;
            if (engine::Node* frame = item->getChildByTag(WKMakeEffectItem::kHighlightTag)) frame->setVisible(true);
            item->setDictValue(record);
            // The first usable record in the server's order is chosen, not the lowest id: records
            // 9 and 4 light up both items, and 9 becomes the selection. It is chosen silently
            // because the player tapped nothing.
            if (!chosen) {
                chosen = item;
                buttonTapped(item, true);
            }
        }
        // With no usable record the first item is selected anyway, though its highlight frame
        // stays hidden. buttonTapped accepts a null item.
        if (!chosen) buttonTapped(dynamic_cast<WKMakeEffectItem*>(getChildByTag(kItemTagBase + 1)), true);
    }

    // Totals stay within bounds whatever the server sends: a level outside 0 to a million is
    // not counted, and only experience between 0 and 1 adds up.
    long long level = 0;
    double experience = 0;
    engine::Array* weavers = arrayForKey(data, "playermaker");
    for (unsigned i = 0; weavers && i < weavers->count(); ++i) {
        auto* weaver = dynamic_cast<engine::Dictionary*>(weavers->objectAtIndex(i));
        if (!weaver) continue;
        const int lv = integerForKey(weaver, "lv");
        if (lv >= 0 && lv <= kLevelLimit) level += lv;
        const double exp = std::strtod(weaver->valueForKey("exp")->getCString(), nullptr);
        // The value is a fraction of a level, and the fractions are summed, not averaged: 0.25 and
        // 0.5 show as "75.00". A NaN fails both comparisons and is left out as well.
        if (exp >= 0 && exp < 1.0) experience += exp;
    }
    // At most 100 per weaver, so the two-decimal text stays far inside the buffer.
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f", experience * 100);
    const std::string totalLevel = std::to_string(level);
    engine::Dictionary* totals = engine::Dictionary::create();
    put(totals, "maker_lv", totalLevel);
    put(totals, "maker_exp", percent);
    reloadParentControls(5001, 5002, totals);
    // The same totals go into the weave button's data, together with "nextlv", because the weaver
    // panel and the enhanced panel are opened with that dictionary.
    if (engine::Dictionary* parameters = weaveParameters()) {
        put(parameters, "maker_lv", totalLevel);
        put(parameters, "maker_exp", percent);
        put(parameters, "nextlv", data ? data->valueForKey("nextlv")->getString() : std::string());
    }

    // Two independent requests start here. "get" only fills controls 1001 and 1002.
    // "getWeaverAssInfo" begins a chain in requestDidFinish: its reply sends "make", whose reply
    // sends "getWeaverAssInfo2", and that reply fills the two assistant pick buttons.
    send("playerTextileMerchant", "get", nullptr, "get");
    send("make", "getWeaverAssInfo", nullptr, "getWeaverAssInfo");

    engine::Node* parent = getParent();
    if (!parent) return;
    connectOnce(parent->getChildByTag(kWeaveButtonTag), this,
                engine::selector<engine::ControlSelector>(&WKMakeEffectControl::makeTapped));
    connectOnce(parent->getChildByTag(kWeaverInfoButtonTag), this,
                engine::selector<engine::ControlSelector>(&WKMakeEffectControl::zhiniangTapped));
    if (engine::Node* enhanced = parent->getChildByTag(kEnhancedButtonTag)) {
        // The button appears from VIP level 3 on: at 2 it is hidden, at 3 it is shown and
        // connected. Visibility is set in both cases because the level can change between two page
        // loads.
        if (vipLevel() < kEnhancedVip) {
            enhanced->setVisible(false);
        } else {
            enhanced->setVisible(true);
            connectOnce(enhanced, this, engine::selector<engine::ControlSelector>(&WKMakeEffectControl::jiaqiangTapped));
        }
    }
}

// --- Replies ---

void WKMakeEffectControl::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // An error is shown and ends the handling, so a failed step of the chain sends none of the
    // steps after it.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (!data) return;
    if (tagged(tag, "get")) {
        reloadParentControls(1001, 1002, data);
    } else if (tagged(tag, "getWeaverAssInfo")) {
        engine::Array* assistants = data->objectForKey("assplayer") ? arrayForKey(data, "assplayer") : nullptr;
        std::string first;
        std::string second;
        if (assistants) {
            setAllAssArray(assistants);
            // The first two assistants of the list are the default pair: the first fills controls
            // 2001 to 2004, the second 3001 to 3004. An entry that is missing or no dictionary
            // leaves its controls and its id alone.
            auto* one = assistants->count() > 0 ? dynamic_cast<engine::Dictionary*>(assistants->objectAtIndex(0)) : nullptr;
            if (one) {
                reloadParentControls(2001, 2004, one);
                first = plainIdOf(one, "playerid");
            }
            auto* two = assistants->count() > 1 ? dynamic_cast<engine::Dictionary*>(assistants->objectAtIndex(1)) : nullptr;
            if (two) {
                reloadParentControls(3001, 3004, two);
                second = plainIdOf(two, "playerid");
            }
        }
        engine::Dictionary* post = engine::Dictionary::create();
        // Only ids that passed plainIdOf are stored, so an empty id never becomes a parameter
        // here.
        if (!first.empty()) put(post, "firstAssPId", first);
        if (!second.empty()) put(post, "secondAssPId", second);
        if (!first.empty()) setWeaveParameter("firstAssPId", first);
        if (!second.empty()) setWeaveParameter("secondAssPId", second);
        if (!first.empty()) {
            // Kept as postValue_ because the later "getWeaverAssInfo2" request sends it again and
            // fuzhuTapped changes single ids in it.
            setPostValue(post);
            send("", "make", post, "make");
        } else {
            send("", "make", nullptr, "make");
        }
    } else if (tagged(tag, "make")) {
        engine::Array* cloths = data->objectForKey("make") ? arrayForKey(data, "make") : nullptr;
        auto* first = cloths && cloths->count() > 0 ? dynamic_cast<engine::Dictionary*>(cloths->objectAtIndex(0)) : nullptr;
        if (cloths) {
            // The first cloth is the default choice. It is shown in controls 4001 to 4007, held in
            // the picker's list as index 0 and stored as "makeId"; the three must stay in step, or
            // the player would weave another cloth than the one shown.
            if (first) reloadParentControls(4001, 4007, first);
            engine::Node* parent = getParent();
            auto* picture = dynamic_cast<WKMakePicControl*>(parent ? parent->getChildByTag(kClothPictureTag) : nullptr);
            if (WKObjectPickButton* pick = picture ? picture->getPickBtn() : nullptr) {
                pick->reloadData(data);
                WKObjectPicker* picker = pick->getPicker();
                engine::Node* content = picker ? picker->getContentView() : nullptr;
                if (auto* list = dynamic_cast<WKListControl*>(content ? content->getChildByTag(99) : nullptr)) {
                    list->setHoldIndex(0);
                }
            }
            if (first) setWeaveParameter("makeId", plainIdOf(first, "id"));
        }
        // Sent even when the reply lists no cloth, so the assistant pick buttons are still filled.
        // It is the same command as at the start of the chain; the different tag keeps its reply
        // from starting the chain over.
        send("make", "getWeaverAssInfo", postValue_, "getWeaverAssInfo2");
    } else if (tagged(tag, "getWeaverAssInfo2")) {
        for (int tagOfPick : {kFirstAssistantPickTag, kSecondAssistantPickTag}) {
            auto* pick = dynamic_cast<WKObjectPickButton*>(getParent() ? getParent()->getChildByTag(tagOfPick) : nullptr);
            if (!pick) continue;
            // Target and action are set again with each reply, so a pick on either button ends in
            // fuzhuTapped.
            pick->setTarget(this);
            pick->setTargetAction(engine::selector<engine::ControlSelector>(&WKMakeEffectControl::fuzhuTapped));
            pick->reloadData(data);
        }
    } else if (tagged(tag, "fangzhi")) {
        showWeaveResult(data);
    }
}

void WKMakeEffectControl::showWeaveResult(engine::Dictionary* reply)
{
    WKPromptMessageManager::sharedInstance()->showPromptMessagesWithDict(reply, 0, "animation_fangzhi", false);
    // The weave's outcome reaches the controls through a fresh page load, which in turn runs
    // reloadData. A parent that is no WKPanelPage gets only the prompt.
    if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->loadPageData();
}

// --- Assistants ---

void WKMakeEffectControl::fuzhuTapped(engine::Object* sender, unsigned)
{
    auto* pick = dynamic_cast<WKObjectPickButton*>(sender);
    if (!pick) return;
    // The pick button's tag decides which assistant changes: 2005 writes "firstAssPId", 3005
    // writes "secondAssPId". Another tag or an id that is not plain changes neither dictionary.
    const char* key = nullptr;
    if (pick->getTag() == kFirstAssistantPickTag) key = "firstAssPId";
    if (pick->getTag() == kSecondAssistantPickTag) key = "secondAssPId";
    const std::string id = plainIdText(pick->getStringValue());
    if (key && !id.empty()) {
        if (!postValue_) setPostValue(engine::Dictionary::create());
        // The id goes into two places: postValue_ serves the next "make" list request, the weave
        // button's data serves the weave itself.
        put(postValue_, key, id);
        setWeaveParameter(key, id);
    }
    // The full record is looked up by id in the list kept from "getWeaverAssInfo". Both positions
    // are compared, so a pick on one side refreshes the other side too.
    for (unsigned i = 0; allAssArray_ && postValue_ && i < allAssArray_->count(); ++i) {
        auto* assistant = dynamic_cast<engine::Dictionary*>(allAssArray_->objectAtIndex(i));
        if (!assistant || !assistant->objectForKey("playerid")) continue;
        const std::string playerId = plainIdOf(assistant, "playerid");
        if (playerId.empty()) continue;
        if (playerId == postValue_->valueForKey("firstAssPId")->getString()) reloadParentControls(2001, 2004, assistant);
        if (playerId == postValue_->valueForKey("secondAssPId")->getString()) reloadParentControls(3001, 3004, assistant);
    }
    // Asks for the cloths again with the new pair. The reply runs the "make" branch once more, so
    // the first cloth listed replaces a cloth chosen before.
    send("", "make", postValue_, "make");
}

void WKMakeEffectControl::huanbuTapped(engine::Object*, unsigned) {}

// --- Weaving ---

void WKMakeEffectControl::sendWeave(engine::Dictionary* parameters)
{
    // A new dictionary with the ids alone: the weave button's data also holds display values such
    // as "maker_lv" and "nextlv", which do not belong in the request. Assistants are optional and
    // left out when empty, while "makeId" is put in either way.
    engine::Dictionary* post = engine::Dictionary::create();
    for (const char* key : {"firstAssPId", "secondAssPId"}) {
        const std::string id = plainIdOf(parameters, key);
        if (!id.empty()) put(post, key, id);
    }
    put(post, "makeId", plainIdOf(parameters, "makeId"));
    send("make", "make", post, "fangzhi");
}

void WKMakeEffectControl::makeTapped(engine::Object* sender, unsigned)
{
    playClick();
    // The parameters come from the tapped button itself, which is the weave button connected in
    // reloadData. Before anything has stored data in it, the tap only plays its sound.
    WKControlConfig* button = configOf(sender);
    if (!button || !button->getDictValue()) return;
    sendWeave(button->getDictValue());
}

void WKMakeEffectControl::jiaqiangMake()
{
    // Looks the weave button up by tag, since the call comes from the alert's confirmation and
    // brings no button with it.
    WKControlConfig* weave = configOf(getParent() ? getParent()->getChildByTag(kWeaveButtonTag) : nullptr);
    if (!weave) return;
    sendWeave(weave->getDictValue());
}

void WKMakeEffectControl::confirmJiaqiang(engine::Object*, unsigned)
{
    jiaqiangMake();
}

void WKMakeEffectControl::jiaqiangTapped(engine::Object*, unsigned)
{
    playClick();
    // The comparison is strict: levels 3 to 5 get the question below, 6 and higher get the panel.
    if (vipLevel() > kEnhancedPanelVip) {
        WKControlConfig* weave = configOf(getParent() ? getParent()->getChildByTag(kWeaveButtonTag) : nullptr);
        if (!weave) return;
        WKDetailPanel* panel = WKDetailPanel::create("ui/fangzhi_jiaqiang", weave->getDictValue());
        if (!panel) return;
        panel->closeAfterAction = true;
        // The panel's reply does not pass through requestDidFinish but comes to jiaqiangAction,
        // which shows it in the same way as a normal weave's result.
        panel->setTarget(this);
        panel->setActivityAction(engine::selector<WKDetailActivitySelector>(&WKMakeEffectControl::jiaqiangAction));
        panel->show(nullptr);
        return;
    }
    // Two buttons: only the confirm spends the gold.
    WKAlertPanel* alert = WKAlertPanel::create(
        kEnhancedQuestion, true, this, engine::selector<engine::ControlSelector>(&WKMakeEffectControl::confirmJiaqiang),
        false);
    if (alert) alert->show();
}

void WKMakeEffectControl::jiaqiangAction(engine::Dictionary* reply)
{
    showWeaveResult(reply);
}

void WKMakeEffectControl::zhiniangTapped(engine::Object*, unsigned)
{
    playClick();
    WKControlConfig* weave = configOf(getParent() ? getParent()->getChildByTag(kWeaveButtonTag) : nullptr);
    // Without the weave button the info is null, and the panel is still created and shown.
    engine::Dictionary* info = weave ? weave->getDictValue() : nullptr;
    WKMakerInfoPanel* panel = WKMakerInfoPanel::create("ui/fangzhi_fangzhiniang", info);
    if (!panel) return;
    panel->setInfo(info);
    panel->show();
}
