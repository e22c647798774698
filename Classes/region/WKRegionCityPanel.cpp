// The region city panel: its slider, controls, attacks, automatic attack and their replies.
#include "region/WKRegionCityPanel.h"

#include "battle/WKSingleBattleView.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "region/WKRegionCityAttLogPanel.h"
#include "region/WKRegionFlagPanel.h"
#include "region/regionRequests.h"
#include "social/WKMailWritePanel.h"
#include "widgets/WKValueLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

const char kClickSound[] = "music/anniu.mp3";
// The two values of failedRequest_: requestDidFinish stores one when an attack is refused and
// compares it again when the recovery is confirmed.
const char kAttack[] = "attack";
const char kAuto[] = "auto";

}  // namespace

// --- Slider ---

WKRegionCityAttSlider* WKRegionCityAttSlider::create()
{
    auto* slider = new WKRegionCityAttSlider();
    if (!slider->init()) {
        slider->release();
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

const char* WKRegionCityAttSlider::getClassName() const
{
    return "WKRegionCityAttSlider";
}

bool WKRegionCityAttSlider::init()
{
    if (!WKControlSlider::init("ui/ccbResources/diqu/diqu_pic_huadongxian.png",
                               "ui/ccbResources/diqu/diqu_pic_huadongxian.png",
                               "ui/ccbResources/kongjian/liangcao_btn_huadong.png"))
        return false;
    setMinimumValue(0);
    // A provisional range: WKRegionCityPanel::create replaces both ends once it knows the player's
    // orders.
    setMaximumValue(1000);
    setEnabled(true);
    if (engine::Sprite* thumb = getThumbSprite()) {
        // Half the thumb's width puts its left edge at 0 when the sprite is anchored at its
        // centre: a thumb 40 wide goes to x 20. The height stays as the base init left it.
        thumb->setPosition(engine::Point(thumb->getContentSize().width / 2, thumb->getPosition().y));
    }
    return true;
}

// Left empty so that a reload through this method keeps the count the player has chosen.
void WKRegionCityAttSlider::reloadData(engine::Dictionary*) {}

// --- Panel ---

WKRegionCityPanel* WKRegionCityPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKRegionCityPanel();
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    // Without a child named "slider" of exactly this kind the panel still opens, but attSlider_
    // stays null: chosenTimes then gives 0 and the automatic attack sends nothing.
    if (auto* slider = dynamic_cast<WKRegionCityAttSlider*>(panel->getChildByName("slider", -1))) {
        slider->addTargetWithActionForControlEvents(
            panel, engine::selector<engine::ControlSelector>(&WKRegionCityPanel::changeSliderValue),
            engine::kControlEventValueChanged);
        // Stored before the range and value are set, because changeSliderValue and chosenTimes
        // both work from attSlider_ and would do nothing useful without it.
        panel->setAttSlider(slider);
        // The slider starts at the full count, so setValue has to follow the new maximum. With
        // "saotao_num" 12 the range becomes 1 to 12 and the value 12, in place of the 0 to 1000
        // from init.
        slider->setMaximumValue(static_cast<float>(region::intAt(data, "saotao_num")));
        slider->setMinimumValue(1);
        slider->setValue(slider->getMaximumValue());
    }
    // The reply adds "cd" to the panel's info and redraws the content; without a running attack
    // there is nothing to ask for.
    if (region::intAt(data, "saotao_log") == 1) region::send(panel, "world", "getLeftAttackInfo", nullptr);
    panel->autorelease();
    return panel;
}

WKRegionCityPanel::WKRegionCityPanel() = default;
WKRegionCityPanel::~WKRegionCityPanel() = default;

const char* WKRegionCityPanel::getClassName() const
{
    return "WKRegionCityPanel";
}

WKRegionCityAttSlider* WKRegionCityPanel::getAttSlider() const { return attSlider_; }
void WKRegionCityPanel::setAttSlider(WKRegionCityAttSlider* slider) { attSlider_ = slider; }

void WKRegionCityPanel::show()
{
    WKPanel::show(nullptr);
}

// Writes into the panel's own info, so controls filled from it can use "skinPic". Nations other
// than 1, 2 and 3 get the default picture.
void WKRegionCityPanel::customDict()
{
    engine::Dictionary* info = getInfo();
    if (!info) return;
    const char* picture = "newworld_pic_zhonglicheng.png";
    switch (region::intAt(info, "nation")) {
    case 1: picture = "newworld_pic_weicheng1.png"; break;
    case 2: picture = "newworld_pic_shucheng.png"; break;
    case 3: picture = "newworld_pic_wucheng.png"; break;
    default: break;
    }
    info->setObject(engine::String::create(picture), "skinPic");
}

// The fraction is cut, not rounded, and then clamped. With 12 orders, 7.9 gives 7 and 0.4 gives 1;
// with 5 orders, 9 gives 5. The 0 for no orders or no slider is what makes sendAutoAttack stop.
int WKRegionCityPanel::chosenTimes() const
{
    const int orders = region::intAt(getInfo(), "saotao_num");
    if (orders < 1 || !attSlider_) return 0;
    return std::max(1, std::min(static_cast<int>(attSlider_->getValue()), orders));
}

// All three ids must be readable before a dictionary is built, so callers get a complete target or
// null, never a partial one. The dictionary is new on each call, which lets sendAutoAttack add
// "times" to it.
engine::Dictionary* WKRegionCityPanel::targetParameters() const
{
    engine::Dictionary* city = dictForKey(getInfo(), "cityDict");
    int cityId = 0;
    int scopeId = 0;
    int areaId = 0;
    if (!city || !region::readPlainInteger(region::textAt(city, "cityid"), &cityId) ||
        !region::readPlainInteger(region::textAt(city, "scopeid"), &scopeId) ||
        !region::readPlainInteger(region::textAt(city, "areaid"), &areaId)) {
        engine::log("region city panel: the city's ids are not plain integers; nothing sent");
        return nullptr;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(region::decimal(cityId), "cityId");
    parameters->setObject(region::decimal(scopeId), "scopeId");
    parameters->setObject(region::decimal(areaId), "areaId");
    return parameters;
}

// The extra reference keeps the panel alive until close() has returned, even if closing drops the
// last other one.
void WKRegionCityPanel::closeKept()
{
    engine::Ref<WKRegionCityPanel> keep(this);
    close();
}

// --- Controls ---

void WKRegionCityPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    // A copy of the name, not a reference: the flag and message branch compares it again after
    // close(), when the control may be gone. A control that is not a WKControlConfig gives an
    // empty name and so reaches the base handling.
    const std::string name = config ? config->getName() : std::string();
    if (name == "jinru") {
        engine::Ref<WKRegionCityPanel> keep(this);
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showCity();
        close();
    } else if (name == "xinjian") {
        engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
        // city points into the panel's info and is read after close(), so the panel has to outlive
        // the closing.
        engine::Ref<WKRegionCityPanel> keep(this);
        engine::Dictionary* city = dictForKey(getInfo(), "cityDict");
        close();
        engine::Dictionary* mail = engine::Dictionary::create();
        mail->setObject(engine::String::create(region::textAt(city, "playername")), "fromname");
        if (WKMailWritePanel* write = WKMailWritePanel::create("ui/youjian_xiexin", mail)) write->show(nullptr);
    } else if (name == "gongji") {
        gongji();
    } else if (name == "saotao_btn") {
        saotaoAtt();
    } else if (name == "zhongzhi_btn") {
        WKAlertPanel* confirm = WKAlertPanel::create(
            "你确定要中止扫讨吗？", true, this,
            engine::selector<engine::ControlSelector>(&WKRegionCityPanel::endAutoAttack), false);
        if (confirm) confirm->show();
    } else if (name == "xiangqing_btn") {
        saotaoXiangqing();
    } else if (name == "qihao" || name == "liuyan") {
        engine::Ref<WKRegionCityPanel> keep(this);
        // The new popup is created from this info after the panel has closed, so the dictionary
        // gets a reference of its own.
        engine::Ref<engine::Dictionary> info(getInfo());
        close();
        if (name == "qihao") {
            if (WKRegionFlagPanel* flag = WKRegionFlagPanel::create("ui/diqu_xiugaiqihao", info)) flag->show();
        } else if (WKRegionMessagePanel* message = WKRegionMessagePanel::create("ui/diqu_xiugailiuyan", info)) {
            message->show();
        }
    } else {
        // Controls the panel does not know keep what their layout configures.
        WKInfoPanel::controlAction(control);
    }
}

void WKRegionCityPanel::gongji()
{
    engine::Dictionary* parameters = targetParameters();
    if (!parameters) return;
    region::send(this, "world", "attackOtherAreaCity", parameters);
}

// Shared by the button, which passes chosenTimes, and by the resend after a paid recovery, which
// passes failedTimes_. Both can be 0, and then nothing is sent.
void WKRegionCityPanel::sendAutoAttack(int times)
{
    if (times < 1) return;
    engine::Dictionary* parameters = targetParameters();
    if (!parameters) return;
    parameters->setObject(region::decimal(times), "times");
    region::send(this, "world", "startAutoAttack", parameters);
}

void WKRegionCityPanel::saotaoAtt()
{
    sendAutoAttack(chosenTimes());
}

void WKRegionCityPanel::saotaoXiangqing()
{
    if (WKRegionCityAttLogPanel* log = WKRegionCityAttLogPanel::create("ui/diqu_saotaoxiangqing", getInfo())) {
        // The log lies over this panel, which stays open under it: the panel layer keeps an
        // open popup that is not exclusive.
        setIsMutex(false);
        log->setIsMutex(false);
        log->show();
    }
}

// Runs when the player accepts the recovery alert. The request names no attack; which one to
// repeat is remembered in failedRequest_, and it goes out only when the "cdRecoverConfirm" reply
// arrives.
void WKRegionCityPanel::clearTokenCD(engine::Object*, unsigned)
{
    region::send(this, "battle", "cdRecoverConfirm", nullptr);
}

void WKRegionCityPanel::changeSliderValue(engine::Object*, unsigned)
{
    if (!attSlider_) return;
    // A separate dictionary carries the chosen count to the label. Writing it into the panel's
    // info would overwrite "saotao_num", the order total that chosenTimes uses as its upper limit,
    // so the limit would shrink with every move to the left.
    engine::Dictionary* shown = engine::Dictionary::create();
    shown->setObject(region::decimal(chosenTimes()), "saotao_num");
    if (auto* label = dynamic_cast<WKValueLabel*>(getChildByName("saotao_num_lable", -1))) label->reloadData(shown);
}

void WKRegionCityPanel::endAutoAttack(engine::Object*, unsigned)
{
    region::send(this, "world", "stopAutoAttack", nullptr);
}

// --- Replies ---

void WKRegionCityPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // The reply is told apart by its tag, which is the command name sent. A cooldown refusal
    // starts a chain: "cdRecover" asks the cost, the alert asks the player, "cdRecoverConfirm"
    // pays, and its reply repeats the attack.
    const std::string name = tag ? tag : "";
    if (error && *error) {
        if (region::isCooldownRefusal(error) && (name == "attackOtherAreaCity" || name == "startAutoAttack")) {
            // The recovery sends again what was refused.
            failedRequest_ = name == "attackOtherAreaCity" ? kAttack : kAuto;
            failedTimes_ = chosenTimes();
            refusalText_ = error;
            // Only asks for the cost. The refusal text is stored first because the reply may have
            // to show it in place of a question.
            region::send(this, "battle", "cdRecover", nullptr);
        } else if (WKSingleBattleView::isTriggerActionGuide(error)) {
            WKSingleBattleView::triggerActionGuide(error);
        } else {
            region::showAlert(error);
        }
        return;
    }
    // An error that is present but empty ends here without a message; the replies below need a
    // null error.
    if (error) return;

    if (name == "cdRecover") {
        const std::string cost = region::textAt(data, "cost");
        if (region::intAt(data, "cost") < 1) {
            // Nothing to pay for: the player learns why the attack did not go.
            if (!refusalText_.empty()) region::showAlert(refusalText_);
            return;
        }
        WKAlertPanel* confirm = WKAlertPanel::create(
            WKAlertPanelStyleOther, region::recoveryQuestion(cost), true, this,
            engine::selector<engine::ControlSelector>(&WKRegionCityPanel::clearTokenCD));
        if (confirm) confirm->show();
    } else if (name == "cdRecoverConfirm") {
        // The automatic attack is repeated with its stored count; any other stored value leads to
        // the single attack, whose target is read again from the panel's info.
        if (failedRequest_ == kAuto) sendAutoAttack(failedTimes_);
        else gongji();
    } else if (name == "attackOtherAreaCity") {
        region::playFight(data, "singleBattle_a");
        closeKept();
    } else if (name == "startAutoAttack") {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("成功发起扫讨",
                                                                                  engine::Color3B(255, 255, 255));
        // Keeps the panel alive through updateRegion as well as close(), which is why closeKept
        // alone would not do here.
        engine::Ref<WKRegionCityPanel> keep(this);
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateRegion();
        close();
    } else if (name == "getLeftAttackInfo") {
        if (engine::Dictionary* info = getInfo()) {
            // The remaining time is merged into the panel's info and the whole info is reloaded,
            // since the reply itself does not stand in for the city's other details.
            info->setObject(engine::String::create(region::textAt(data, "cd")), "cd");
            if (getContentView()) getContentView()->reloadControls(info);
        }
    } else if (name == "stopAutoAttack") {
        engine::Ref<WKRegionCityPanel> keep(this);
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateRegion();
        close();
    }
}
