/*
 * Runs the blacksmith page and its three forge views. A furnace tap goes through btnTapped to
 * changeCCB, which reads the layout tied to that button, replaces the current panel with the new
 * view and has it load its own data. Server replies with page data or a command's result then
 * refresh the view's controls and the item selected in its "equip_list", the selection being what
 * the refresh steps work from. Enchanting and melting also swap a plain button for a gold one when
 * their check box is ticked, and both pass controlAction through the same refusal test.
 */
#include "items/WKTiejiangpuPage.h"

#include "core/WKPlayerDataManager.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "items/WKWupinList.h"
#include "items/goldCommands.h"
#include "items/itemRecords.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCheckBox.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kFolder = "ui/ccbResources/tiejiangpu/";
constexpr const char* kEnchantGoldQuestion = "您确定要花费金币魔化吗？";

// A null child fails the cast and gives false, so callers may pass the result of a failed cast.
// The name is read through WKControlConfig explicitly, as it is the layout's control name that is
// compared.
bool isGoldButton(engine::Node* child, const char* name)
{
    auto* button = dynamic_cast<WKButton*>(child);
    return button && button->WKControlConfig::getName() == name;
}

// A forge view's gold button spends gold: while the view's gold option (tag 1234) is not
// ticked, or the button has no gold confirmation to ask with, its command is not sent.
bool refusedWhileUnticked(WKPanelPage* view, engine::Object* sender, const char* name)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Senders other than the named gold button are let through at once; the tests below concern
    // gold alone.
    if (!isGoldButton(node, name)) return false;
    auto* option = dynamic_cast<WKCheckBox*>(view->getChildByTag(1234));
    // A view without the option counts as unticked, so its gold button is refused too.
    const bool ticked = option && option->isChecked();
    // The static_cast relies on isGoldButton having already proved the type. A ticked option with
    // an empty confirmation still falls through to the refusal.
    if (ticked && !static_cast<WKButton*>(node)->getGoldAlertText().empty()) return false;
    engine::log("forge: \"%s\" is not sent without the gold option and its confirmation", name);
    return true;
}

// One row per furnace button. A null name leaves the button without a control name; the tag is
// what ties a tapped button to its layout.
struct Furnace {
    int tag;
    float x;
    const char* picture;
    const char* selected;
    const char* name;
    const char* layout;
};

// Building, resetting and choosing the furnaces all loop over this table. Find a furnace by tag
// and not by name: the polishing furnace is named "mohua", a name the enchanting view looks up for
// its own plain button.
const Furnace kFurnaces[] = {
    {WKTiejiangpuPage::kEnchantTag, 130, "tiejiang_pic_mohualu2.png", "tiejiang_pic_mohualu1.png", nullptr,
     "ui/tiejiangpu_mohua"},
    {WKTiejiangpuPage::kMeltTag, 300, "tiejiang_pic_ronghualu2.png", "tiejiang_pic_ronghualu1.png", "ronghua",
     "ui/tiejiangpu_ronghua"},
    {WKTiejiangpuPage::kPolishTag, 470, "tiejiang_pic_lianhualu2.png", "tiejiang_pic_lianhualu1.png", "mohua",
     "ui/tiejiangpu_lianhua"},
};

const engine::Size kSmall(137, 125);
const engine::Size kLarge(177, 145);

// A null text matches nothing, so a reply without a tag falls past every comparison made with
// this.
bool named(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }

engine::Node* readLayout(const std::string& layout)
{
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    // The new reader starts with one reference and the Ref adds a second; this release drops the
    // first, leaving the Ref as sole owner, so the reader goes away on return.
    reader->release();
    return reader->readNodeGraphFromFile(layout);
}

// When the picture can't be made into a sprite, the button keeps the background it had for that
// state.
void setBackground(WKButton* button, const std::string& picture, engine::ControlState state)
{
    if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(kFolder + picture)) {
        button->setBackgroundSpriteForState(sprite, state);
    }
}

WKWupinList* forgeList(WKPanelPage* view)
{
    return dynamic_cast<WKWupinList*>(view->controlByName("equip_list", -1));
}

// WKControlConfig is a second base beside the node class, so the node has to be cast across with
// dynamic_cast. The result is null both when the name is not found and when the node has no
// config.
WKControlConfig* namedControl(WKPanelPage* view, const char* name)
{
    return dynamic_cast<WKControlConfig*>(view->controlByName(name, -1));
}

void setShown(engine::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

}  // namespace

// --- The blacksmith ---

WKTiejiangpuPage* WKTiejiangpuPage::create() { return engine::createAutoreleased<WKTiejiangpuPage>(); }

const char* WKTiejiangpuPage::getClassName() const { return "WKTiejiangpuPage"; }

WKPanelPage* WKTiejiangpuPage::getPanel() const { return panel_; }
void WKTiejiangpuPage::setPanel(WKPanelPage* view) { panel_ = view; }
WKSubView* WKTiejiangpuPage::getItemView() const { return itemView_; }
void WKTiejiangpuPage::setItemView(WKSubView* view) { itemView_ = view; }

void WKTiejiangpuPage::loadPageData()
{
    for (const Furnace& furnace : kFurnaces) {
        // A button that is already there is left as it is, so a repeated load adds no second set
        // of furnaces or targets.
        if (getChildByTag(furnace.tag)) continue;
        WKButton* button = WKButton::create();
        if (!button) continue;
        button->setPreferredSize(furnace.tag == kEnchantTag ? kLarge : kSmall);
        button->setPosition(engine::Point(furnace.x, 255));
        setBackground(button, furnace.picture, engine::kControlStateNormal);
        // The pressed state reuses the normal picture; only selection changes how a furnace looks.
        setBackground(button, furnace.picture, engine::kControlStateHighlighted);
        setBackground(button, furnace.selected, engine::kControlStateSelected);
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKTiejiangpuPage::btnTapped),
            engine::kControlEventTouchUpInside);
        button->setTag(furnace.tag);
        if (furnace.name) button->WKControlConfig::setName(furnace.name);
        addChild(button, 1, furnace.tag);
        // The enchanting furnace starts large and selected because its view is the one opened
        // below when no other is asked for.
        if (furnace.tag == kEnchantTag) button->setSelected(true);
    }
    WKPlayerDataManager* data = WKPlayerDataManager::sharedInstance();
    if (!data->getGotoLianhua()) {
        changeCCB(nullptr, "ui/tiejiangpu_mohua");
        return;
    }
    // The flag is cleared before the view opens, so it works for one visit. Going through
    // btnTapped also moves the selection and the large size from the enchanting furnace to the
    // polishing one, which a bare changeCCB would not do.
    data->setGotoLianhua(false);
    btnTapped(getChildByTag(kPolishTag));
}

// Resets all furnaces first and then marks the tapped one, so at most one is large and selected. A
// sender that is no WKButton leaves none selected and the present view in place.
void WKTiejiangpuPage::btnTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    for (const Furnace& furnace : kFurnaces) {
        if (auto* button = dynamic_cast<WKButton*>(getChildByTag(furnace.tag))) {
            button->setPreferredSize(kSmall);
            button->setSelected(false);
        }
    }
    auto* tapped = dynamic_cast<WKButton*>(sender);
    if (!tapped) return;
    tapped->setSelected(true);
    tapped->setPreferredSize(kLarge);
    // Holds the button through the layout change, since it is still handed to the guide
    // afterwards.
    engine::Ref<WKButton> keep(tapped);
    for (const Furnace& furnace : kFurnaces) {
        // The tags in the table differ, so at most one layout is opened for a tap.
        if (furnace.tag == tapped->getTag()) changeCCB(nullptr, furnace.layout);
    }
    WKGuideManager::sharedInstance()->processNode(tapped);
}

void WKTiejiangpuPage::changeCCB(engine::Dictionary*, const std::string& layout)
{
    // The item view is read once, on the first change, and then reused by all the forge views. If
    // its layout fails to load, the next change tries again.
    if (!itemView_) {
        if (auto* view = dynamic_cast<WKSubView*>(readLayout(kItemLayout))) {
            addChild(view, 2, -1);
            view->setAnchorPoint(engine::Point(0.5f, 0.5f));
            view->setPosition(engine::Point(0, 0));
            view->setScale(0.7f);
            setItemView(view);
        }
    }
    if (itemView_) {
        // Hidden on each change, because it may still show an item from the former view's list.
        itemView_->setVisible(false);
        // Each x is the furnace's own x less 120: 130 gives 10 for enchanting, 300 gives 180 for
        // melting, and 470 gives 350 for polishing, which is also the value for any other layout.
        const float x = layout == "ui/tiejiangpu_mohua" ? 10 : layout == "ui/tiejiangpu_ronghua" ? 180 : 350;
        itemView_->setPosition(engine::Point(x, 145));
    }
    // The Ref owns the new tree until addChild takes it. A layout whose root is not a WKPanelPage
    // is dropped and the former panel stays.
    engine::Ref<engine::Node> root = readLayout(layout);
    auto* view = dynamic_cast<WKPanelPage*>(root.get());
    if (!view) return;
    // The former panel goes before the new one is added, so that kViewTag belongs to a single
    // child.
    if (panel_) panel_->removeFromParent();
    setPanel(nullptr);
    // Depth 0 puts the panel below the furnace buttons at 1 and the item view at 2. It is placed
    // and stored in panel_ before it loads, so it is already reachable when its data arrives.
    addChild(view, 0, kViewTag);
    setPanel(view);
    view->loadPageData();
}

void WKTiejiangpuPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // A handler may take the page out of the scene; this reference keeps it alive for the calls
    // that follow.
    engine::Ref<WKTiejiangpuPage> keep(this);
    const bool failed = error && *error;
    if (!tag) {
        if (failed) WKPanelPage::__requestDidFinish(tag, data, error);
        return;
    }
    // The page asks for no data itself, so a successful page reply is ignored here and a failed
    // one only raises an alert, without the standard handling.
    if (named(tag, kPageDataTag)) {
        if (failed) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
    setCurrentControlEnabled(true);
}

// --- Enchanting ---

WKMohuaView* WKMohuaView::create() { return engine::createAutoreleased<WKMohuaView>(); }

const char* WKMohuaView::getClassName() const { return "WKMohuaView"; }

bool WKMohuaView::init()
{
    if (!WKPanelPage::init()) return false;
    if (WKCheckBox* option = WKCheckBox::create("                    ", false)) {
        addChild(option, 20, kGoldOptionTag);
        option->setAnchorPoint(engine::Point(0, 0.5f));
        option->setPosition(engine::Point(180, 100));
        option->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKMohuaView::checkBoxValueChanged),
            engine::kControlEventValueChanged);
        // Stays hidden until reloadControls finds "canhalfbowler" equal to "true" in the data.
        option->setVisible(false);
    }
    return true;
}

void WKMohuaView::reloadControls(engine::Dictionary* data)
{
    WKPanelPage::reloadControls(data);
    const bool half = textForKey(data, "canhalfbowler") == "true";
    setShown(getChildByTag(kGoldOptionTag), half);
    setShown(controlByName("yushi_gold", -1), half);
    // Comes last, so the selected item is refreshed after the controls have taken the new data.
    dealEnchant(data);
}

// Keeps the gold button's confirmation at the moment of placing, before checkBoxValueChanged can
// empty it. This works only if the button already has its name and text when it is added.
// goldAlertKept_ tells a text that was kept but empty from one that was never read.
void WKMohuaView::addChild(engine::Node* child, int zOrder, int tag)
{
    WKPanelPage::addChild(child, zOrder, tag);
    if (!isGoldButton(child, "jinbi_mohua")) return;
    auto* gold = static_cast<WKButton*>(child);
    goldAlertText_ = gold->getGoldAlertText();
    goldAlertKept_ = true;
    gold->setVisible(false);
}

void WKMohuaView::controlAction(engine::Object* sender)
{
    if (refusedWhileUnticked(this, sender, "jinbi_mohua")) return;
    WKPanelPage::controlAction(sender);
}

// Ignores its argument and works from the list's selection alone; with nothing selected it does
// nothing.
void WKMohuaView::dealEnchant(engine::Dictionary*)
{
    WKWupinList* list = forgeList(this);
    if (!list || !list->getSelectItem()) return;
    // Held through the three calls, so that a change of the list's selection cannot free the item
    // halfway.
    engine::Ref<WKWupinItem> item(list->getSelectItem());
    item->updateWupinPic();
    item->selectCell();
    list->selectTech();
}

void WKMohuaView::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    engine::Ref<WKMohuaView> keep(this);
    if (error && *error) {
        WKPanelPage::__requestDidFinish(tag, data, error);
    } else if (named(tag, kPageDataTag)) {
        setRootDict(data);
        reloadControls(data);
    } else if (named(tag, "enchant")) {
        dealEnchant(data);
        reloadControls(data);
    }
    // Runs after success, failure and unknown tags alike, so the control that sent the command
    // does not stay disabled.
    setCurrentControlEnabled(true);
}

// Switches between the plain and the gold button and shows the matching jade cost. Without a
// loaded "yushi_option", a price above 0 and a control to show it in, the tick changes nothing
// here.
void WKMohuaView::checkBoxValueChanged(engine::Object* sender, unsigned)
{
    WKControlConfig* option = namedControl(this, "yushi_option");
    if (!option || !option->getDictValue()) return;
    const int jade = integerForKey(option->getDictValue(), "yushi_org");
    if (jade <= 0) return;
    WKControlConfig* spent = namedControl(this, "yushi_xiaohao1");
    if (!spent) return;
    auto* box = dynamic_cast<WKCheckBox*>(sender);
    auto* gold = dynamic_cast<WKButton*>(controlByName("jinbi_mohua", -1));
    engine::Node* plain = controlByName("mohua", -1);
    int value = jade;
    if (box && box->isChecked()) {
        // Whole-number halving rounds down: a price of 15 shows 7, and 1 shows 0. The full price
        // is read anew each time, so repeated ticking does not halve it again.
        value = jade / 2;
        if (gold) {
            gold->setVisible(true);
            setShown(plain, false);
            // Gold is never spent without asking: the confirmation comes back with the option,
            // or, when the layout gave none, a question of our own.
            if (goldAlertKept_) gold->setGoldAlertText(goldAlertText_);
            setGoldConfirmationWhile(gold, kEnchantGoldQuestion, true);
        }
    } else if (gold) {
        gold->setVisible(false);
        setShown(plain, true);
        // Covers a gold button that addChild did not catch: its text is saved here, before the
        // next step empties it.
        if (!goldAlertKept_) {
            goldAlertText_ = gold->getGoldAlertText();
            goldAlertKept_ = true;
        }
        gold->setGoldAlertText(std::string());
    }
    // A dictionary of its own with just this key updates the one cost control and leaves the page
    // data alone.
    engine::Dictionary* shown = engine::Dictionary::create();
    shown->setObject(engine::String::create(std::to_string(value)), "yushi_xiaohao1");
    spent->reloadData(shown);
}

// --- Melting ---

WKRonghuaView* WKRonghuaView::create() { return engine::createAutoreleased<WKRonghuaView>(); }

const char* WKRonghuaView::getClassName() const { return "WKRonghuaView"; }

bool WKRonghuaView::init()
{
    if (!WKPanelPage::init()) return false;
    if (WKCheckBox* option = WKCheckBox::create("                              ", false)) {
        option->WKControlConfig::setName("emodecost_checkbox");
        // The condition reads "canusegold", which reloadControls copies from the top of the reply
        // into each equipment row, and "emodecost".
        option->setShowWhenConditionsFromString("canusegold=1,emodecost!=0");
        option->setFirstReload(false);
        addChild(option, 50, kGoldOptionTag);
        option->setAnchorPoint(engine::Point(0, 0.5f));
        option->setPosition(engine::Point(190, 115));
        option->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKRonghuaView::checkBoxValueChanged),
            engine::kControlEventValueChanged);
        option->setVisible(false);
    }
    return true;
}

// The rows must get "canusegold" before the base class hands the data to the controls. When the
// reply has no "equip" at all, both melting buttons are disabled instead.
void WKRonghuaView::reloadControls(engine::Dictionary* data)
{
    if (!data) return;
    const std::string canUseGold = textForKey(data, "canusegold");
    if (engine::Array* rows = arrayForKey(data, "equip")) {
        for (engine::Object* entry : *rows) {
            if (auto* row = dynamic_cast<engine::Dictionary*>(entry)) {
                row->setObject(engine::String::create(canUseGold), "canusegold");
            }
        }
    } else if (!data->objectForKey("equip")) {
        for (const char* name : {"jinbi_ronghua", "ronghua1"}) {
            if (auto* button = dynamic_cast<WKButton*>(controlByName(name, -1))) button->setEnabled(false);
        }
    }
    WKPanelPage::reloadControls(data);
    WKWupinList* list = forgeList(this);
    if (!list || !list->getSelectItem()) return;
    list->reloadData(data);
    // The selection is asked for again because reloading the list may have replaced or cleared the
    // item seen above.
    if (WKWupinItem* item = list->getSelectItem()) {
        engine::Ref<WKWupinItem> keep(item);
        item->updateWupinPic();
        list->selectTech();
        item->selectCell();
    }
}

void WKRonghuaView::addChild(engine::Node* child, int zOrder, int tag)
{
    WKPanelPage::addChild(child, zOrder, tag);
    // The layout's confirmation is not kept here, unlike in enchanting, since each tick writes a
    // new question with the current price.
    if (isGoldButton(child, "jinbi_ronghua")) child->setVisible(false);
}

void WKRonghuaView::controlAction(engine::Object* sender)
{
    if (refusedWhileUnticked(this, sender, "jinbi_ronghua")) return;
    WKPanelPage::controlAction(sender);
}

// Takes the price from the data of the control at kCostTag; if that has none yet, or there is no
// gold button, nothing is switched.
void WKRonghuaView::checkBoxValueChanged(engine::Object* sender, unsigned)
{
    auto* cost = dynamic_cast<WKControlConfig*>(getChildByTag(kCostTag));
    if (!cost || !cost->getDictValue()) return;
    auto* gold = dynamic_cast<WKButton*>(controlByName("jinbi_ronghua", -1));
    if (!gold) return;
    engine::Node* plain = controlByName("ronghua1", -1);
    auto* box = dynamic_cast<WKCheckBox*>(sender);
    if (box && box->isChecked()) {
        setShown(plain, false);
        gold->setVisible(true);
        // The question's 20 characters take 60 bytes in UTF-8; with at most 11 for the number and
        // one for the end, 72 of the 160 are used.
        char text[160];
        std::snprintf(text, sizeof text, "您确定要花费%d金币熔化，来获得更多玉石吗？",
                      integerForKey(cost->getDictValue(), "emodecost"));
        gold->setGoldAlertText(text);
        setShown(getChildByTag(kPlainTextTag), false);
    } else {
        setShown(plain, true);
        gold->setVisible(false);
        // With the text emptied, refusedWhileUnticked has a second ground to hold the command
        // back, besides the unticked option.
        gold->setGoldAlertText(std::string());
        setShown(getChildByTag(kPlainTextTag), true);
    }
}

// --- Polishing ---

WKLianhuaView* WKLianhuaView::create() { return engine::createAutoreleased<WKLianhuaView>(); }

const char* WKLianhuaView::getClassName() const { return "WKLianhuaView"; }

void WKLianhuaView::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    engine::Ref<WKLianhuaView> keep(this);
    if (error && *error) {
        WKPanelPage::__requestDidFinish(tag, data, error);
    } else if (named(tag, kPageDataTag)) {
        setRootDict(data);
        reloadControls(data);
    } else if (named(tag, "polish")) {
        dealPolish(data);
    } else if (named(tag, "qiling")) {
        dealQiling(data);
    } else if (named(tag, "buyPolishNum")) {
        // Bought polishing counts touch only the side controls; the list and its selected item are
        // left alone.
        dealBuyPolishNum(data);
    }
    setCurrentControlEnabled(true);
}

void WKLianhuaView::reloadControls(engine::Dictionary* data)
{
    WKPanelPage::reloadControls(data);
    dealPolish(data);
}

void WKLianhuaView::dealPolish(engine::Dictionary* data)
{
    WKWupinList* list = forgeList(this);
    engine::Dictionary* treasure = dictForKey(data, "baowu");
    if (list && list->getSelectItem()) {
        engine::Ref<WKWupinItem> item(list->getSelectItem());
        // A reply with "baowu" brings the item's new record, which has to be set before the
        // picture and cell are refreshed. Without it the item stays as drawn and only the list's
        // selectTech runs.
        if (treasure) {
            item->setItemInfo(treasure);
            item->updateWupinPic();
            item->selectCell();
        }
        list->selectTech();
    }
    // Outside the selection test, so levels and counts are refreshed even when no item is chosen.
    reloadOther(data);
}

// Command replies do not pass through reloadControls, so the controls they affect are reloaded by
// name; names the layout lacks are skipped.
void WKLianhuaView::reloadOther(engine::Dictionary* data)
{
    for (const char* name : {"level", "ex", "shuliandu", "shulianyiman", "num", "buygold", "buyPolishNum_btn"}) {
        if (WKControlConfig* control = namedControl(this, name)) control->reloadData(data);
    }
}

// --- Polishing counts ---

WKLianhuaCishuControl* WKLianhuaCishuControl::create() { return engine::createAutoreleased<WKLianhuaCishuControl>(); }

const char* WKLianhuaCishuControl::getClassName() const { return "WKLianhuaCishuControl"; }

// Block i stands for counts 2i+1 and 2i+2. With a count of 5, blocks 0 and 1 are full, block 2 is
// half (2*2+1 == 5) and blocks 3 and 4 are empty. Zero or less empties all five, and 10 or more
// fills them.
const char* WKLianhuaCishuControl::blockPicture(int index, int count)
{
    if (2 * index >= count) return "ui/ccbResources/tiejiangpu/tiejiang_pic_liangkuai1.png";
    if (2 * index + 1 == count) return "ui/ccbResources/tiejiangpu/tiejiang_pic_liangkuai2.png";
    return "ui/ccbResources/tiejiangpu/tiejiang_pic_liangkuai3.png";
}

bool WKLianhuaCishuControl::init()
{
    if (!WKControl::init()) return false;
    for (int i = 0; i < 5; ++i) {
        engine::Sprite* block = engine::Sprite::create(blockPicture(i, 0));
        // A plain sprite takes the place of a missing picture, so the tag is still filled and
        // reloadData can give the block a texture later.
        if (!block) block = engine::Sprite::create();
        block->setAnchorPoint(engine::Point(0, 0.5f));
        block->setPosition(engine::Point((64 + 2) * i, 30));
        addChild(block, 0, kFirstBlockTag + i);
    }
    return true;
}

// Missing data or a missing key counts as 0 and empties the blocks. A picture that fails to load
// leaves that block's former texture.
void WKLianhuaCishuControl::reloadData(engine::Dictionary* data)
{
    engine::String* value = data ? data->valueForKey(getKey()) : nullptr;
    const int count = value ? value->intValue() : 0;
    for (int i = 0; i < 5; ++i) {
        auto* block = dynamic_cast<engine::Sprite*>(getChildByTag(kFirstBlockTag + i));
        if (!block) continue;
        if (engine::Texture2D* picture = engine::TextureCache::sharedTextureCache()->addImage(blockPicture(i, count))) {
            block->setTexture(picture);
        }
    }
}
