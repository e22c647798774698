// The training pane: binding its buttons, preparing the general's row and the rebirth warnings.
#include "generals/WKTrainYou2View.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "generals/WKFullOpenJudge.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kAutoConfirm = "是否开启自动转生？";
constexpr const char* kRebirthConfirm = "您确定要将%s转生吗？";
constexpr const char* kAutoWarning = "是否开启自动转生？此时转生可能受到主城等级限制";
constexpr const char* kRebirthWarning = "您确定要将%s转生吗？此时转生可能受到主城等级限制";
// Further above the rebirth level than this, the main city's level no longer holds it back.
constexpr int kLevelsAboveRebirth = 8;

// Puts the name in by hand instead of formatting, so a percent sign in a name stays ordinary text.
// The pattern "A%sB" with the name "Li" gives "ALiB", and a pattern without the mark comes back
// unchanged.
std::string withName(const char* format, engine::Dictionary* general)
{
    const std::string name = general->valueForKey("generalname")->getString();
    const std::string text = format;
    const size_t at = text.find("%s");
    return at == std::string::npos ? text : text.substr(0, at) + name + text.substr(at + 2);
}

engine::String* number(int value)
{
    // A 32-bit integer needs at most 12 characters here: a sign, ten digits and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return engine::String::create(text);
}

// The pane binds its buttons on every reload. Without the removal the handlers would pile up and
// one tap would run the action several times.
void bindOnce(WKButton* button, engine::Object* target, engine::ControlSelector action)
{
    button->removeTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
}

}  // namespace

WKTrainYou2View* WKTrainYou2View::create()
{
    return engine::createAutoreleased<WKTrainYou2View>();
}

WKTrainYou2View::WKTrainYou2View() = default;
WKTrainYou2View::~WKTrainYou2View() = default;

const char* WKTrainYou2View::getClassName() const
{
    return "WKTrainYou2View";
}

WKButton* WKTrainYou2View::getAutoBtn() const { return autoBtn_; }
void WKTrainYou2View::setAutoBtn(WKButton* button) { autoBtn_ = button; }

void WKTrainYou2View::reloadControls(engine::Dictionary* data)
{
    if (!data || data->valueForKey("generalid")->getString().empty()) return;

    if (auto* train = dynamic_cast<WKButton*>(getChildByTag(kTrainButtonTag))) {
        bindOnce(train, this, engine::selector<engine::ControlSelector>(&WKTrainYou2View::addTrainForEvents));
    }
    // Both rebirth buttons share one handler, which tells them apart by tag.
    for (int tag : {kAutoRebirthButtonTag, kRebirthButtonTag}) {
        if (auto* button = dynamic_cast<WKButton*>(getChildByTag(tag))) {
            bindOnce(button, this, engine::selector<engine::ControlSelector>(&WKTrainYou2View::autoCheck));
        }
    }

    // Allowed only while the general is below the rebirth level: with shiftlv 40, level 39 writes
    // 1 and level 40 writes 0.
    const bool allowAuto = integerForKey(data, "shiftlv") > integerForKey(data, "generallevel");
    data->setObject(engine::String::create(allowAuto ? "1" : "0"), "allowauto");
    // Worked out again from the end time on each reload, so a row shown a second time does not
    // repeat its old remaining time.
    if (integerForKey(data, "cd") > 0) {
        data->setObject(number(WKFullOpenJudge::cooldownLeft(integerForKey(data, "endcd"))), "cd");
    }
    // Comes last, so that controls bound to the two values written above pick up the new ones.
    WKSubView::reloadControls(data);
}

void WKTrainYou2View::addTrainForEvents(engine::Object*, unsigned)
{
    addTrain();
}

// Takes the row chosen in the page's list and hands it to the training ground, whose reloadData
// highlights positions when a row has no "state".
void WKTrainYou2View::addTrain()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    auto* page = dynamic_cast<WKFullOpenJudge*>(getParent());
    if (!page) return;
    auto* list = dynamic_cast<WKControlConfig*>(page->controlByName("itemList", -1));
    auto* ground = dynamic_cast<WKControlConfig*>(page->controlByName("keng", -1));
    // No general chosen in the list: nothing to highlight the positions for.
    engine::Dictionary* general = list ? list->getDictValue() : nullptr;
    if (!general || !ground) return;
    ground->reloadData(general);
}

void WKTrainYou2View::autoCheck(engine::Object* sender, unsigned)
{
    auto* button = dynamic_cast<WKButton*>(sender);
    engine::Dictionary* general = button ? button->getDictValue() : nullptr;
    if (!general) return;
    const int shiftlv = integerForKey(general, "shiftlv");
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without player data the level counts as 0, which leads to the warning for any rebirth level
    // from 0 up.
    const int level = player ? player->getPlayerlevel() : 0;
    const bool isAuto = button->getTag() == kAutoRebirthButtonTag;

    // With a rebirth level of 30, a player at level 39 is 9 above and gets the button's own
    // confirmation, while one at 38 is 8 above and gets the warning.
    if (level - shiftlv > kLevelsAboveRebirth) {
        if (isAuto) {
            // Filled in only when empty, so a text already on the button is kept.
            if (button->getAlertText().empty()) button->setAlertText(kAutoConfirm);
        } else if (button->getGoldAlertText().empty()) {
            button->setGoldAlertText(withName(kRebirthConfirm, general));
        }
        button->sendActionsForControlEvents(engine::kControlEventValueChanged);
        return;
    }

    // Built before the button's texts are cleared below. Clearing them keeps the button from
    // asking a second time once the player has accepted this warning.
    const std::string warning = isAuto ? kAutoWarning : withName(kRebirthWarning, general);
    if (isAuto) {
        button->setAlertText(std::string());
    } else {
        button->setGoldAlertText(std::string());
    }
    // Stored before the alert appears, because allowAuto has no other way to know which of the two
    // buttons was tapped.
    setAutoBtn(button);
    WKAlertPanel* alert = WKAlertPanel::create(
        warning, true, this, engine::selector<engine::ControlSelector>(&WKTrainYou2View::allowAutoForEvents), false);
    if (alert) alert->show();
}

void WKTrainYou2View::allowAutoForEvents(engine::Object*, unsigned)
{
    allowAuto();
}

// Sends the same event that autoCheck sends when no warning is needed, so both ways end in the
// button's own command.
void WKTrainYou2View::allowAuto()
{
    // Held: the page's action may reload or close the page, and this pane with it.
    engine::Ref<WKButton> button = autoBtn_;
    if (button) button->sendActionsForControlEvents(engine::kControlEventValueChanged);
}
