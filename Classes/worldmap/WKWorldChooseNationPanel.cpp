// The nation choice: the three buttons, the confirmation, "chooseNation" and the tutorial's
// scripts on cancel and on refusal.
#include "worldmap/WKWorldChooseNationPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKControlConfig.h"
#include "worldmap/worldMapData.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"

#include <string>

namespace {

// Lets the player pick one of three nations and sends the choice. The buttons are made in code
// from a fixed table, and each button's tag is the area id that goes to the server. A tap moves
// the selection, the layout's confirm control asks first, and the alert's two callbacks either
// send the command or run a tutorial script. Success writes the area, level and nation into the
// player record, refreshes the world, lets a waiting tutorial go on and closes the panel. The
// current selection is shared by all these steps and is read afresh at each one.
struct NationButton {
    const char* picture;
    const char* selected;
    float x;
    int tag;
};

// The order Wei, Shu, Wu matters: create() hands the buttons to their setters by index. The tags
// must stay equal to kWeiArea, kShuArea and kWuArea, which confirmationFor() switches on. The x
// values are button centres, 143.5 apart.
const NationButton kNations[] = {
    {"ui/ccbResources/kongjian/guojia_pic_wei.png", "ui/ccbResources/kongjian/guojia_pic_wei2.png", 130, 3},
    {"ui/ccbResources/kongjian/guojia_pic_shu.png", "ui/ccbResources/kongjian/guojia_pic_shu2.png", 273.5f, 14},
    {"ui/ccbResources/kongjian/guojia_pic_wu.png", "ui/ccbResources/kongjian/guojia_pic_wu2.png", 417, 25},
};

const char* confirmationFor(int area)
{
    switch (area) {
    case WKWorldChooseNationPanel::kWeiArea: return "主公，您确定要选择魏国并入驻北平吗？";
    case WKWorldChooseNationPanel::kShuArea: return "主公，您确定要选择蜀国并入驻建宁吗？";
    case WKWorldChooseNationPanel::kWuArea: return "主公，您确定要选择吴国并入驻吴吗？";
    // A tag that is none of the three areas, such as −1 from the placeholder, gets the general
    // question.
    default: return "您确定要选择国家吗？";
    }
}

void runScript(const char* name)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // A script that does not load is not run.
    if (guide->loadGuideFile(name)) guide->runCurGuide();
}

}  // namespace

WKWorldChooseNationPanel* WKWorldChooseNationPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKWorldChooseNationPanel();
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    WKButton* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        const NationButton& spec = kNations[i];
        WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
        // A button that cannot be made leaves its slot null; the other two keep their places, and
        // resetChoose() skips the null.
        if (!button) continue;
        button->setPreferredSize(engine::Size(159, 159));
        // Normal and highlighted show the same picture, each state with its own sprite, so a press
        // alone does not change the look; the selected state has a different one.
        for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
            if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(spec.picture))
                button->setBackgroundSpriteForState(picture, state);
        }
        if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(spec.selected))
            button->setBackgroundSpriteForState(picture, engine::kControlStateSelected);
        button->setPreferredSize(engine::Size(159, 159));
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setPosition(engine::Point(spec.x, 153.5f));
        button->setTag(spec.tag);
        button->addTargetWithActionForControlEvents(
            panel, engine::selector<engine::ControlSelector>(&WKWorldChooseNationPanel::buttonAction),
            engine::kControlEventTouchUpInside);
        panel->addChild(button, 2);
        made[i] = button;
    }
    panel->setWeiButton(made[0]);
    panel->setShuButton(made[1]);
    panel->setWuButton(made[2]);
    // A placeholder that is not added to the panel, so there is a button to deselect on the first
    // tap.
    panel->setSelectButton(WKButton::create());
    panel->autorelease();
    return panel;
}

WKWorldChooseNationPanel::WKWorldChooseNationPanel() = default;
WKWorldChooseNationPanel::~WKWorldChooseNationPanel() = default;

const char* WKWorldChooseNationPanel::getClassName() const
{
    return "WKWorldChooseNationPanel";
}

WKButton* WKWorldChooseNationPanel::getWeiButton() const { return weiButton_; }
void WKWorldChooseNationPanel::setWeiButton(WKButton* button) { weiButton_ = button; }
WKButton* WKWorldChooseNationPanel::getShuButton() const { return shuButton_; }
void WKWorldChooseNationPanel::setShuButton(WKButton* button) { shuButton_ = button; }
WKButton* WKWorldChooseNationPanel::getWuButton() const { return wuButton_; }
void WKWorldChooseNationPanel::setWuButton(WKButton* button) { wuButton_ = button; }
WKButton* WKWorldChooseNationPanel::getSelectButton() const { return selectButton_; }
void WKWorldChooseNationPanel::setSelectButton(WKButton* button) { selectButton_ = button; }

void WKWorldChooseNationPanel::customDict() {}

void WKWorldChooseNationPanel::show()
{
    WKPanel::show(nullptr);
}

engine::Node* WKWorldChooseNationPanel::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

engine::Node* WKWorldChooseNationPanel::getChildByName(const std::string& name, int index)
{
    // These three were added in code and are not looked up in the layout's page, so they are
    // answered here first; the index plays no part for them. Other names need a loaded page and
    // give null without one.
    if (name == "wei_btn") return weiButton_.get();
    if (name == "shu_btn") return shuButton_.get();
    if (name == "wu_btn") return wuButton_.get();
    WKInfoPanelPage* page = getContentView();
    return page ? page->controlByName(name, index) : nullptr;
}

void WKWorldChooseNationPanel::buttonAction(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    auto* button = dynamic_cast<WKButton*>(sender);
    if (!button) return;
    // The old choice is cleared before the new one is set. A second tap on the same button
    // therefore leaves it selected; in the opposite order it would end up unselected.
    if (selectButton_) selectButton_->setSelected(false);
    button->setSelected(true);
    setSelectButton(button);
    WKGuideManager::sharedInstance()->processNode(button);
}

void WKWorldChooseNationPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (config && config->getName() == "queding_btn") {
        const int area = selectButton_ ? selectButton_->getTag() : -1;
        // Yes leads to sendChooseCommand, no to noChooseCommand. Nothing is sent from here.
        if (WKAlertPanel* confirm = WKAlertPanel::create(
                confirmationFor(area), this,
                engine::selector<engine::ControlSelector>(&WKWorldChooseNationPanel::sendChooseCommand),
                engine::selector<engine::ControlSelector>(&WKWorldChooseNationPanel::noChooseCommand)))
            confirm->show();
    }
    // Reached for other controls too, after the alert has been put up, so the tutorial hears of
    // taps that do nothing else here.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(control));
}

void WKWorldChooseNationPanel::sendChooseCommand(engine::Object*, unsigned)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The area id travels as text. It is taken from the selection when the alert is confirmed, not
    // when it was opened.
    parameters->setObject(engine::String::createWithFormat("%d", selectButton_ ? selectButton_->getTag() : -1), "areaId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "chooseNation", parameters, "chooseNation",
                                                                 true);
}

void WKWorldChooseNationPanel::noChooseCommand(engine::Object*, unsigned)
{
    runScript("1299_a");
}

void WKWorldChooseNationPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (error) {
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        // A failure, whatever its tag and even with an empty text, drops the running tutorial
        // before script "2002" is started in its place.
        guide->clearGuide();
        runScript("2002");
        return;
    }
    if (!tag || std::string(tag) != "chooseNation") return;
    // Keeps the panel alive through the calls below, as close() or the tutorial may release it.
    engine::Ref<WKWorldChooseNationPanel> keep(this);
    if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) {
        player->setAreaid(selectButton_ ? selectButton_->getTag() : -1);
        // The record is changed before updateWorld, so area nodes that update afterwards compare
        // themselves with level 30: in WKWorldCity::updateInfo an area of level 40 is then open
        // and one of level 50 closed, outside the new player guide.
        player->setArealevel(30);
        // Without "nation" in the reply the record keeps the nation it had.
        if (data && data->objectForKey("nation")) player->setNation(mapInt(data, "nation"));
    }
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateWorld(false);
    engine::String* waiting = guide->getCurFunc();
    // The tutorial goes on only if it is running and stopped at this very step; any other script
    // is left alone.
    if (guide->isGuideRun() && waiting && waiting->getString() == "waitChooseNation") guide->continueGuide();
    close();
}

void WKWorldChooseNationPanel::resetChoose()
{
    // A new placeholder replaces the last choice, so a confirmation after a reset does not use the
    // old area id.
    setSelectButton(WKButton::create());
    for (WKButton* button : {weiButton_.get(), shuButton_.get(), wuButton_.get()}) {
        if (button) button->setSelected(false);
    }
}
