// The scene modes: what each full-screen scene shows of the HUD, the scene-switch picture, and
// the panels closed on a switch.
#include "hud/WKMainUIView.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "hud/WKBubbleView.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "hud/WKRemindView.h"
#include "hud/hudActions.h"
#include "hud/mainUIViewParts.h"
#include "social/WKChatPanel.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKEffectButton.h"

#include <string>

using namespace mainUIViewParts;

namespace {

// Switches the HUD between scene modes. showSomeViews looks up the mode's row in a constant table
// and applies it to the stored nodes, adding conditions from the player record and the guide;
// updataMainButtonsInfo separately updates the main buttons and the scene-switch picture for the
// same mode number. Both work on members filled when the HUD was built. Two small methods close
// the open panels and raise the new-mail mark.
enum class Keep { Hidden = 0, Shown = 1, AsItIs = 2 };

// What one scene mode shows; the pairs name the element shown (the other one is hidden).
struct ModeView {
    // These pair flags act on rows inside the top-right frame, so in a mode with frames false,
    // such as 7 or 8, neither row of a pair is seen whatever they say.
    bool food;       // food, else soldiers
    bool merit;      // merit, else prestige
    bool silver;     // silver, else jade
    bool attackBuy;
    bool mailGroup;  // mail button, reminder column, build-queue column, secretary
    // Only a permission: the badge also needs a running inspire time in the player record.
    bool inspire;    // the inspire badge may show
    bool settings;
    bool cityHp;
    bool packRule;
    bool frames;
    // Visibility of the whole HUD node. With false, as in mode 6, the other flags are still
    // applied to its children but cannot be seen until it is shown again.
    bool hud;
    bool chat;
    // AsItIs leaves the background in the state the previous mode gave it, which a plain bool
    // could not express.
    Keep militaryBg;
};

// The position in the table is the mode number, so rows must not be reordered, and a new column
// has to be added at the same place in the struct and in every row.
const ModeView kModeViews[] = {
    // food merit silver attack mail inspire settings cityHp pack frames hud chat militaryBg
    {true, true, true, false, true, false, true, false, true, true, true, true, Keep::Shown},          // 0 city
    {true, true, false, false, true, false, true, false, true, true, true, true, Keep::Shown},         // 1 outer city
    {true, false, true, false, false, false, true, false, false, true, true, true, Keep::Shown},       // 2 mines
    {true, false, true, false, false, false, true, false, false, true, true, true, Keep::Shown},       // 3 = 2
    {true, false, false, false, false, false, true, false, false, true, true, true, Keep::Shown},      // 4 quarries
    {true, false, true, false, false, false, true, false, false, true, true, true, Keep::Shown},       // 5 region
    {true, false, true, false, false, false, true, false, false, true, false, true, Keep::AsItIs},     // 6 world
    {true, false, true, true, false, true, false, true, false, false, true, true, Keep::Hidden},       // 7 new world
    {false, true, true, false, false, false, false, false, false, false, true, false, Keep::AsItIs},   // 8 war map
    {true, true, true, false, true, true, true, true, true, true, true, true, Keep::Shown},            // other
};

// Modes 0 to 8 pick their own row; everything else, for example -1 or 12, falls to the last row,
// so the index cannot leave the table. A new mode needs its row before the last one and both
// limits raised.
const ModeView& modeView(int mode)
{
    constexpr int kOther = 9;
    return kModeViews[mode >= 0 && mode <= 8 ? mode : kOther];
}

// Sets both nodes every time, so the two can never stay visible together from an earlier mode.
void showPair(engine::Node* first, engine::Node* second, bool firstShown)
{
    setVisibleIf(first, firstShown);
    setVisibleIf(second, !firstShown);
}

}  // namespace

// Can be called again for the same mode, for instance to take in a new player level, since most
// states are set outright instead of toggled.
void WKMainUIView::showSomeViews(int mode)
{
    WKPlayerInfo* info = record();
    const ModeView& view = modeView(mode);
    if (mode == 0) {
        setVisibleIf(huodongButton_.get(), true);
        // When the daily reward is not flagged, the city branch leaves its button as it was;
        // outside the city it is hidden without asking.
        if (isShowMeiriJiangli_) setVisibleIf(meirijiangliButton_.get(), true);
    } else {
        setVisibleIf(huodongButton_.get(), false);
        setVisibleIf(meirijiangliButton_.get(), false);
    }
    checkMeirijiangli();

    showPair(liangcaoImg_.get(), shibingImg_.get(), view.food);
    showPair(jungongImg_.get(), weiwangImg_.get(), view.merit);
    showPair(yinbiImg_.get(), yushiImg_.get(), view.silver);
    setVisibleIf(gongjilingByButton_.get(), view.attackBuy);
    setVisibleIf(mailButton_.get(), view.mailGroup);
    setVisibleIf(remindView_.get(), view.mailGroup);
    setVisibleIf(cDLablesView_.get(), view.mailGroup);

    // The internal button, its background and its view are closed on every switch, whatever the
    // mode, and no table column brings them back.
    setVisibleIf(internalButton_.get(), false);
    setVisibleIf(internalButtonBg_.get(), false);
    setVisibleIf(internalView_.get(), false);

    // At level 29 the secretary stays hidden even in the city; from level 30 on she appears in
    // modes 0, 1 and the fallback row.
    const bool secretary = view.mailGroup && info->getPlayerlevel() >= 30;
    setVisibleIf(activityPic_.get(), secretary);
    setVisibleIf(bubbleView_.get(), secretary);

    // buildBadges creates the badge hidden, and this line reveals it. When the time runs out, the
    // badge goes at the next call.
    setVisibleIf(inspireBg_.get(), view.inspire && info->getInspirecd() > 0);
    setVisibleIf(shezhiButton_.get(), view.settings);
    setVisibleIf(cityHpByButton_.get(), view.cityHp);
    if (militaryView_) militaryView_->hideSomeBtn();
    if (internalView_) internalView_->hideSomeBtn();

    // Only a player in the new-player guide is offered the pack guide: first the equipment, then
    // the technology.
    if (WKGuideManager::sharedInstance()->isInNewGuide()) {
        // The cast gives null if the child is missing or is no such label; the texts are then
        // skipped, but the button's visibility is still handled.
        auto* text = packGuideBtn_ ? dynamic_cast<engine::LabelTTF*>(packGuideBtn_->getChildByTag(kPackGuideTextTag))
                                   : nullptr;
        if (guideTempValue("guide_chixiajian_level") <= 6) {
            if (text) text->setString("获得装备");
            setVisibleIf(packGuideBtn_.get(), false);
        } else if (guideTempValue("guide_jiazhou_level") <= 15) {
            if (text) text->setString("发展科技");
            setVisibleIf(packGuideBtn_.get(), true);
        }
    } else {
        setVisibleIf(packGuideBtn_.get(), false);
    }

    setVisibleIf(zuoImg_.get(), view.frames);
    setVisibleIf(youImg_.get(), view.frames);
    setVisible(view.hud);
    // The chat panel is reached on its own, not as a member of the HUD, so it gets its own flag:
    // mode 6 hides the HUD and keeps the chat, mode 8 does the reverse.
    if (WKChatPanel* chat = WKChatPanel::currentChatPanel()) chat->setVisible(view.chat);
    if (view.militaryBg != Keep::AsItIs) setVisibleIf(militaryButtonBg_.get(), view.militaryBg == Keep::Shown);
}

// The main buttons are updated for any mode, but the picture changes only for modes 0 to 8.
void WKMainUIView::updataMainButtonsInfo(int mode)
{
    if (mainButtonsView_) mainButtonsView_->updateButtons(mode);
    std::string picture;
    switch (mode) {
    // The city picture follows the season number: season 2 gives zhuui_btn_zhucheng2.png.
    case 0: picture = format("zhuui_btn_zhucheng%d.png", record()->getSeason()); break;
    case 1: picture = "zhuui_btn_waicheng.png"; break;
    case 2:
    case 3: picture = "zhuui_btn_tiankuang.png"; break;
    case 4: picture = "zhuui_btn_yukuang.png"; break;
    case 5: picture = "zhuui_btn_diqu.png"; break;
    case 6: picture = "zhuui_btn_shijie.png"; break;
    case 7: picture = "zhuui_btn_xinshijie.png"; break;
    case 8: picture = "zhuui_btn_zhengzhan.png"; break;
    // An unknown mode keeps the picture of the previous scene.
    default: return;
    }
    if (!currentButtonSkin_) return;
    // If the texture is not found, the old one stays instead of being cleared.
    if (engine::Texture2D* texture = WKResourceManager::sharedInstance()->getCCTexture2DFromSpriteFrames(picture.c_str()))
        currentButtonSkin_->setTexture(texture);
}

void WKMainUIView::chkScreenPanel()
{
    closeTabAndBuildingPanels();
}

void WKMainUIView::showNewMailIcon()
{
    if (mailButton_) setVisibleIf(mailButton_->getChildByTag(kNewMailMarkTag), true);
    // The flag is used up once the mark has been raised; the mark itself stays visible until
    // something hides it.
    record()->setHasNewMail(false);
}
