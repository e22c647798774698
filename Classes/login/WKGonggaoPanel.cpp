/*
 * Shows the announcement page on a given node or on the panel's default parent, leaves control
 * actions to the base panel and adds a sound for the confirm button.
 */
#include "login/WKGonggaoPanel.h"

#include "core/screenScale.h"
#include "login/loginScreenParts.h"

#include "engine/base/Log.h"

namespace {
constexpr const char* kConfirmButton = "queding_btn";
}

WKGonggaoPanel* WKGonggaoPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    auto* panel = new WKGonggaoPanel();
    if (!panel->init(layoutFile, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKGonggaoPanel::getClassName() const
{
    return "WKGonggaoPanel";
}

void WKGonggaoPanel::show(engine::Node* view)
{
    // The default parent is looked up only when the caller names none; if that fails too, the
    // panel is logged and stays unshown.
    if (!view) view = parentToShow();
    if (!view) {
        engine::log("login: no layer for the announcement (%s)", kLayout);
        return;
    }
    setScale(getMinWinScaleSize());
    placePanelOn(this, view, 0, -20);
}

void WKGonggaoPanel::customDict() {}

void WKGonggaoPanel::controlAction(engine::Object* sender)
{
    // The base class acts on every control first; the name check afterwards decides only about the
    // sound.
    WKInfoPanel::controlAction(sender);
    if (isControlNamed(sender, kConfirmButton)) playButtonSound();
}

void WKGonggaoPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    if (error) showPlainAlert(error);
}
