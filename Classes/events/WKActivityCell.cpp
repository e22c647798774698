// A button of the activity centre list.
#include "events/WKActivityCell.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "events/WKActivityPanel.h"
#include "events/activityCommon.h"
#include "events/eventScreens.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKFloatingMessageManager.h"
#include "framework/WKInfoPanel.h"
#include "framework/WKLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace {

constexpr const char* kPictureFolder = "ui/ccbResources/linshihuodong/";

// Maps an activity type to its picture file. Types 3 and 4, for example, have no row, so such
// cells keep the picture they already show.
const struct {
    int type;
    const char* picture;
} kPictures[] = {
    {1, "bafanggongbao.png"},     {2, "xinshouhuodong.png"},        {5, "bingqihuodong.png"},
    {6, "wujianghuodong.png"},    {7, "yinbifanfan.png"},           {8, "kaoguhuodong.png"},
    {9, "suipianshouji.png"},     {10, "zhengshouhuodong.png"},     {18, "xiaofeilibao.png"},
    {19, "meiribingqi.png"},      {21, "yushiqingxiao.png"},        {22, "baoshiqingxiao.png"},
    {23, "baobeifanpai.png"},     {25, "shouchongyoulianniu.png"}, {26, "chongzhishuangbeianniu.png"},
    {186, "chongji_pic_icon.png"},
};

// Null for a type without a row; callers must test it before building a path.
const char* pictureOf(int type)
{
    for (const auto& row : kPictures) {
        if (row.type == type) return row.picture;
    }
    return nullptr;
}

}  // namespace

WKActivityCell* WKActivityCell::create()
{
    return engine::createAutoreleased<WKActivityCell>();
}

WKActivityCell* WKActivityCell::create(int type)
{
    WKActivityCell* cell = create();
    // The type is set after init has run, since init itself resets it to 0.
    if (cell) cell->setActivityType(type);
    return cell;
}

WKActivityCell::WKActivityCell() = default;

WKActivityCell::~WKActivityCell()
{
    // A reply still on its way reaches no freed cell.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKActivityCell::getClassName() const
{
    return "WKActivityCell";
}

bool WKActivityCell::init()
{
    if (!WKButton::init()) return false;
    setOpacity(0);
    setAnchorPoint(engine::Point(0, 0));
    setPreferredSize(engine::Size(150, 500));
    // Touches come back to the cell itself, and touchAction then decides by the type.
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKActivityCell::touchAction),
                                        engine::kControlEventTouchUpInside);
    setActivityType(0);
    // The default picture is only a starting point: no row of kPictures has type 0, so the
    // updateInfo call below leaves it in place. If the picture cannot be created, the cell still
    // initialises, without an icon.
    if (engine::Sprite* icon = engine::Sprite::create(kDefaultPicture)) {
        icon->setAnchorPoint(engine::Point(0.5f, 0));
        // The anchor is the picture's bottom centre, so half the cell's width centres it; the
        // preferred size is set earlier for that reason.
        icon->setPosition(engine::Point(getContentSize().width / 2, 0));
        addChild(icon, 1);
        setIconPic(icon);
    }
    updateInfo();
    return true;
}

WKInfoPanel* WKActivityCell::getDelegatePanel() const { return delegatePanel_.get(); }
void WKActivityCell::setDelegatePanel(WKInfoPanel* panel) { delegatePanel_ = panel; }
engine::Sprite* WKActivityCell::getIconPic() const { return iconPic_; }
void WKActivityCell::setIconPic(engine::Sprite* picture) { iconPic_ = picture; }
engine::Sprite* WKActivityCell::getNamePic() const { return namePic_; }
void WKActivityCell::setNamePic(engine::Sprite* picture) { namePic_ = picture; }
WKLabel* WKActivityCell::getRemindLabel() const { return remindLabel_; }
void WKActivityCell::setRemindLabel(WKLabel* label) { remindLabel_ = label; }

void WKActivityCell::updateInfo()
{
    // Type 5, for example, shows "ui/ccbResources/linshihuodong/bingqihuodong.png".
    if (const char* picture = pictureOf(activityType_)) showActivityPicture(iconPic_, std::string(kPictureFolder) + picture);
}

void WKActivityCell::touchAction(engine::Object*, unsigned)
{
    // The command table is asked first, so a type listed there never reaches the switch below. The
    // cell is passed as the sender, and the reply arrives in requestDidFinish.
    if (const ActivityCommand* command = activityCommandOf(activityType_)) {
        sendActivityCommand(this, *command);
        return;
    }
    switch (activityType_) {
    case 3: {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showShouqiView();
        // Closing the list comes last, because the cell belongs to that list and nothing of the
        // cell is used afterwards.
        if (WKInfoPanel* list = getDelegatePanel()) list->close();
        break;
    }
    case 21:
    // Both types open the same panel, although their list pictures differ.
    case 22:
        openEventPanel("WKYushiQingxiaoActivity", "ui/yushiqingcang", nullptr);
        break;
    case 25:
        openOffer("ui/chongzhihd_shouchong");
        break;
    case 26:
        openOffer("ui/chongzhihd_shuangbei");
        break;
    case 186:
        openRushLevel();
        break;
    // A type with neither a command nor a case, if touched, does nothing.
    default:
        break;
    }
}

void WKActivityCell::openOffer(const char* layout)
{
    WKInfoPanel* list = getDelegatePanel();
    // The offer is given the list panel's own info dictionary, or null when the cell has no list.
    WKInfoPanel* offer = WKInfoPanel::create(layout, list ? list->getInfo() : nullptr, nullptr);
    if (!offer) return;
    // Shown before its button is looked up, so an offer whose layout lacks the recharge button
    // still appears, just without the action.
    offer->show(nullptr);
    WKInfoPanelPage* page = offer->getContentView();
    // The button is found by tag in the content view and must be a WKButton; a missing page, child
    // or matching type all end as null.
    auto* recharge = page ? dynamic_cast<WKButton*>(page->getChildByTag(kOfferRechargeTag)) : nullptr;
    if (!recharge) return;
    recharge->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKActivityCell::rechargeAction),
        engine::kControlEventTouchUpInside);
}

void WKActivityCell::openRushLevel()
{
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    // A missing entry, or one that is not a dictionary, becomes null, and the panel is opened with
    // that null all the same.
    auto* rush = temp ? dynamic_cast<engine::Dictionary*>(temp->objectForKey("rush_level_activity")) : nullptr;
    openEventPanel("WKRushLevelRewardPanel", "ui/chongji", rush);
}

void WKActivityCell::rechargeAction(engine::Object*, unsigned)
{
    // Only the platform's purchase starts here; the gold comes with the server's record.
    runEventScreenAction(eventScreens::kShopRecharge);
}

void WKActivityCell::requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error)
{
    // A reported error ends the handling here, so a refused claim leaves the player's reward flag
    // and the cell as they were.
    if (showActivityError(error)) return;
    if (activityTagIs(tag, "getPrestigeReward")) {
        engine::Ref<WKActivityCell> keep(this);  // leaving its row lets go of the cell
        // The local player record is updated at once, without waiting for another reply; with no
        // player loaded, only the list and the message follow.
        if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo())
            player->setHasprestigereward(0);
        if (auto* list = dynamic_cast<WKActivityPanel*>(getDelegatePanel())) {
            // An activity panel is told which cell was claimed and deals with the row itself.
            // Under any other panel, or none, the cell just detaches itself from its parent.
            list->prestigeRewardClaimed(this);
        } else {
            removeFromParent();
        }
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(kPrestigeClaimedText,
                                                                                    engine::Color3B(255, 255, 255));
        // The claim is complete here, so its tag is not looked up among the panel openings below.
        return;
    }
    // The remaining replies open a panel chosen by the request's tag and filled from the reply; a
    // tag without an opening is ignored.
    if (const ActivityPanelOpening* opening = activityPanelOf(tag)) openActivityPanel(*opening, dictionary);
}
