#include "shop/WKChongZhiInput.h"

#include "core/TarvoMainScene.h"
#include "framework/WKControlConfig.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKAlertPanel.h"
#include "shop/rechargeAmount.h"
#include "social/WKChatPanel.h"
#include "widgets/WKEditBox.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr float kChatPollDelay = 0.1f;

void alertNotAnAmount()
{
    if (WKAlertPanel* alert = WKAlertPanel::create(WKChongZhiInput::kNotAnAmount, false)) alert->show();
}

}  // namespace

WKChongZhiInput* WKChongZhiInput::create(const std::string& layoutFile, engine::Dictionary* data)
{
    WKChongZhiInput* panel = engine::createAutoreleased<WKChongZhiInput>(layoutFile, data, nullptr);
    if (!panel) return nullptr;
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
    info->setObject(engine::String::createWithFormat("%d", amount * 10), "gold");
    info->setObject(engine::String::createWithFormat("%d", amount), "mibi");
    setInfo(info);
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
    // The poll belongs to a player in the game: after leaving it, closing the panel starts none.
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main || !main->getMainUIView()) return;
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    chat->runAction(engine::Sequence::create(
        engine::DelayTime::create(kChatPollDelay),
        engine::CallFunc::create(chat, engine::selector<engine::CallFuncSelector>(&WKChatPanel::startGettingChatLog)),
        nullptr));
}
