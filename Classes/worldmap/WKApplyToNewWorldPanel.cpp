// Moving into the new world at once.
#include "worldmap/WKApplyToNewWorldPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "worldmap/WKApplyToNewWorldOKPanel.h"

#include "engine/base/Ref.h"

#include <string>

WKApplyToNewWorldPanel* WKApplyToNewWorldPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKApplyToNewWorldPanel();
    // The same ownership rule as in the application panel's create: a failed init releases the
    // only reference, and a success returns an autoreleased panel that the caller must retain to
    // keep.
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKApplyToNewWorldPanel::getClassName() const
{
    return "WKApplyToNewWorldPanel";
}

void WKApplyToNewWorldPanel::customDict() {}

void WKApplyToNewWorldPanel::show()
{
    WKPanel::show(nullptr);
}

void WKApplyToNewWorldPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    // A control that is not a WKControlConfig gets an empty name, which matches neither button.
    const std::string name = config ? config->getName() : std::string();
    if (name == "quxinshijie_btn") {
        // Moving needs no parameters. The panel stays open until the reply arrives under this tag.
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "transferToNewArea", nullptr,
                                                                     "transferToNewArea", true);
    } else if (name == "shengqingqianyi_btn") {
        // Holds the panel through close(), which may drop the last other reference while this
        // method is still running.
        engine::Ref<WKApplyToNewWorldPanel> keep(this);
        // The application panel gets this panel's own data, so it is created before the close.
        // This panel closes even when the other could not be built.
        if (WKApplyToNewWorldOKPanel* apply = WKApplyToNewWorldOKPanel::create("ui/shenqingxindiqu", getInfo()))
            apply->show();
        close();
    }
}

void WKApplyToNewWorldPanel::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    // After an error the player's flag and the scene stay as they were and the panel remains open;
    // an empty error text is passed over in silence.
    if (error) {
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    if (!tag || std::string(tag) != "transferToNewArea") return;
    engine::Ref<WKApplyToNewWorldPanel> keep(this);
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("恭喜你迁移新世界成功！",
                                                                                engine::Color3B(255, 255, 255));
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) {
        // The flag is set before showNewWorld, so whatever that call reads from the player already
        // finds the new value. Both steps are taken only when there is a main scene.
        if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) player->setInnewarea(1);
        main->showNewWorld();
    }
    close();
}
