// The item cell view: the start layout, then the element's layout on every reload.
#include "widgets/WKItemCellView.h"

#include "framework/WKSubView.h"
#include "widgets/layoutNodes.h"

#include "engine/base/Dictionary.h"
#include "engine/layout/NodeLoaderLibrary.h"

WKItemCellView* WKItemCellView::create()
{
    return engine::createAutoreleased<WKItemCellView>();
}

WKItemCellView::WKItemCellView() = default;
WKItemCellView::~WKItemCellView() = default;

const char* WKItemCellView::getClassName() const
{
    return "WKItemCellView";
}

// The start layout is read without library_, which a loader can set only once create has returned.
// If that layout gives no node, init still succeeds and the control starts out blank.
bool WKItemCellView::init()
{
    if (!WKControl::init()) return false;
    if (engine::Node* start = nodeFromCcb(kStartLayout)) show(start);
    return true;
}

engine::Node* WKItemCellView::getContentView() const { return contentView_; }
void WKItemCellView::setContentView(engine::Node* view) { contentView_ = view; }
void WKItemCellView::setLoaderLibrary(engine::NodeLoaderLibrary* library) { library_ = library; }

// Takes the old content off before adding the new, so one layout shows at a time.
void WKItemCellView::show(engine::Node* content)
{
    if (contentView_) contentView_->removeFromParent();
    addChild(content, 0, kContentTag);
    contentView_ = content;
}

void WKItemCellView::reloadData(engine::Dictionary* data)
{
    if (itemkey_.empty() || !data) return;
    auto* item = dynamic_cast<engine::Dictionary*>(data->objectForKey(itemkey_));
    if (!item || ccb_.empty()) return;
    // The new layout is read before the old one is removed, so a failed read leaves the present
    // content on screen.
    engine::Node* content = nodeFromCcb(ccb_, library_);
    if (!content) return;
    show(content);
    if (auto* subView = dynamic_cast<WKSubView*>(content)) subView->reloadControls(item);
}
