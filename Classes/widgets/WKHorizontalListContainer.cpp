// The horizontal list: cells built once per position, rebound on reload, selected on touch.
#include "widgets/WKHorizontalListContainer.h"

#include "core/WKResourceManager.h"
#include "core/keyPaths.h"
#include "framework/WKPanelPage.h"
#include "framework/WKSubView.h"
#include "widgets/layoutNodes.h"
#include "widgets/pictureButtons.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

WKHorizontalListContainer* WKHorizontalListContainer::create()
{
    return engine::createAutoreleased<WKHorizontalListContainer>();
}

WKHorizontalListContainer::WKHorizontalListContainer() = default;
WKHorizontalListContainer::~WKHorizontalListContainer() = default;

const char* WKHorizontalListContainer::getClassName() const
{
    return "WKHorizontalListContainer";
}

engine::ScrollView* WKHorizontalListContainer::getScrollView() const { return scrollView_; }
void WKHorizontalListContainer::setScrollView(engine::ScrollView* view) { scrollView_ = view; }
engine::Array* WKHorizontalListContainer::getItems() const { return items_; }
void WKHorizontalListContainer::setItems(engine::Array* items) { items_ = items; }
engine::Array* WKHorizontalListContainer::getCells() const { return cells_; }
void WKHorizontalListContainer::setCells(engine::Array* cells) { cells_ = cells; }
engine::Node* WKHorizontalListContainer::getSelectedCell() const { return selectedCell_; }
void WKHorizontalListContainer::setSelectedCell(engine::Node* button) { selectedCell_ = button; }
void WKHorizontalListContainer::setLoaderLibrary(engine::NodeLoaderLibrary* library) { library_ = library; }

// Needs scrollView_ to exist, which reloadData sees to before its loop. The new cell is appended
// to cells_, so calls must come in position order for the array index to stay equal to the
// position. Returns null, with nothing added, when the layout's root is not a WKSubView.
WKSubView* WKHorizontalListContainer::buildCell(unsigned int position, engine::Dictionary* item)
{
    auto* cell = dynamic_cast<WKSubView*>(nodeFromCcb(cellCCB_, library_));
    if (!cell) {
        engine::log("horizontal list: cell layout is not a sub-view (%s)", cellCCB_.c_str());
        return nullptr;
    }
    cell->setAnchorPoint(engine::Point(0, 0));
    // The x is set here and not again on reload, so the cell width has to be known before the
    // first build. Position 3 at width 120 lies at x 360.
    cell->setPosition(engine::Point(static_cast<float>(position) * cellWidth_, 0));
    cell->reloadData(item);
    scrollView_->addChild(cell);
    if (!cells_) cells_ = engine::Array::create();
    cells_->addObject(cell);

    // The button covers the whole cell, so a touch anywhere on it selects. It lies at z -1, behind
    // the cell's content, and its tag carries the position: position 3 gives tag 103, which
    // cellTapped turns back into 3.
    engine::ControlButton* button = engine::ControlButton::create();
    button->setPreferredSize(cell->getContentSize());
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKHorizontalListContainer::__cellTapped),
        engine::kControlEventTouchDown);
    cell->addChild(button, -1, kTapButtonTag + static_cast<int>(position));

    if (selectedFrame_.empty()) return cell;
    if (engine::Scale9Sprite* frame = scale9Picture(selectedFrame_)) {
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(engine::Point(15, 60));
        frame->setVisible(false);
        // The frame lies above the tap button, so it must let touches through to it.
        frame->setSwallowsTouches(false);
        cell->addChild(frame, 0, kFrameTag);
    }
    return cell;
}

// Runs in a fixed order: the scroll view, the elements, hiding surplus cells, default sizes,
// binding or building each cell, the selection, and last the scroll size.
void WKHorizontalListContainer::reloadData(engine::Dictionary* data)
{
    if (!scrollView_) {
        engine::ScrollView* view = engine::ScrollView::create(getContentSize());
        scrollView_ = view;
        addChild(view);
        view->setBounceable(true);
        view->setClippingToBounds(true);
        view->setAnchorPoint(engine::Point(0, 0));
        view->setPosition(engine::Point(0, 0));
        view->setViewSize(getContentSize());
    }
    // Without a data key the array given through setItems stays in use.
    if (!getKey().empty()) items_ = arrayForKey(data, getKey());
    const unsigned int count = items_ ? items_->count() : 0;
    const unsigned int built = cells_ ? cells_->count() : 0;
    // With 5 cells built and 3 elements, cells 3 and 4 are hidden but stay in cells_ for a longer
    // list later.
    for (unsigned int j = count; j < built; ++j) {
        if (auto* cell = dynamic_cast<engine::Node*>(cells_->objectAtIndex(j))) cell->setVisible(false);
    }
    // An empty list stops here: no value-changed event fires and selectedCell_ keeps its button.
    if (count == 0) return;
    if (cellWidth_ == 0) cellWidth_ = getContentSize().height;
    if (cellHeight_ == 0) cellHeight_ = cellWidth_;

    engine::Node* candidate = nullptr;
    // The selection is remembered by tag. With none it is -1, which no tap button matches, since
    // their tags start at 100.
    const int selectedTag = selectedCell_ ? selectedCell_->getTag() : -1;
    for (unsigned int j = 0; j < count; ++j) {
        auto* item = dynamic_cast<engine::Dictionary*>(items_->objectAtIndex(j));
        auto* cell = j < built ? dynamic_cast<WKSubView*>(cells_->objectAtIndex(j)) : nullptr;
        if (!cell) {
            // Every position reads the same layout: one that does not give a cell never will.
            cell = buildCell(j, item);
            if (!cell) break;
        }
        // A cell hidden while the list was shorter shows again once it has an element.
        cell->setVisible(true);
        cell->reloadData(item);
        engine::Node* button = cell->getChildByTag(kTapButtonTag + static_cast<int>(j));
        // The first button is the fallback and a later match replaces it. With tag 102 selected, a
        // list of 5 ends on position 2, while a list of 2 falls back to position 0.
        if (j == 0 || (button && button->getTag() == selectedTag)) candidate = button;
    }
    if (candidate) cellTapped(candidate);
    // Five cells of width 90 give a scroll width of 450.
    scrollView_->setContentSize(
        engine::Size(static_cast<float>(count) * cellWidth_, scrollView_->getViewSize().height));
    scrollView_->setViewSize(getContentSize());
}

void WKHorizontalListContainer::__cellTapped(engine::Object* sender, unsigned)
{
    cellTapped(sender);
}

// A null button, a button without a parent or a cell without a frame is passed over, so callers
// need not check.
void WKHorizontalListContainer::showFrameOf(engine::Node* button, bool shown)
{
    engine::Node* cell = button ? button->getParent() : nullptr;
    engine::Node* frame = cell ? cell->getChildByTag(kFrameTag) : nullptr;
    if (frame) frame->setVisible(shown);
}

// Touches and reloads both select through here. A sender that is no node, a tag outside the
// current elements or an element that is no dictionary leaves the selection as it was.
void WKHorizontalListContainer::cellTapped(engine::Object* sender)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !items_) return;
    const int position = button->getTag() - kTapButtonTag;
    if (position < 0 || position >= static_cast<int>(items_->count())) return;
    auto* item = dynamic_cast<engine::Dictionary*>(items_->objectAtIndex(static_cast<unsigned int>(position)));
    if (!item) return;
    // Kept alive through the page's value-changed handler, which may take the list away.
    engine::Ref<WKHorizontalListContainer> keepAlive(this);
    engine::Ref<engine::Node> keepButton(button);
    // The value and the page's data are set before the event, so handlers read the new element.
    // During the event selectedCell_ still holds the previous button.
    setDictValue(item);
    if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->setRootDict(item);
    if (auto* id = dynamic_cast<engine::String*>(item->objectForKey("id"))) setStringValue(id);
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    // The old frame is hidden before the new one is shown; the other way round, selecting the same
    // cell again would end with its frame hidden.
    showFrameOf(selectedCell_, false);
    selectedCell_ = button;
    showFrameOf(button, true);
}
