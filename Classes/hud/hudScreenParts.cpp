/*
 * Lets the tutorial reach the HUD by name without knowing its classes. registerHudScreenParts
 * fills the tutorial's finder table, whose entries turn a name into a node, and its action table,
 * whose entries operate the menus. Every entry looks up the current HUD view when it is called, so
 * nothing is cached across scene changes and a missing view gives null or no action. Some finders
 * also change the HUD: those for cells show, hide, enable or disable the cell they return.
 */
#include "hud/hudScreenParts.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "core/TarvoMainScene.h"
#include "hud/WKMainUIView.h"
#include "hud/WKRemindView.h"
#include "tutorial/guideScreens.h"
#include "widgets/WKEffectButton.h"

#include <string>

namespace {

WKMainUIView* hud()
{
    // Null without a main scene, and the entries below test for that before touching the view.
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getMainUIView() : nullptr;
}

// The buttons of the tutorial's mark (`forPress` false) and press tables by name.
engine::Node* tableNode(const std::string& name, bool forPress)
{
    WKMainUIView* view = hud();
    if (!view) return nullptr;
    if (name == "taskGuide") return view->getTaskGuideBtn();
    if (name == "packGuide") return view->getPackGuideBtn();
    if (name == "buyJunling") return view->getJunlingByButton();
    if (name == "chongzhi") return view->getJinbiByButton();
    if (name == "xiaomishu") return view->getActivityButton();
    if (name == "buyBuilding") return view->getCDLabelsButton();
    if (name == "shezhi") return view->getShezhiButton();
    // The same button has a different name in each table: "yinbi" when pressing and "yinbiIcon"
    // when marking. The name from the other table finds nothing here.
    if (name == (forPress ? "yinbi" : "yinbiIcon")) return view->getYinbiOpenButton();
    // Known to the mark table only; a press lookup of this name falls through to null.
    if (!forPress && name == "jungongIcon") return view->getJungongIconButton();
    if (name == "liangcaoIcon") return view->getLiangcaoIconButton();
    if (name == "mail") return view->getMailButton();
    if (name == "liangcaoOpenBtn") return view->getLiangcaoOpenBtn();
    if (name == "shibingOpenBtn") return view->getShibingOpenBtn();
    // Here the shorter name "shibingIcon" is the one for pressing and "shibingIconBtn" the one for
    // marking.
    if (name == (forPress ? "shibingIcon" : "shibingIconBtn")) return view->getShibingIconBtn();
    return nullptr;
}

// Pictures and buttons by the name of their accessor, without its "get".
engine::Node* part(const std::string& name)
{
    // These names are separate from those in tableNode: the pack guide button is "packGuideBtn"
    // here and "packGuide" there.
    WKMainUIView* view = hud();
    if (!view) return nullptr;
    if (name == "packGuideBtn") return view->getPackGuideBtn();
    if (name == "activityPic") return view->getActivityPic();
    if (name == "remindView") return view->getRemindView();
    if (name == "youImg") return view->getYouImg();
    if (name == "zuoImg") return view->getZuoImg();
    if (name == "jinbiImg") return view->getJinbiImg();
    if (name == "yinbiImg") return view->getYinbiImg();
    if (name == "liangcaoImg") return view->getLiangcaoImg();
    if (name == "jungongImg") return view->getJungongImg();
    if (name == "weiwangImg") return view->getWeiwangImg();
    if (name == "shibingImg") return view->getShibingImg();
    return nullptr;
}

}  // namespace

// Fills the tables only; no HUD has to exist yet, because the entries look for it when they run.
void registerHudScreenParts()
{
    using namespace guideScreens;
    GuideNodeFinders& finders = guideNodeFinders();
    finders.add(kHudView, [](const std::string&) -> engine::Node* { return hud(); });
    // The lookup has a side effect: setCellVisible shows the cell and also returns it, so asking
    // for the node is enough to make it visible.
    finders.add(kHudCell, [](const std::string& name) -> engine::Node* {
        WKMainUIView* view = hud();
        return view ? view->setCellVisible(name, true) : nullptr;
    });
    finders.add(kHudHiddenCell, [](const std::string& name) -> engine::Node* {
        WKMainUIView* view = hud();
        return view ? view->setCellVisible(name, false) : nullptr;
    });
    // As with visibility, finding the cell through this entry also enables it.
    finders.add(kHudEnabledCell, [](const std::string& name) -> engine::Node* {
        WKMainUIView* view = hud();
        return view ? view->setCellEnable(name, true) : nullptr;
    });
    finders.add(kHudDisabledCell, [](const std::string& name) -> engine::Node* {
        WKMainUIView* view = hud();
        return view ? view->setCellEnable(name, false) : nullptr;
    });
    finders.add(kHudMarkNode, [](const std::string& name) { return tableNode(name, false); });
    finders.add(kHudPressNode, [](const std::string& name) { return tableNode(name, true); });
    // Registered without a lambda because `part` already has the signature of a finder.
    finders.add(kHudPart, &part);
    finders.add(kHudMainButton, [](const std::string& index) -> engine::Node* {
        WKMainUIView* view = hud();
        // The key arrives as text and guideKeyNumber turns it into the button's index.
        return view ? view->getMainButton(guideKeyNumber(index)) : nullptr;
    });

    GuideActions& actions = guideActions();
    // The military menu's toggle, as its cell's tap sends it.
    actions.add(kHudToggleMilitary, [](const std::string&) {
        WKMainUIView* view = hud();
        if (!view) return;
        // Holds the view for the length of the action, so it stays alive even if the menu handling
        // drops the last other reference.
        engine::Ref<WKMainUIView> held(view);
        // The argument is evaluated first, so the "junshi" cell is made visible and then passed as
        // the sender of the tap.
        view->militaryButtonAction(view->setCellVisible("junshi", true));
    });
    actions.add(kHudCloseMenus, [](const std::string&) {
        WKMainUIView* view = hud();
        if (!view) return;
        engine::Ref<WKMainUIView> held(view);
        // The action is a toggle, so it runs only while the mark is 1; calling it on a closed menu
        // would open it. The internal menu below is tested separately, so both can be closed in
        // one call.
        if (view->getMilitaryViewMark() == 1) view->militaryButtonAction(nullptr);
        if (view->getIntenalViewMark() == 1) view->internalButtonAction(nullptr);
    });
}
