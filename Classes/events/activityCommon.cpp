// The activity buttons' shared tables and helpers.
#include "events/activityCommon.h"

#include "core/WKWebServiceClient.h"
#include "events/eventScreens.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstring>

namespace {

// Looked up by type through activityCommandOf. The tag, not the command, picks the panel
// afterwards: types 5 and 6 both send "get51EventTime", and only their tags "BingQiActivity" and
// "WuJiangActivity" tell the two replies apart. A new row therefore needs a tag of its own if it
// is to open its own panel.
const ActivityCommand kCommands[] = {
    {1, "goldGift", "getGoldGiftInfo", "getGoldGiftInfo"},
    {2, "task", "getXinshouTaskList", "getXinshouTaskList"},
    {4, "battle", "getComboList", "getComboList"},
    {5, "server", "get51EventTime", "BingQiActivity"},
    {6, "server", "get51EventTime", "WuJiangActivity"},
    {7, "giftEvent", "getCopperEventGiftInfo", "getCopperEventGiftInfo"},
    {8, "archEvent", "getArchInfo", "GetKaoGuInfo"},
    {9, "", "worldGoods", "worldGoods"},
    {10, "gift", "getEventGiftInfo", "getEventGiftInfo"},
    {11, "nation", "getPrestigeReward", "getPrestigeReward"},
    {18, "giftEvent", "getGoldEventGiftInfo", "getGoldEventGiftInfo"},
    {19, "playerAnswer", "getQuestion2", "getQuestion2"},
    {23, "gemCard", "getGemCardInfo", "getGemCardInfo"},
};

// Each tag must equal the tag of a row in the command table, and each class name must be one that
// registerEventPanels adds, or the opening fails. "getPrestigeReward" has no row here, so
// activityPanelOf gives null for that reply.
const ActivityPanelOpening kPanels[] = {
    {"getGoldGiftInfo", "WKGoldGiftEventPanel", "ui/bafanggongbao"},
    {"getXinshouTaskList", "WKXinshouActivityPanel", "ui/xinshouhuodong"},
    {"getComboList", "WKRecommandBattlePanel", "ui/tiaozhan"},
    {"BingQiActivity", "WKBingQiActivity", "ui/bingqihuodong"},
    {"getCopperEventGiftInfo", "WKCopperGiftActivityPanel", "ui/yinbifanfanle"},
    {"getGoldEventGiftInfo", "WKJinBiLiBaoActivityPanel", "ui/jinbilibao"},
    {"WuJiangActivity", "WKWuJiangActivity", "ui/wujianghuodong"},
    {"GetKaoGuInfo", "WKKaoGuActivity", "ui/kaogu"},
    {"worldGoods", "WKWorldGoodsActivityPanel", "ui/suipianshouji"},
    {"getQuestion2", "WKMeiriBingqiActivityPanel", "ui/meiribignqi"},
    {"getEventGiftInfo", "WKFestivalGiftActivityPanel", "ui/zhengshouhuodong"},
    {"getGemCardInfo", "WKGupaiBaoshiActivity", "ui/gupaibaoshile"},
};

}  // namespace

bool showActivityError(const char* error)
{
    // Null and "" both count as no error, so callers can pass the error argument of a reply
    // straight in.
    if (!error || !*error) return false;
    if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
    // True means that there was an error, not that the alert appeared: it is returned even when
    // the alert could not be created.
    return true;
}

std::string activityControlName(engine::Object* control)
{
    // The cast gives null for a null control as well as for one of another class, and both end as
    // an empty name.
    auto* config = dynamic_cast<WKControlConfig*>(control);
    return config ? config->getName() : std::string();
}

void showActivityPicture(engine::Sprite* sprite, const std::string& file)
{
    if (!sprite) return;
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return;
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    // The rectangle is set again from the new texture's size; with the old one kept, a picture of
    // another size would show cropped or with the wrong area.
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

bool activityTagIs(const char* tag, const char* expected)
{
    // The null test has to come first, as strcmp must not be given a null pointer.
    return tag && std::strcmp(tag, expected) == 0;
}

const ActivityCommand* activityCommandOf(int type)
{
    for (const ActivityCommand& command : kCommands) {
        // The pointer leads into the constant table, so it stays valid for the whole run and the
        // caller does not free it. Type 3, for example, has no row and gives null.
        if (command.type == type) return &command;
    }
    return nullptr;
}

void sendActivityCommand(ClientProtocol* requester, const ActivityCommand& command)
{
    // The requester gets the reply under command.tag, which for type 8 is "GetKaoGuInfo" although
    // the command sent is "getArchInfo".
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(requester, command.module, command.command, nullptr,
                                                                 command.tag, true);
}

const ActivityPanelOpening* activityPanelOf(const char* tag)
{
    if (!tag) return nullptr;
    for (const ActivityPanelOpening& opening : kPanels) {
        if (std::strcmp(opening.tag, tag) == 0) return &opening;
    }
    return nullptr;
}

bool openActivityPanel(const ActivityPanelOpening& opening, engine::Dictionary* reply)
{
    // The class is opened by name through the table in eventScreens.cpp, which keeps the panel
    // headers out of this file.
    return openEventPanel(opening.panelClass, opening.layout, reply);
}
