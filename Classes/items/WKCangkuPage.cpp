/*
 * Drives the warehouse screen, from the stored goods down to the buttons of the picked item. The
 * page adds a count to its data and passes it on; the detail view loads a pane layout by the
 * item's type, attaches it and then hands it the item. The panes derive extra texts from the item
 * before their base class fills the controls, so those texts must be written first. Selling takes
 * two steps, a tap that asks and a confirmed action that raises the button's event. The bind
 * button stands apart and turns a status number into a picture, a command and a message scheme.
 */
#include "items/WKCangkuPage.h"

#include "core/WKPlayerDataManager.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/keyPaths.h"
#include "framework/WKTabPanel.h"
#include "items/itemRecords.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scale9Sprite.h"

#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";

engine::Node* readLayout(const char* layout)
{
    // The new reader starts with one reference and the holder adds its own, so the release leaves
    // the holder as sole owner and the reader goes away on return.
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    reader->release();
    return reader->readNodeGraphFromFile(layout);
}

engine::String* text(const std::string& value) { return engine::String::create(value); }

// Looks among the view's direct children for the button tagged 456, the value of the panes'
// kActionTag. A layout without it is left unwired.
template <typename Handler>
void wireOnce(engine::Node* view, engine::Object* target, Handler handler)
{
    auto* button = dynamic_cast<WKButton*>(view->getChildByTag(456));
    if (!button) return;
    const auto action = engine::selector<engine::ControlSelector>(handler);
    // The panes call this on each reload. Taking the handler off first keeps it registered once,
    // so one tap does not run it several times.
    button->removeTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
}

struct BindState {
    const char* picture;
    const char* command;
    int scheme;
};

// Indexed directly by the bind status, so the order matters and the range test in updateImage has
// to match the number of rows. Status 1, for example, gives the "cancelBind" row.
const BindState kBindStates[] = {
    {"ui/ccbResources/tongyong/btn_bangding.png", "bind", 15},
    {"ui/ccbResources/tongyong/btn_jiechu.png", "cancelBind", 16},
    {"ui/ccbResources/tongyong/btn_quxiao.png", "stopCancel", 17},
};

}  // namespace

// --- The page ---

WKCangkuPage* WKCangkuPage::create() { return engine::createAutoreleased<WKCangkuPage>(); }

const char* WKCangkuPage::getClassName() const { return "WKCangkuPage"; }

void WKCangkuPage::reloadControls(engine::Dictionary* data)
{
    if (!data) return;
    engine::Array* goods = arrayForKey(data, "storehousedto");
    // The count is written into the caller's dictionary before the base class runs, so that
    // controls bound to it find it. A missing list counts as "0".
    data->setObject(text(std::to_string(goods ? goods->count() : 0)), "storehousedto_num");
    WKPanelPage::reloadControls(data);
}

// --- The detail area ---

WKItemDetailView* WKItemDetailView::create() { return engine::createAutoreleased<WKItemDetailView>(); }

const char* WKItemDetailView::getClassName() const { return "WKItemDetailView"; }

bool WKItemDetailView::init()
{
    if (!WKSubView::init()) return false;
    // Shows the empty-state pane until an item is picked. If its layout cannot be read the view
    // still works, with no current pane.
    if (engine::Node* empty = readLayout("ui/cangkuyoukong")) {
        addChild(empty, 0, -1);
        setCurrentDetail(empty);
    }
    return true;
}

// Types 2 and 4 share one pane and 1 and 3 another, while 5 has its own. Type 6, for instance,
// gives null, and reloadData then changes nothing.
const char* WKItemDetailView::paneLayout(int type)
{
    switch (type) {
    case 2:
    case 4: return "ui/cangkuyou1";
    case 5: return "ui/cangkuyou3";
    case 1:
    case 3: return "ui/cangkuyou2";
    default: return nullptr;
    }
}

void WKItemDetailView::reloadData(engine::Dictionary* item)
{
    if (!item) return;
    const char* layout = paneLayout(integerForKey(item, "type"));
    if (!layout) return;
    // The new pane is loaded before the old one is removed, so a layout that cannot be read leaves
    // the old pane in place.
    engine::Ref<engine::Node> pane = readLayout(layout);
    if (!pane) return;
    if (currentDetail_) currentDetail_->removeFromParent();
    addChild(pane, 0, -1);
    // The member is a plain pointer that does not keep the pane alive; the parent does. It must be
    // moved on as soon as the old pane is removed, or it could point at a destroyed node.
    setCurrentDetail(pane);
    // This has to follow addChild: the level pane climbs its parents while it reloads and would
    // find none if it were not attached yet.
    if (auto* view = dynamic_cast<WKSubView*>(pane.get())) view->reloadControls(item);
}

// --- Pane 1: the level ---

WKCangkuYou1View* WKCangkuYou1View::create() { return engine::createAutoreleased<WKCangkuYou1View>(); }

const char* WKCangkuYou1View::getClassName() const { return "WKCangkuYou1View"; }

void WKCangkuYou1View::reloadControls(engine::Dictionary* item)
{
    if (!item) return;
    // Climbs to the nearest WKView that is not itself a WKSubView and makes the item its root
    // dictionary, so the enclosing view works on the picked item too.
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        auto* view = dynamic_cast<WKView*>(node);
        if (view && !dynamic_cast<WKSubView*>(node)) {
            view->setRootDict(item);
            break;
        }
    }
    // Level 9 gives "10". The sum is done in 64 bits so the largest int does not overflow. The
    // text is stored in the item itself, not in a copy.
    item->setObject(text(std::to_string(int64_t(integerForKey(item, "equiplevel")) + 1)), "nextequiplevel");
    WKSubView::reloadControls(item);
}

// --- Pane 2: enchant, gems and the sale ---

WKCangkuYou2View* WKCangkuYou2View::create() { return engine::createAutoreleased<WKCangkuYou2View>(); }

const char* WKCangkuYou2View::getClassName() const { return "WKCangkuYou2View"; }

void WKCangkuYou2View::reloadControls(engine::Dictionary* item)
{
    wireOnce(this, this, &WKCangkuYou2View::sellTapped);
    if (!item) return;
    // The derived texts go into a copy, which keeps them out of the caller's item.
    engine::Dictionary* copy = engine::Dictionary::createWithDictionary(item);
    const int enchanting = integerForKey(item, "enchanting");
    auto* gems = dynamic_cast<engine::Dictionary*>(valueForKeyPathA(item, "baoshidto.property"));
    // With enchanting 5 and gems of 30 and 20 the text is "+5+50"; without gems it is "+5". The
    // gem sum is done in 64 bits against overflow.
    std::string bonus = "+" + std::to_string(enchanting);
    if (gems) bonus += "+" + std::to_string(int64_t(integerForKey(gems, "baoshi")) + integerForKey(gems, "baoshi2"));
    // "1" just when there is neither enchanting nor a gem record; the bonus text is then "+0".
    copy->setObject(text(enchanting == 0 && !gems ? "1" : "0"), "nothing");
    copy->setObject(text(bonus), "shuxingzhi");
    copy->setObject(text(gems ? "(魔化,宝石)" : "(魔化)"), "fujialeixing");
    // sellTapped takes the item's name from this root dictionary, so it must be set on each reload
    // or the question would name the previous item.
    setRootDict(copy);
    WKSubView::reloadControls(copy);
}

void WKCangkuYou2View::sellTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    const std::string question = "您确定要出售\"" + textForKey(getRootDict(), "name") + "\"吗？";
    if (WKAlertPanel* alert = WKAlertPanel::create(
            question, true, this, engine::selector<engine::ControlSelector>(&WKCangkuYou2View::sellAction), false)) {
        alert->show();
    }
}

void WKCangkuYou2View::sellAction(engine::Object*, unsigned)
{
    // Handlers of the event may remove this pane, so a reference is held until the call is over.
    // The event differs from the touch that opens the question, so the question is not asked
    // again.
    engine::Ref<WKCangkuYou2View> keep(this);
    if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kActionTag))) {
        button->sendActionsForControlEvents(engine::kControlEventValueChanged);
    }
}

// --- Pane 3: the way to polishing ---

WKCangkuYou3View* WKCangkuYou3View::create() { return engine::createAutoreleased<WKCangkuYou3View>(); }

const char* WKCangkuYou3View::getClassName() const { return "WKCangkuYou3View"; }

void WKCangkuYou3View::reloadControls(engine::Dictionary* item)
{
    wireOnce(this, this, &WKCangkuYou3View::btnTapped);
    if (!item) return;
    setRootDict(item);
    WKSubView::reloadControls(item);
}

void WKCangkuYou3View::btnTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // The flag is raised before the new panel is created, so it can already be seen while that
    // panel is being built.
    WKPlayerDataManager::sharedInstance()->setGotoLianhua(true);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (main && main->getPanelLayer()) main->getPanelLayer()->removeLastPanel();
    // This pane may have gone with the warehouse's panel: nothing of it is read below.
    if (WKTabPanel* panel = WKTabPanel::create("science.tiejiangpu")) panel->show();
}

// --- The bind button ---

WKBindStatusButton* WKBindStatusButton::create()
{
    // Written out by hand because updateImage has to run after a successful init: the button then
    // shows the step for status 0 before any data arrives.
    auto* button = new WKBindStatusButton();
    if (!button->init()) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    button->bindStatus_ = 0;
    button->updateImage();
    return button;
}

const char* WKBindStatusButton::getClassName() const { return "WKBindStatusButton"; }

void WKBindStatusButton::reloadData(engine::Dictionary* data)
{
    WKButton::reloadData(data);
    // The base reload comes first because it applies the enable conditions; updateImage must have
    // the last word to disable the button for an unknown status.
    bindStatus_ = integerForKey(data, "bindstatus");
    updateImage();
}

void WKBindStatusButton::updateImage()
{
    if (bindStatus_ < 0 || bindStatus_ > 2) {
        // An unknown state offers no step: nothing is sent for it.
        setCommandSubmodule(std::string());
        setEnabled(false);
        disabledForState_ = true;
        return;
    }
    // Undoes just a disabling made above, as the flag records. Going from status 3 to 1 enables
    // the button again, while one disabled for another reason stays so.
    if (disabledForState_) {
        // With enable conditions the reload has just set the state they give; keep it.
        if (!getEnableConditions()) setEnabled(true);
        disabledForState_ = false;
    }
    const BindState& state = kBindStates[bindStatus_];
    // Every look gets a sprite of its own with the same picture, so pressing or disabling does not
    // change it. A picture that cannot be loaded leaves that look as it was.
    for (engine::ControlState look : {engine::kControlStateNormal, engine::kControlStateHighlighted,
                                      engine::kControlStateDisabled}) {
        if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(state.picture)) {
            setBackgroundSpriteForState(picture, look);
        }
    }
    setFloatingMessageScheme(state.scheme);
    setCommandModule("equip");
    setCommandSubmodule(state.command);
}
