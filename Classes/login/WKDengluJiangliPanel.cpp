/*
 * Shows one day's login reward and lets the player leave it through the confirm button. Creation
 * hides the close button and blocks touches from reaching what lies beneath; confirming clears the
 * reward flag in the stored player info and closes the panel.
 */
#include "login/WKDengluJiangliPanel.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "login/loginScreenParts.h"

#include "engine/base/Log.h"

namespace {
constexpr const char* kConfirmButton = "queding_btn";
}

WKDengluJiangliPanel* WKDengluJiangliPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    auto* panel = new WKDengluJiangliPanel();
    if (!panel->init(layoutFile, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    // The base init must have run before this, and a layout without a close button is accepted.
    if (panel->getCloseButton()) panel->getCloseButton()->setVisible(false);
    panel->setSwallowsTouches(true);
    panel->autorelease();
    return panel;
}

const char* WKDengluJiangliPanel::getClassName() const
{
    return "WKDengluJiangliPanel";
}

engine::Node* WKDengluJiangliPanel::parentToShow()
{
    setScale(getPanelWinScaleSize());
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getPanelLayer() : nullptr;
}

void WKDengluJiangliPanel::customDict() {}

void WKDengluJiangliPanel::show()
{
    engine::Node* parent = parentToShow();
    if (!parent) {
        engine::log("login: no layer for the daily reward (%s)", kLayout);
        return;
    }
    // parentToShow() has already set another scale on this panel, so this call has to come after
    // it to take effect.
    setScale(getMaxWinScaleSize());
    placePanelOn(this, parent, 9, 0);
}

void WKDengluJiangliPanel::controlAction(engine::Object* sender)
{
    // The base class's handling is not called, so a tap on another control does nothing here.
    if (!isControlNamed(sender, kConfirmButton)) return;
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPerdayreward(0);
    close();
}

void WKDengluJiangliPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    if (error) showPlainAlert(error);
}
