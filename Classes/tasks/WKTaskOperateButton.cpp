// The task row's button: its command from the row, run by the enclosing page.
#include "tasks/WKTaskOperateButton.h"

#include "framework/WKSubView.h"
#include "framework/WKView.h"
#include "framework/plainIds.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"

#include <string>

namespace {

// Lets one button serve two kinds of row, chosen by `scheme_`. `reloadData` turns the row into a
// command module, a submodule and posts kept on the button; a tap then makes `buttonAction` hand
// the button to an enclosing view, which acts on them. For task rows the status picks picture and
// command from a table. An empty submodule means there is nothing to send.
struct StatusRow {
    const char* picture;
    const char* command;
    int floatingScheme;
};

// `status_` indexes these rows directly, so their order must follow the status constants: index 2
// gives the "done" command with floating scheme 8.
const StatusRow kStatusRows[] = {
    {"ui/ccbResources/tongyong/btn_jieshou.png", "receive", 0},
    {"ui/ccbResources/tongyong/btn_quxiao.png", "cancel", 0},
    {"ui/ccbResources/tongyong/btn_wancheng.png", "done", 8},
};

constexpr const char* kAgreeFreeText = "您将支持该进言，首次支持免费。";

engine::Dictionary* postsWith(const char* name, engine::String* value)
{
    engine::Dictionary* posts = engine::Dictionary::create();
    // A null value gives an empty dictionary rather than null, so setting it still replaces the id
    // left by the button's former row.
    if (value) posts->setObject(value, name);
    return posts;
}

}  // namespace

WKTaskOperateButton* WKTaskOperateButton::create()
{
    auto* button = engine::createAutoreleased<WKTaskOperateButton>();
    if (!button) return nullptr;
    // Set before `updateImage`, which reads it to choose the picture and command.
    button->status_ = kStatusReceive;
    button->taskId_ = 0;
    button->updateImage();
    button->addTargetWithActionForControlEvents(
        button, engine::selector<engine::ControlSelector>(&WKTaskOperateButton::buttonAction),
        engine::kControlEventTouchUpInside);
    button->setScheme(WKTaskOperateButtonScheme::Task);
    return button;
}

WKTaskOperateButton::WKTaskOperateButton() = default;

WKTaskOperateButton::~WKTaskOperateButton() = default;

const char* WKTaskOperateButton::getClassName() const
{
    return "WKTaskOperateButton";
}

void WKTaskOperateButton::reloadData(engine::Dictionary* data)
{
    if (scheme_ == WKTaskOperateButtonScheme::Task) {
        status_ = data ? data->valueForKey("status")->intValue() : 0;
        taskId_ = data ? data->valueForKey("id")->intValue() : 0;
        setOtherPosts(postsWith("taskId", engine::String::createWithFormat("%d", taskId_)));
        updateImage();
        // Only a row with a plain integer id is operated.
        if (!data || !plainIdOf(data->valueForKey("id")->getString())) {
            // Has to follow `updateImage`, which sets a command and enables the button for a known
            // status and would undo this.
            setCommandSubmodule("");
            setEnabled(false);
        }
        return;
    }
    if (scheme_ != WKTaskOperateButtonScheme::Guojia) return;
    // A reused cell's button may still be off from its last row or from a tap: each row starts
    // enabled, then the layout's conditions and the id decide.
    setEnabled(true);
    // Runs after the enabling above so that its conditions can still switch the button off; the id
    // test below only ever disables.
    WKButton::reloadData(data);
    // Only a plain integer id is sent; without one the button stays disabled.
    engine::String* id = data ? plainIdText(data->valueForKey("id"), "national advice id") : nullptr;
    setOtherPosts(postsWith("jinyanId", id));
    if (!id) setEnabled(false);
    setCommandModule("nation");
    if (type_ == WKTaskOperateButtonGuojiaType::Agree) {
        setCommandSubmodule("agreeNationTask");
        const int gold = data ? data->valueForKey("agreegold")->intValue() : 0;
        if (gold != 0) {
            // Each branch clears the other's text, since a reused button would otherwise keep the
            // prompt of its last row. An `agreegold` of 50 asks for 50 gold; 0 shows the free
            // text.
            setAlertText("");
            setGoldAlertText("您将支持该进言，需要花费" + std::to_string(gold) + "金币。");
        } else {
            setGoldAlertText("");
            setAlertText(kAgreeFreeText);
        }
    } else {
        setCommandSubmodule("setNationTask");
    }
}

void WKTaskOperateButton::updateImage()
{
    // Also guards the table lookup below against an index outside its rows.
    if (status_ < kStatusReceive || status_ > kStatusDone) {
        // A status the task module does not know: nothing to send.
        setCommandSubmodule("");
        setFloatingMessageScheme(0);
        setEnabled(false);
        return;
    }
    const StatusRow& row = kStatusRows[status_];
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled}) {
        // Each state gets a sprite of its own; when the picture does not load, that state's
        // background is left alone.
        if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(row.picture)) {
            setBackgroundSpriteForState(picture, state);
        }
    }
    setFloatingMessageScheme(row.floatingScheme);
    setCommandModule("task");
    setCommandSubmodule(row.command);
    setEnabled(true);
}

void WKTaskOperateButton::requestDidFinish(const char*, engine::Dictionary*, const char*) {}

void WKTaskOperateButton::buttonAction(engine::Object*, unsigned)
{
    // Only the two known schemes act on a tap.
    if (scheme_ != WKTaskOperateButtonScheme::Task && scheme_ != WKTaskOperateButtonScheme::Guojia) return;
    if (getCommandSubmodule().empty()) return;
    engine::Node* top = this;
    for (engine::Node* up = getParent(); up; up = up->getParent()) {
        auto* view = dynamic_cast<WKView*>(up);
        // Sub-views are passed over on the way up: from a button in a cell in a sub-view in a
        // page, the page gets the tap. The first match ends the climb, so one view acts per tap.
        if (view && !dynamic_cast<WKSubView*>(up)) {
            view->controlAction(this);
            return;
        }
        top = up;
    }
    // Reached when no such view encloses the button; `top` is then the outermost node, which gets
    // the tap if it is a view at all, even a sub-view.
    if (auto* view = dynamic_cast<WKView*>(top)) view->controlAction(this);
}
