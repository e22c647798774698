// Applying to move into the new world.
#include "worldmap/WKApplyToNewWorldOKPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKWebServiceClient.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "framework/WKEditBox.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"

#include <string>

WKApplyToNewWorldOKPanel* WKApplyToNewWorldOKPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKApplyToNewWorldOKPanel();
    // A null layout is passed on as an empty name. When init fails, the reference from `new` is
    // released here; on success autorelease gives it up, so the caller does not own the panel.
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKApplyToNewWorldOKPanel::getClassName() const
{
    return "WKApplyToNewWorldOKPanel";
}

void WKApplyToNewWorldOKPanel::customDict() {}

void WKApplyToNewWorldOKPanel::show()
{
    WKPanel::show(nullptr);
}

void WKApplyToNewWorldOKPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config || config->getName() != "queding_btn") return;
    auto* edit = dynamic_cast<WKEditBox*>(getChildByName("msg_edit", -1));
    engine::EditBox* box = edit ? edit->getEditBox() : nullptr;
    // A layout without the edit control or its box ends here just like an empty text, before any
    // request is built.
    if (!box || box->getText().empty()) return;
    // One value: the client percent-encodes it, so "&" and "=" stay inside the text.
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(box->getText()), "appInfo");
    // The panel itself is the receiver of the reply, and the second "applyToNewArea" is the tag
    // that requestDidFinish compares.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "applyToNewArea", parameters,
                                                                 "applyToNewArea", true);
}

void WKApplyToNewWorldOKPanel::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    // Any non-null error ends the handling with the panel still open, so the text can be sent
    // again. An empty error text shows no alert.
    if (error) {
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    // The null test must come first, because a std::string cannot be built from a null pointer.
    if (!tag || std::string(tag) != "applyToNewArea") return;
    // Updating the world or closing may drop the last other reference to this panel; this one
    // keeps it alive until the method returns.
    engine::Ref<WKApplyToNewWorldOKPanel> keep(this);
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("申请成功，请耐心等待！",
                                                                                engine::Color3B(255, 255, 255));
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateWorld(false);
    close();
}
