/*
 * Runs a countdown in milliseconds taken from the page's data and handles its paid early end.
 * reloadData reads the time and passes it to loadAll, which switches the label between running and
 * ended; the ticker's update takes a second off and enters loadAll again. A tap on the clear
 * button sends the price query, whose reply leads, directly or through a gold confirmation, to the
 * clearing command. The success of that command ends the countdown through loadAll and then calls
 * the owner. These paths share the interval, the type and the running flag.
 */
#include "widgets/WKTimerLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/frameworkHooks.h"
#include "widgets/WKLabelCommonTimer.h"
#include "widgets/WKLabelFactory.h"
#include "widgets/WKLabelProtocol.h"
#include "widgets/WKStringLabel.h"
#include "widgets/countdownText.h"
#include "framework/widgetHooks.h"

#include <algorithm>
#include <string>

namespace {

const char kClearButtonPicture[] = "general/miaoCD_button.png";
const char kTapSound[] = "music/anniu.mp3";
const char kPreClearTag[] = "pre clear";
const char kClearTag[] = "clear";
constexpr float kMinHeight = 25;
constexpr float kZeroEventDelay = 0.5f;
constexpr int kErrorAlertStyle = 1;

const engine::Color3B kRunningColor(255, 255, 255);
const engine::Color3B kFlaggedColor(215, 88, 53);
const engine::Color3B kEndColor(109, 202, 62);

bool hasText(const char* text)
{
    return text && *text;
}

// The non-empty text at the path, or null.
engine::String* timeText(engine::Dictionary* data, const std::string& path)
{
    engine::String* text = valueForKeyPath(data, path);
    return text && !text->getString().empty() ? text : nullptr;
}

}  // namespace

// --- Life cycle ---

WKTimerLabel* WKTimerLabel::create()
{
    return engine::createAutoreleased<WKTimerLabel>(engine::Rect());
}

WKTimerLabel::WKTimerLabel() = default;

WKTimerLabel::~WKTimerLabel()
{
    // The label is the target of the requests it sends, so they are cancelled here; a reply
    // arriving later would be delivered to a freed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

bool WKTimerLabel::init(const engine::Rect&)
{
    // The content size below is taken from this frame, and its height of 25 is later the least
    // height loadAll gives the label.
    frameRect_ = engine::Rect(0, 0, 150, 25);
    if (!WKControl::init()) return false;
    setContentSize(frameRect_.size);
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(0, 0));
    if (WKStringLabel* text = WKLabelFactory::createStringLabel()) {
        addChild(text);
        // Both members point to one object: this plain pointer is used for drawing, the hold keeps
        // the label alive. setTimerLabel changes only the first and holdTimerLabel only the
        // second.
        timerLabel_ = text;
        timerLabelHold_ = text;
    }
    interval_ = 0;
    return true;
}

bool WKTimerLabel::init()
{
    return init(engine::Rect());
}

const char* WKTimerLabel::getClassName() const
{
    return "WKTimerLabel";
}

// --- Fields ---

engine::String* WKTimerLabel::getFormat1() const { return format1_; }
void WKTimerLabel::setFormat1(engine::String* format) { format1_ = format; }
engine::String* WKTimerLabel::getFormat2() const { return format2_; }
void WKTimerLabel::setFormat2(engine::String* format) { format2_ = format; }
engine::String* WKTimerLabel::getPreClear() const { return preClear_; }
void WKTimerLabel::setPreClear(engine::String* command) { preClear_ = command; }
engine::String* WKTimerLabel::getClear() const { return clear_; }
void WKTimerLabel::setClear(engine::String* command) { clear_ = command; }
engine::String* WKTimerLabel::getAlertMsg() const { return alertMsg_; }
void WKTimerLabel::setAlertMsg(engine::String* text) { alertMsg_ = text; }
WKButton* WKTimerLabel::getStopButton() const { return stopButton_; }
void WKTimerLabel::setStopButton(WKButton* button) { stopButton_ = button; }
engine::Object* WKTimerLabel::getStopTarget() const { return stopTarget_.get(); }
void WKTimerLabel::setStopTarget(engine::Object* target) { stopTarget_ = target; }
engine::Object* WKTimerLabel::getTimerTarget() const { return timerTarget_.get(); }
void WKTimerLabel::setTimerTarget(engine::Object* target) { timerTarget_ = target; }

engine::Node* WKTimerLabel::timerLabelNode() const
{
    // Casts across from the protocol to the node side; no label, or one that is not a node, gives
    // null.
    return dynamic_cast<engine::Node*>(timerLabel_);
}

// --- Counting ---

void WKTimerLabel::update()
{
    // The type is passed back unchanged so that the colour stays. With 1500 left this tick gives
    // 500 and the label runs on; the next gives -500, which ends it.
    interval_ -= 1000;
    loadAll(interval_, timerType_);
}

void WKTimerLabel::reloadData(engine::Dictionary* data)
{
    WKControlConfig::reloadData(data);
    // Tested after the binding part has seen the data, because a data reload is what shows a
    // conditionally hidden control. A label still hidden keeps its old value dictionary and time.
    if (!isVisible()) return;
    // Kept for clearParameters, which reads the post values from it when a command is sent.
    setDictValue(data);

    engine::Array* keys = getKeys();
    if (keys && keys->count() == 2) {
        auto* timeKey = dynamic_cast<engine::String*>(keys->objectAtIndex(0));
        auto* typeKey = dynamic_cast<engine::String*>(keys->objectAtIndex(1));
        engine::String* time = timeKey ? timeText(data, timeKey->getString()) : nullptr;
        if (!time) return;
        interval_ = std::max(0.0, time->doubleValue());
        engine::String* type = typeKey ? timeText(data, typeKey->getString()) : nullptr;
        // Without a type the new time is only stored; a label already counting draws it at its
        // next tick, a second less and under the old type.
        if (type) loadAll(interval_, type->intValue());
        return;
    }
    if (getKey().empty()) return;
    engine::String* time = timeText(data, getKey());
    if (!time) return;
    interval_ = std::max(0.0, time->doubleValue());
    // Type 1 selects the flagged colour. A row with "nationtoken" and "isking" 0 gives 1; a row
    // without "nationtoken" gives 0 whatever "isking" says.
    const bool flagged = data->objectForKey("nationtoken") && integerForKey(data, "isking") != 1;
    loadAll(interval_, flagged ? 1 : 0);
}

engine::String* WKTimerLabel::getTimerFormat(unsigned long long seconds) const
{
    // The cap of 2^62 keeps the count within the signed type before the cast.
    const long long counted = static_cast<long long>(std::min<unsigned long long>(seconds, 1ULL << 62));
    return engine::String::create(
        countdownText(counted, noHour_ == 1 ? CountdownHours::FromOneHour : CountdownHours::Always));
}

std::string WKTimerLabel::runningText(double milliseconds) const
{
    // A running label without a template shows the bare time text.
    std::string pattern = format1_ ? format1_->getString() : "&";
    // The cast below cuts fractions of a second, so 1500 ms shows as 1 second and 999 ms as 0
    // while the label still runs. The cap of 1e18 keeps the value within the integer type, outside
    // which the conversion would be undefined.
    const double seconds = std::min(milliseconds / 1000, 1e18);
    replaceNextFormat(pattern, getTimerFormat(static_cast<unsigned long long>(seconds))->getString());
    return pattern;
}

// Called with a time from the data, from each tick, and with 0 after a successful clear. While a
// clear button exists, a positive time only redraws the text. A label without one passes through
// the layout and addLabel again on each tick.
void WKTimerLabel::loadAll(double milliseconds, int type)
{
    if (milliseconds > 0) {
        interval_ = milliseconds;
        timerType_ = type;
        if (timerLabel_) {
            timerLabel_->setLabelColor(type == 1 ? kFlaggedColor : kRunningColor);
            timerLabel_->setLabelString(runningText(milliseconds));
        }
        if (stopButton_) return;  // registered already; only the text changes
        const engine::Size text = timerLabel_ ? timerLabel_->getContentSize() : engine::Size();
        // The extra 110 leaves room for the button, which is 86 x 0.7 = 60.2 wide once scaled. The
        // size must be set before the button is placed, because its right edge sits at width(): a
        // text 90 wide gives a label of 200 and a button from 139.8 to 200.
        setContentSize(engine::Size(text.width + 110, std::max(frameRect_.size.height, text.height)));
        // The clearing command decides whether there is a button, although a tap sends the price
        // query first.
        if (clear_ && !clear_->getString().empty()) {
            if (WKButton* button = WKButton::create()) {
                button->setPreferredSize(engine::Size(86, 54));
                button->setBackgroundSpriteForState(engine::Scale9Sprite::create(kClearButtonPicture),
                                                    engine::kControlStateNormal);
                button->setScale(0.7f);
                button->setAnchorPoint(engine::Point(1, 0.5f));
                button->setPosition(engine::Point(width(), text.height / 2));
                button->addTargetWithActionForControlEvents(
                    this, engine::selector<engine::ControlSelector>(&WKTimerLabel::stopBtnClick),
                    engine::kControlEventTouchUpInside);
                addChild(button);
                stopButton_ = button;
            }
        }
        WKLabelCommonTimer::sharedInstance()->addLabel(this);
        // Arms the end event: a label that never ran, such as one whose first time is 0, does not
        // fire it.
        isRunning_ = true;
        return;
    }

    if (timerLabel_) {
        timerLabel_->setLabelColor(kEndColor);
        timerLabel_->setLabelString(format2_ ? format2_->getString() : std::string());
    }
    // Dropping the button also makes the next positive time lay out, build the button and register
    // again.
    if (stopButton_) {
        stopButton_->removeFromParent();
        stopButton_.reset();
    }
    WKLabelCommonTimer::sharedInstance()->removeLabel(this);
    interval_ = 0;
    // The flag is cleared together with firing, so further calls with zero do not send the event
    // again until a positive time has run.
    if (!getCommandSubmodule().empty() && isRunning_) {
        isRunning_ = false;
        // The event leaves from the scheduler, after loadAll and its caller have returned, so its
        // targets do not act in the middle of this change of state.
        scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKTimerLabel::delayAction), kZeroEventDelay);
    }
}

void WKTimerLabel::delayAction(float)
{
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

// --- Clearing ---

engine::Dictionary* WKTimerLabel::clearParameters()
{
    engine::Dictionary* fixed = getOtherPosts();
    // The fixed values are copied, so that the row's values added below do not stay in the
    // configured dictionary.
    engine::Dictionary* parameters = fixed ? engine::Dictionary::createWithDictionary(fixed) : engine::Dictionary::create();
    engine::Dictionary* values = getDictValue();
    engine::Dictionary* sources = getPostKeysValues();
    if (values && sources) {
        // Each entry maps a posted name to a key of the row: "id" to "gid", with "gid" 7 in the
        // row, posts "id" 7. It replaces a fixed value of the same name. Entries whose source is
        // not a string are skipped.
        for (const engine::DictElement& pair : *sources) {
            auto* source = dynamic_cast<engine::String*>(pair.getObject());
            if (!source) continue;
            // A plain key of the row, as the server sent it; the client percent-encodes it.
            parameters->setObject(values->valueForKey(source->getString()), pair.getStrKey());
        }
    }
    return parameters;
}

void WKTimerLabel::sendClearCommand(engine::String* command, const char* tag)
{
    if (!command || command->getString().empty()) return;
    const std::string& text = command->getString();
    // "general!clear" gives the module "general" and the command "clear"; "clear" alone, or
    // "!clear", is sent with a null module. Only the first "!" splits, so "a!b!c" gives "a" and
    // "b!c".
    const size_t bang = text.find('!');
    const std::string module = bang == std::string::npos ? std::string() : text.substr(0, bang);
    const std::string name = bang == std::string::npos ? text : text.substr(bang + 1);
    // The tag comes back in requestDidFinish, which chooses the reply's handler by it.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, module.empty() ? nullptr : module.c_str(),
                                                                 name.c_str(), clearParameters(), tag, true);
}

void WKTimerLabel::stopBtnClick(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    // Its own reference keeps the button alive until guideTapped, even if stopButton_ is dropped
    // during the send.
    engine::Ref<WKButton> button = stopButton_;
    // A missing or empty price query sends nothing, and then no clearing command follows from the
    // tap.
    sendClearCommand(preClear_, kPreClearTag);
    guideTapped(button);
}

void WKTimerLabel::alertAccept(engine::Object*, unsigned)
{
    // Reached from the confirmation, or directly from priceArrived when none is needed; neither
    // argument is used.
    sendClearCommand(clear_, kClearTag);
}

void WKTimerLabel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // An error only shows its message: the countdown runs on and the button stays for another tap.
    if (hasText(error)) {
        showWidgetAlert(error, kErrorAlertStyle);
        return;
    }
    if (!tag) return;
    if (std::string(tag) == kPreClearTag) {
        priceArrived(data);
    } else if (std::string(tag) == kClearTag) {
        clearSucceeded(data);
    }
}

void WKTimerLabel::priceArrived(engine::Dictionary* reply)
{
    const int cost = integerForKey(reply, "cost");
    // A cost below 1 or a missing template stops the exchange here, with nothing asked and nothing
    // sent.
    if (cost < 1 || !alertMsg_) return;
    std::string message = alertMsg_->getString();
    // A cost of 20 turns "Spend & gold?" into "Spend 20 gold?".
    replaceNextFormat(message, std::to_string(cost));
    const int id = getGoldConfirmID();
    // A negative id is asked about every time. With id 3, the clearing command goes out at once if
    // goldNeedsConfirm(3) is false.
    if (id >= 0 && !goldNeedsConfirm(id)) {
        alertAccept(nullptr, 0);
        return;
    }
    WidgetConfirmation confirmation;
    confirmation.text = message;
    confirmation.gold = true;
    confirmation.goldConfirmID = id;
    confirmation.target = this;
    confirmation.accept = engine::selector<engine::ControlSelector>(&WKTimerLabel::alertAccept);
    askWidgetConfirmation(confirmation);
}

void WKTimerLabel::clearSucceeded(engine::Dictionary* reply)
{
    // Any state other than 1 leaves the countdown and its button as they are.
    if (integerForKey(reply, "state") != 1) return;
    // Ending the countdown tells its owner, who may close the screen and free this label: what
    // is needed afterwards is read first.
    const bool reloadPages = getReloadPage();
    engine::WeakRef<engine::Object> target = stopTarget_;
    const WKTimerCallback action = stopAction_;
    engine::WeakRef<WKTimerLabel> alive(this);
    interval_ = 0;
    // Takes the same way as a countdown that runs out, so a configured command's event is
    // scheduled here too.
    loadAll(0, timerType_);
    // The label is passed as the sender, so it has to be alive as well as the target.
    if (alive && target && action) (target.get()->*action)(this, reply);
    // Uses the copy read above: after the callback the label may be gone, and no member may be
    // touched.
    if (reloadPages) reloadOpenTabPages();
}

// --- Tutorial and touches ---

engine::Node* WKTimerLabel::getChildByIndex(int)
{
    return stopButton_;
}

engine::Node* WKTimerLabel::hitTest(engine::Touch* touch, engine::Event* event)
{
    return engine::Node::hitTest(touch, event);
}
