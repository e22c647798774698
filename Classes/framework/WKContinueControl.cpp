/*
 * Counts up while a button is held, then repeats the button's command as a chain of requests.
 * setOpButton starts the timer for opCount, and stopCount turns the count into times_ and asks the
 * player. startDeal accepts each question and is entered again until none is left; then gotoDeal
 * sends one request, and requestDidFinish judges the reply and schedules gotoDeal again. A run
 * ends in finish or cancelDeal. Both may free the overlay, so no member may be used after them.
 */
#include "framework/WKContinueControl.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "core/WKWebServiceClient.h"
#include "framework/WKButton.h"
#include "framework/WKView.h"
#include "framework/frameworkHooks.h"
#include "framework/widgetHooks.h"


namespace {

const char kBackdropPicture[] = "ui/ccbResources/tongyong/tongyong_pic_huidi.png";
constexpr float kCountInterval = 0.02f;
// Enough to reach the cap: 1 call to 3, about 35 to 10, about 25 to 20 and 30 to 50, some 91 in
// all, or about 1.8 s. Slower steps in opCount need a larger number here.
constexpr unsigned kCountCalls = 100;
constexpr float kNextRequestDelay = 0.2f;
const engine::Color3B kWhite(255, 255, 255);

bool hasText(const char* text)
{
    return text && *text;
}

}  // namespace

// --- Life cycle ---

WKContinueControl* WKContinueControl::create(const engine::Size& size)
{
    return engine::createAutoreleased<WKContinueControl>(size);
}

WKContinueControl::WKContinueControl() = default;

WKContinueControl::~WKContinueControl()
{
    // A reply that arrived later would be delivered to a freed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

bool WKContinueControl::init(const engine::Size& size)
{
    if (!WKControl::init()) return false;
    setContentSize(size);
    if (engine::Scale9Sprite* backdrop = engine::Scale9Sprite::create(kBackdropPicture)) {
        backdrop->setContentSize(size);
        backdrop->setAnchorPoint(engine::Point(0, 0));
        backdrop->setPosition(engine::Point(0, 0));
        addChild(backdrop);
    }
    return true;
}

const char* WKContinueControl::getClassName() const
{
    return "WKContinueControl";
}

WKButton* WKContinueControl::getButton() const { return button_; }
void WKContinueControl::setButton(WKButton* button) { button_ = button; }
engine::LabelTTF* WKContinueControl::getCountLable() const { return countLable_; }
void WKContinueControl::setCountLable(engine::LabelTTF* label) { countLable_ = label; }
WKView* WKContinueControl::getView() const { return view_.get(); }
void WKContinueControl::setView(WKView* view) { view_ = view; }

std::string WKContinueControl::named(const char* pattern) const
{
    // Built without a fixed buffer, so a long action name is never cut inside a character.
    engine::String* name = button_ ? button_->getBtnName() : nullptr;
    std::string text = pattern;
    const size_t at = text.find("%s");
    // Only the first "%s" is replaced. Without a button or a name it is just removed: "连续%s失败!"
    // becomes "连续失败!".
    if (at != std::string::npos) text.replace(at, 2, name ? name->getString() : std::string());
    return text;
}

// --- Counting ---

void WKContinueControl::setOpButton(WKButton* button)
{
    // An owning reference: the button stays valid for the whole run, even if its page is taken
    // down meanwhile.
    button_ = button;
    if (!button) return;
    const engine::Size size = button->getContentSize();
    engine::String* picture = button->getBtnImageFile();
    if (engine::Scale9Sprite* repeat = picture ? engine::Scale9Sprite::create(picture->getString()) : nullptr) {
        // The overlay lies on the top layer, not beside the button, so the button's centre has to
        // be converted to world coordinates first.
        repeat->setPosition(button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
        addChild(repeat);
    }
    engine::LabelTTF* counter = engine::LabelTTF::create("", "Helvetica", 30);
    if (counter) {
        counter->setAnchorPoint(engine::Point(0.5f, 0));
        counter->setHorizontalAlignment(engine::TextAlignment::Center);
        counter->setPosition(button->convertToWorldSpace(engine::Point(size.width / 2, size.height + 10)));
        addChild(counter);
        countLable_ = counter;
    }
    // 99 repeats after the first call make up the 100 of kCountCalls.
    schedule(engine::selector<engine::ScheduleSelector>(&WKContinueControl::opCount), kCountInterval, kCountCalls - 1,
             0);
}

void WKContinueControl::opCount(float)
{
    // Without a label the count stays at 0, and the release then removes the overlay without a
    // question.
    if (!countLable_) return;
    if (count_ < 3) {
        count_ += 3;
    } else if (count_ < 10) {
        // The fraction is kept in count_ while the label shows the whole part, so at 0.2 a step
        // the shown number changes about every fifth call.
        count_ = static_cast<float>(count_ + 0.2);
    } else if (count_ < 20) {
        count_ = static_cast<float>(count_ + 0.4);
    } else {
        count_ += 1;
    }
    if (count_ >= kMaxCount) {
        count_ = kMaxCount;
        // The count rests at 50 until the release; stopCount then reads it as usual.
        unscheduleAllSelectors();
    }
    countLable_->setString(std::to_string(static_cast<int>(count_)));
}

void WKContinueControl::stopCount()
{
    unscheduleAllSelectors();
    // The button was released before the first counter step.
    if (count_ <= 0) {
        count_ = 0;
        cancelDeal();
        return;
    }
    // Cuts off the fraction just as the label does, so 12.8 asks for the 12 the player saw.
    times_ = static_cast<int>(count_);
    WidgetConfirmation confirmation;
    confirmation.text = named("您确定要连续%s") + std::to_string(times_) + "次吗?";
    confirmation.target = this;
    confirmation.accept = engine::selector<engine::ControlSelector>(&WKContinueControl::startDeal);
    confirmation.cancel = engine::selector<engine::ControlSelector>(&WKContinueControl::cancelDeal);
    // Without a panel the question counts as declined, which may take the overlay away.
    askWidgetConfirmation(confirmation);
}

// --- Repeating ---

void WKContinueControl::startDeal(engine::Object*, unsigned)
{
    if (!view_) {
        finish(named("连续%s失败!"), false);
        return;
    }
    // Each repetition spends what one tap would: the button's own confirmation and the gold
    // confirmation are asked once, before the first request.
    WidgetConfirmation confirmation;
    confirmation.target = this;
    confirmation.accept = engine::selector<engine::ControlSelector>(&WKContinueControl::startDeal);
    confirmation.cancel = engine::selector<engine::ControlSelector>(&WKContinueControl::cancelDeal);
    // The flag is set before asking, so the accept, which enters startDeal again, moves on to the
    // next question. With both texts present, startDeal runs three times: this question, the gold
    // question, then gotoDeal.
    if (!controlAsked_ && button_ && !button_->getAlertText().empty()) {
        controlAsked_ = true;
        confirmation.text = button_->getAlertText();
        confirmation.templateData = view_->getRootDict();
        askWidgetConfirmation(confirmation);
        return;
    }
    if (!goldAsked_ && button_ && !button_->getGoldAlertText().empty()) {
        goldAsked_ = true;
        const int id = button_->getGoldConfirmID();
        // A negative id always asks; any other asks only if goldNeedsConfirm says so. When it does
        // not, control falls through to gotoDeal.
        if (id < 0 || goldNeedsConfirm(id)) {
            confirmation.text = button_->getGoldAlertText();
            confirmation.gold = true;
            confirmation.goldConfirmID = id;
            confirmation.templateData =
                button_->getGoldAlertMyself() == 1 ? button_->getDictValue() : view_->getRootDict();
            askWidgetConfirmation(confirmation);
            return;
        }
    }
    gotoDeal();
}

void WKContinueControl::gotoDeal(float)
{
    if (!view_) {
        // The page went during the run: nothing is left to send for, and the touches go back.
        cancelDeal();
        return;
    }
    // requestDidFinish lowers times_ after each reply it lets pass, so this is reached once the
    // last repetition is answered.
    if (times_ < 1) {
        // A run in which no repetition went through is no success, even when errors let it go on.
        finish(named(succeeded_ > 0 ? "连续%s完成!" : "连续%s失败!"), true);
        return;
    }
    const std::string command = button_ ? button_->getCommandSubmodule() : std::string();
    if (command.empty()) {
        engine::log("hold-to-repeat: the button has no command to repeat (%s)", named("%s").c_str());
        finish(named("连续%s失败!"), false);
        return;
    }
    // button_ needs no test here: a non-empty command can only have come from a button.
    const std::string module = button_->getCommandModule();
    // The keys are asked for again at every request, not once for the run.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, module.empty() ? nullptr : module.c_str(),
                                                                 command.c_str(), view_->postKeys(button_),
                                                                 command.c_str(), true);
}

void WKContinueControl::requestDidFinish(const char*, engine::Dictionary* data, const char* error)
{
    bool goesOn = !hasText(error);
    if (!goesOn && button_ && button_->getContinueKeep() == 1) {
        goesOn = true;
        // With no list, every error is tolerated; with one, an error containing any of its texts
        // ends the run.
        if (engine::Array* stops = button_->getContinueKeepExArray()) {
            const std::string text = error;
            for (engine::Object* object : *stops) {
                auto* stop = dynamic_cast<engine::String*>(object);
                // Empty entries are skipped because find with an empty string matches every text,
                // which would turn each error into a stop.
                if (stop && !stop->getString().empty() && text.find(stop->getString()) != std::string::npos) {
                    goesOn = false;
                    break;
                }
            }
        }
    }
    if (!goesOn) {
        finish(std::string(error ? error : "") + "\n" + named("本次%s失败, 连续终止!"), true);
        return;
    }

    if (hasText(error)) {
        showFloatingText(error, kWhite);
    } else {
        ++succeeded_;
        showFloatingMessages(data, button_ ? button_->getFloatingMessageScheme() : 0, kWhite);
    }
    // A tolerated error uses up a repetition too: 5 times with 2 errors sends 5 requests and
    // leaves succeeded_ at 3.
    --times_;
    if (countLable_) countLable_->setString(std::to_string(times_));
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKContinueControl::gotoDeal), kNextRequestDelay);
}

void WKContinueControl::finish(const std::string& message, bool reloadPage)
{
    // Taken before cancelDeal, which may free the overlay and view_ with it. The strong reference
    // also keeps the page alive until the reload below is done.
    engine::Ref<WKView> view = view_.get();
    cancelDeal();
    // From here on the overlay may be gone: only locals are used.
    showWidgetAlert(message);
    if (reloadPage && view) view->loadPageData();
}

void WKContinueControl::cancelDeal(engine::Object*, unsigned)
{
    engine::Node* topLayer = widgetTopLayer();
    // May free this object, so the line after it relies on the local topLayer alone.
    removeFromParent();
    if (topLayer) topLayer->setSwallowsTouches(false);
}
