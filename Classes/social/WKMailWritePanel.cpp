#include "social/WKMailWritePanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"

#include <string>

WKMailWritePanel* WKMailWritePanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKMailWritePanel();
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    if (engine::Node* title = panel->getChildByName("retitle", -1)) {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        const std::string own = player && player->getPlayername() ? player->getPlayername()->getString() : std::string();
        if (auto* label = dynamic_cast<engine::LabelTTF*>(title)) label->setString("来自" + own + "的邮件");
        title->setVisible(false);
    }
    panel->autorelease();
    return panel;
}

const char* WKMailWritePanel::getClassName() const
{
    return "WKMailWritePanel";
}
