/*
 * Takes an amount typed by the player, previews what it buys and passes it to the platform.
 * `create` makes the panel the delegate of the field's inner box, so the end of editing arrives in
 * `editBoxEditingDidEnd`, which fills the preview through `setInfo`. The "ok" control does not
 * rely on that preview: it reads the box again through `typedAmount`, so both paths check the
 * amount for themselves. Closing the panel schedules the restart of chat polling on the chat
 * panel.
 */
#include "shop/WKChongZhiInput.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKControlConfig.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKAlertPanel.h"
#include "shop/rechargeAmount.h"
#include "social/WKChatPanel.h"
#include "framework/WKEditBox.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr float kChatPollDelay = 0.1f;

// The chat poll starts again only while a player is in the game when the delay is over: a
// panel closed while the game is left (its record replaced by a new, empty one) starts none.
class ChatPollRestart : public engine::Object {
public:
    static ChatPollRestart* create() { return engine::createAutoreleased<ChatPollRestart>(); }
    bool init() { return true; }

    void restart()
    {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        // An id of 0 or below marks a record with no player in it, so polling stays off.
        if (!player || player->getPlayerid() <= 0) return;
        WKChatPanel::currentChatPanel()->startGettingChatLog();
    }
};

void alertNotAnAmount()
{
    if (WKAlertPanel* alert = WKAlertPanel::create(WKChongZhiInput::kNotAnAmount, false)) alert->show();
}

}  // namespace

WKChongZhiInput* WKChongZhiInput::create(const std::string& layoutFile, engine::Dictionary* data)
{
    WKChongZhiInput* panel = engine::createAutoreleased<WKChongZhiInput>(layoutFile, data, nullptr);
    if (!panel) return nullptr;
    // A layout without this field still gives a working panel, but `numField_` stays null and "ok"
    // can then only show the alert.
    if (auto* field = dynamic_cast<WKEditBox*>(panel->getChildByName("numLable", -1))) {
        field->setTextValue(engine::String::create(""));
        if (field->getEditBox()) field->getEditBox()->setDelegate(panel);
        panel->setNumField(field);
    }
    return panel;
}

WKChongZhiInput::WKChongZhiInput() = default;
WKChongZhiInput::~WKChongZhiInput() = default;

const char* WKChongZhiInput::getClassName() const { return "WKChongZhiInput"; }

WKEditBox* WKChongZhiInput::getNumField() const { return numField_; }
void WKChongZhiInput::setNumField(WKEditBox* field) { numField_ = field; }

void WKChongZhiInput::show()
{
    WKInfoPanel::show(nullptr);
}

int WKChongZhiInput::typedAmount() const
{
    // A missing field or inner box reads as 0, the same as text that is no amount, so callers need
    // a single check.
    engine::EditBox* box = numField_ ? numField_->getEditBox() : nullptr;
    return box ? rechargeAmountOf(box->getText()) : 0;
}

void WKChongZhiInput::editBoxEditingDidEnd(engine::EditBox* box)
{
    const int amount = box ? rechargeAmountOf(box->getText()) : 0;
    if (amount < 1) {
        alertNotAnAmount();
        return;
    }
    engine::Dictionary* info = engine::Dictionary::create();
    // Each unit buys ten gold: a typed 30 shows "300" as gold and "30" as mibi.
    info->setObject(engine::String::createWithFormat("%d", amount * 10), "gold");
    info->setObject(engine::String::createWithFormat("%d", amount), "mibi");
    // The reload empties the field (its text key names nothing); the amount stays for "ok".
    const std::string typed = box->getText();
    setInfo(info);
    box->setText(typed);
}

void WKChongZhiInput::editBoxReturn(engine::EditBox*) {}

void WKChongZhiInput::controlAction(engine::Object* control)
{
    WKControlConfig* config = configOf(control);
    if (!config || config->getName() != "ok") return;
    const int amount = typedAmount();
    if (amount > 0) {
        WKThirdPartyUtilityManager::sharedInstance()->purchaseAction(static_cast<unsigned>(amount));
    } else {
        alertNotAnAmount();
    }
}

void WKChongZhiInput::close()
{
    WKInfoPanel::close();
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    // The delay runs as an action of the chat panel, because this panel has just closed and should
    // not have to carry it. The player check sits in the callback, so it sees the state after the
    // delay, not the one at closing.
    chat->runAction(engine::Sequence::create(
        engine::DelayTime::create(kChatPollDelay),
        engine::CallFunc::create(ChatPollRestart::create(),
                                 engine::selector<engine::CallFuncSelector>(&ChatPollRestart::restart)),
        nullptr));
}
