// The row cell of the vertical list: reading its row layout once per layout name, rebinding it
// for every row it is reused for.
#include "widgets/WKListContainerCell.h"

#include "framework/WKSubView.h"
#include "widgets/layoutNodes.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"

// Keeps one content view per cell and swaps it only when the layout name changes. A reused cell is
// bound through setItem with a layout name: content of another layout is dropped, the new layout
// is read if no content is left, and the content then gets the row. Content, layout name and item
// stay in the cell between bindings, so rows of the same layout share one view.
WKListContainerCell* WKListContainerCell::create()
{
    auto* cell = new WKListContainerCell();
    cell->autorelease();
    return cell;
}

WKListContainerCell::WKListContainerCell() = default;
WKListContainerCell::~WKListContainerCell() = default;

const char* WKListContainerCell::getClassName() const
{
    return "WKListContainerCell";
}

WKSubView* WKListContainerCell::getContent() const
{
    return content_;
}

void WKListContainerCell::setContent(WKSubView* content)
{
    content_ = content;
}

engine::Dictionary* WKListContainerCell::getItem() const
{
    return item_;
}

void WKListContainerCell::setLoaderLibrary(engine::NodeLoaderLibrary* library)
{
    library_ = library;
}

void WKListContainerCell::setItem(engine::Dictionary* item)
{
    item_ = item;
    if (content_) content_->reloadControls(item);
}

void WKListContainerCell::setItem(engine::Dictionary* item, const std::string& layoutName)
{
    item_ = item;
    // With "a" loaded, "b" drops the content, while "a" again or an empty name keeps it.
    if (!ccb_.empty() && !layoutName.empty() && layoutName != ccb_) {
        if (content_) content_->removeFromParent();
        content_ = nullptr;
        ccb_.clear();
    }
    if (!layoutName.empty() && !content_) {
        engine::Node* root = nodeFromCcb(layoutName, library_);
        if (auto* subView = dynamic_cast<WKSubView*>(root)) {
            content_ = subView;
            addChild(subView, 0, kContentTag);
            // Stored only on success, so a layout that gave no sub-view is read again at the next
            // binding.
            ccb_ = layoutName;
        } else if (root) {
            engine::log("list: the root of row layout \"%s\" is not a sub-view", layoutName.c_str());
        }
    }
    if (!content_) return;
    content_->setDictValue(item);
    content_->reloadControls(item);
}
