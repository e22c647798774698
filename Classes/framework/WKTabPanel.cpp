// Tab panels: the tab strip, switching pages, opening a tab group by key, and the zoom-in that
// hangs the panel below the top of its layer.
#include "framework/WKTabPanel.h"

#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/screenScale.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/WKPageItem.h"
#include "framework/WKPanelPage.h"
#include "framework/tabGroups.h"
#include "framework/frameworkHooks.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kTabStripPicture = "ui/ccbResources/tongyong/tongyong_pic_lable.png";
constexpr float kTabWidth = 48;
constexpr float kTabHeight = 92;
constexpr float kTabPitch = 94;      // a tab and the 2-point gap below it
constexpr float kFirstTabDrop = 20;  // from the top of the strip to the top of the first tab
constexpr float kTabLeft = 7;
constexpr float kPageLeft = 65;
constexpr float kPageDrop = 6;
constexpr float kHangBelowTop = 120;  // design points from the top of the layer to the panel

int playerLevel()
{
    // Without player data the level is 0, so tabs that require a higher level are left out.
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player ? player->getPlayerlevel() : 0;
}

engine::Scale9Sprite* tabPicture(engine::String* name)
{
    // Null leaves the button without a picture of its own for that state, as the caller sets a
    // background only for a picture it gets.
    if (!name || name->getString().empty()) return nullptr;
    return engine::Scale9Sprite::create("tabs/" + name->getString());
}

}  // namespace

// --- Life cycle ---

WKTabPanel* WKTabPanel::create(engine::Array* items)
{
    WKTabPanel* panel = engine::createAutoreleased<WKTabPanel>(engine::Rect(0, 0, 898, 510));
    // A null list is allowed and gives a panel without tabs.
    if (panel) panel->appendPages(items);
    return panel;
}

WKTabPanel* WKTabPanel::create(const std::string& key)
{
    // The key reads "group.page"; parts after the second are ignored, so "a.b.c" opens page "b" of
    // group "a".
    engine::Array* parts = componentsOfString(key.c_str(), ".");
    if (!parts || parts->count() < 2) {
        engine::log("tab panel: a key needs a group and a page (%s)", key.c_str());
        return nullptr;
    }
    const std::string group = static_cast<engine::String*>(parts->objectAtIndex(0))->getString();
    const std::string page = static_cast<engine::String*>(parts->objectAtIndex(1))->getString();

    WKTabPanel* panel = create(tabGroupItems(group));
    if (!panel) return nullptr;
    // The first tab stays chosen when no layout name matches.
    int selected = 0;
    if (engine::Array* pages = panel->getPages()) {
        for (unsigned i = 0; i < pages->count(); ++i) {
            auto* item = static_cast<WKPageItem*>(pages->objectAtIndex(i));
            // The page part may stand anywhere in the layout name, and the first match wins:
            // "shop" would also pick "ui/shop2" if that tab came earlier.
            if (item->getCcbFile() && item->getCcbFile()->getString().find(page) != std::string::npos) {
                selected = static_cast<int>(i);
                break;
            }
        }
    }
    // Selecting has to wait until the pages are filled in, since an index outside them shows
    // nothing.
    panel->setCurrentPage(selected);
    return panel;
}

WKTabPanel* WKTabPanel::create()
{
    return engine::createAutoreleased<WKTabPanel>();
}

WKTabPanel* WKTabPanel::create(const engine::Rect& rect)
{
    return engine::createAutoreleased<WKTabPanel>(rect);
}

WKTabPanel::WKTabPanel() = default;

WKTabPanel::~WKTabPanel()
{
    tabButtons_.reset();
    pages_.reset();
}

bool WKTabPanel::init()
{
    // No page is selected yet: an index kept before there are pages would make the first
    // selection of page 0 a no-op.
    currentPage_ = -1;
    return init(engine::Rect());
}

bool WKTabPanel::init(const engine::Rect& rect)
{
    return WKPanel::init(rect);
}

const char* WKTabPanel::getClassName() const
{
    return "WKTabPanel";
}

// --- Fields ---

engine::Array* WKTabPanel::getTabButtons() const { return tabButtons_; }
void WKTabPanel::setTabButtons(engine::Array* buttons) { tabButtons_ = buttons; }
engine::Array* WKTabPanel::getPages() const { return pages_; }
void WKTabPanel::setPages(engine::Array* pages) { pages_ = pages; }
WKPanelPage* WKTabPanel::getContentView() const { return contentView_.get(); }
void WKTabPanel::setContentView(WKPanelPage* page) { contentView_ = page; }

engine::Node* WKTabPanel::tabButtonAt(int index) const
{
    // Accepts -1, the value for no page, so callers can pass the current index without checking it
    // first.
    if (!tabButtons_ || index < 0 || static_cast<unsigned>(index) >= tabButtons_->count()) return nullptr;
    return dynamic_cast<engine::Node*>(tabButtons_->objectAtIndex(static_cast<unsigned>(index)));
}

// --- Tabs ---

void WKTabPanel::appendPages(engine::Array* items)
{
    if (!items) return;
    if (!pages_) pages_ = engine::Array::create();
    if (!tabButtons_) tabButtons_ = engine::Array::create();
    // A later call adds to the tabs already there: buttons are made from this index on, and their
    // tags and places continue the row.
    const unsigned firstNew = pages_->count();

    const int level = playerLevel();
    for (engine::Object* object : *items) {
        auto* item = dynamic_cast<WKPageItem*>(object);
        // A tab above the player's level is left out, not greyed, and the indices count the
        // admitted ones. With required levels 1, 30 and 5 and a player at level 10, the third item
        // becomes page 1.
        if (item && item->getLevelRequired() <= level) pages_->addObject(item);
    }

    // The strip is looked up by its tag, so a second call hangs its buttons on the same one.
    engine::Node* strip = getChildByTag(kTabStripTag);
    if (!strip) {
        engine::Sprite* picture = engine::Sprite::create(kTabStripPicture);
        // Without its picture the strip still holds the tabs, as a node of no size.
        strip = picture ? picture : engine::Sprite::create();
        if (!strip) return;
        strip->setAnchorPoint(engine::Point(0, 0));
        strip->setPosition(engine::Point(5, -6));
        addChild(strip, 1, kTabStripTag);
    }

    const unsigned count = pages_->count();
    // This is 0 when the strip has no picture; the first tab then starts at -20, below the strip's
    // origin.
    const float stripHeight = strip->getContentSize().height;
    for (unsigned k = firstNew; k < count; ++k) {
        auto* item = static_cast<WKPageItem*>(pages_->objectAtIndex(k));
        WKButton* button = WKButton::create();
        if (!button) continue;
        button->setPreferredSize(engine::Size(kTabWidth, kTabHeight));
        if (engine::Scale9Sprite* normal = tabPicture(item->getTabImage())) {
            button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
        }
        if (engine::Scale9Sprite* selected = tabPicture(item->getTabImageSelected())) {
            button->setBackgroundSpriteForState(selected, engine::kControlStateSelected);
        }
        // The tag is the page index, and the tap handler selects the page by it.
        const int tag = static_cast<int>(k);
        button->setTag(tag);
        // Earlier tabs are drawn over later ones.
        strip->addChild(button, static_cast<int>(count - k + 2), tag);
        // The position is the button's top left corner. On a strip 500 high the tabs start at 480,
        // 386 and 292.
        button->setAnchorPoint(engine::Point(0, 1));
        button->setPosition(engine::Point(kTabLeft, stripHeight - kFirstTabDrop - kTabPitch * static_cast<float>(k)));
        // Listening for the touch going down switches the page as soon as the finger lands,
        // without waiting for its release.
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKTabPanel::tabTouchedDown), engine::kControlEventTouchDown);
        tabButtons_->addObject(button);
    }
}

void WKTabPanel::tabTouchedDown(engine::Object* sender, unsigned)
{
    tabButtonTapped(sender);
}

void WKTabPanel::tabButtonTapped(engine::Object* sender)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // This must run before the page changes, while the current index still names the old tab. It
    // also comes before the sender is selected, so tapping the tab already shown leaves it
    // selected.
    if (auto* previous = dynamic_cast<engine::Control*>(tabButtonAt(currentPage_))) previous->setSelected(false);
    auto* button = dynamic_cast<engine::Control*>(sender);
    if (!button) return;
    button->setSelected(true);
    setCurrentPage(button->getTag());
}

// Cuts the panel down to its first tab and first page; the index passed in plays no part.
void WKTabPanel::hidePagesExcept(int)
{
    if (tabButtons_ && tabButtons_->count() > 0) {
        // The tab that stays goes into a new array, so the old one can be walked unchanged while
        // its other buttons leave the strip.
        engine::Ref<engine::Array> kept = engine::Array::create();
        kept->addObject(tabButtons_->objectAtIndex(0));
        for (unsigned i = 1; i < tabButtons_->count(); ++i) {
            if (auto* button = dynamic_cast<engine::Node*>(tabButtons_->objectAtIndex(i))) button->removeFromParent();
        }
        setTabButtons(kept);
    }
    if (pages_ && pages_->count() > 0) {
        engine::Ref<engine::Array> kept = engine::Array::create();
        kept->addObject(pages_->objectAtIndex(0));
        setPages(kept);
    }
}

// --- Pages ---

void WKTabPanel::setCurrentPage(int index)
{
    // Choosing the shown page again neither rebuilds it nor requests its data.
    if (index == currentPage_) return;
    const unsigned count = pages_ ? pages_->count() : 0;
    // The range is checked again because the list may have been replaced by a shorter one since
    // the page was selected.
    if (currentPage_ >= 0 && static_cast<unsigned>(currentPage_) < count) {
        static_cast<WKPageItem*>(pages_->objectAtIndex(static_cast<unsigned>(currentPage_)))->removePakResFile();
    }
    if (WKPanelPage* shown = contentView_.get()) {
        // The old page goes before the new layout is read, so a layout that fails leaves the
        // content area empty and not showing the previous tab's page.
        shown->removeFromParent();
        contentView_.reset();
    }
    if (index < 0 || static_cast<unsigned>(index) >= count) {
        // An index outside the pages shows nothing and is not kept.
        currentPage_ = -1;
        return;
    }
    // The index is kept before the layout is read, so a tab whose layout fails still counts as the
    // current one.
    currentPage_ = index;

    auto* item = static_cast<WKPageItem*>(pages_->objectAtIndex(static_cast<unsigned>(index)));
    // An item is told to load its resource file before its layout is read, and to remove it when
    // the selection moves on.
    item->loadPakResFile();
    const std::string layout = item->getCcbFile() ? item->getCcbFile()->getString() : std::string();
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    reader->release();  // the Ref holds the only count
    // An empty layout name is not passed to the reader; it gives no root and, unlike a root of the
    // wrong type, no log line.
    engine::Node* root = layout.empty() ? nullptr : reader->readNodeGraphFromFile(layout);
    if (auto* page = dynamic_cast<WKPanelPage*>(root)) {
        page->setCcbFile(layout);
        setContentView(page);
        addChild(page);
        // Layers ignore their anchor point when placed unless this is turned off, and the position
        // below is meant for the top left corner. In a panel 510 high that corner lies at (65,
        // 504).
        page->ignoreAnchorPointForPosition(false);
        page->setAnchorPoint(engine::Point(0, 1));
        page->setPosition(engine::Point(kPageLeft, getContentSize().height - kPageDrop));
        // The request comes last, when the page has its layout name, its parent and its place.
        page->loadPageData();
    } else if (root) {
        engine::log("tab panel: the root of \"%s\" is not a page", layout.c_str());
    }

    engine::Node* tab = tabButtonAt(index);
    // A page can also be selected from code, without a tap, so the tab is highlighted here too.
    if (auto* button = dynamic_cast<engine::Control*>(tab)) button->setSelected(true);
    guideTapped(tab);
}

void WKTabPanel::showPage(int index)
{
    // The page is chosen first, so it is already in place when the panel appears.
    setCurrentPage(index);
    WKPanel::show(nullptr);
}

// --- Showing ---

void WKTabPanel::show()
{
    guidePanelScaling(true);
    engine::Node* parent = parentToShow();
    if (!parent) {
        engine::log("tab panel: no layer to show on (%s)", getClassName());
        // No zoom will run to call this at its end, so the showing is finished here directly.
        scaleOver();
        return;
    }
    setScale(getPanelWinScaleSize());
    if (auto* layer = dynamic_cast<WKPanelLayer*>(parent)) layer->addPanel(this);

    ignoreAnchorPointForPosition(false);
    // Anchoring the middle of the top edge keeps that edge in place, and the panel unfolds
    // downwards during the zoom.
    setAnchorPoint(engine::Point(0.5f, 1));
    const engine::Size area = parent->getContentSize();
    // The distance follows the vertical window scale: at a scale of 1.5 the panel hangs 180 below
    // the top.
    setPosition(engine::Point(area.width / 2, area.height - kHangBelowTop * getWinScaleY()));
    // The final scale is read before the panel is shrunk, because the zoom needs it as its target.
    // A panel meant for 0.8 starts at 0.008 and grows back to 0.8.
    const float scale = getScale();
    setScale(scale * 0.01f);

    if (WKView* block = getBlock()) {
        // The block is detached from any earlier parent, as a node can have only one. It is added
        // before the panel with the same order, so the panel is drawn over it.
        block->removeFromParent();
        parent->addChild(block, 1);
    }
    parent->addChild(this, 1);
    engine::Action* zoom = engine::Sequence::create(
        engine::ScaleTo::create(kZoomSeconds, scale),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKPanel::scaleOver)), nullptr);
    // The tag lets the running zoom be found again among the panel's actions.
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
    if (getBackground()) getBackground()->setVisible(true);
}

// --- Lookup ---

engine::Node* WKTabPanel::getChildByName(const std::string& name, int index)
{
    // This name belongs to the panel's own button, even if the page has a control called the same.
    // Other names are looked up in the shown page, and give null while there is none.
    if (name == "close") return getCloseButton();
    WKPanelPage* page = contentView_.get();
    return page ? page->controlByName(name, index) : nullptr;
}
