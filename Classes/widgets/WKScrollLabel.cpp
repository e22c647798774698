/*
 * Shows a text in a vertical scroll view. init makes the label, initControl puts it into a scroll
 * view of the control's size, and reloadData fills the label and fits the content height to it.
 * initControl copies the content size, so it has to run after that size is set and again when it
 * changes.
 */
#include "widgets/WKScrollLabel.h"

#include "engine/scene/Texture2D.h"
#include "engine/ui/ScrollView.h"
#include "widgets/WKValueLabel.h"

#include <algorithm>

WKScrollLabel* WKScrollLabel::create()
{
    return engine::createAutoreleased<WKScrollLabel>(engine::Rect());
}

WKScrollLabel::WKScrollLabel() = default;

WKScrollLabel::~WKScrollLabel()
{
    // The scroll view may outlive this control if something else holds it, and must not call back
    // into a destroyed delegate.
    if (scrollView_) scrollView_->setDelegate(nullptr);
}

bool WKScrollLabel::init(const engine::Rect&)
{
    // The control's own result does not matter: the label is what this control shows.
    WKControl::init();
    label_ = WKValueLabel::create("xxxxxxxxxxx", "Helvetica", 20);
    return label_ != nullptr;
}

bool WKScrollLabel::init()
{
    return init(engine::Rect());
}

const char* WKScrollLabel::getClassName() const
{
    return "WKScrollLabel";
}

WKValueLabel* WKScrollLabel::getLabel() const { return label_; }
void WKScrollLabel::setLabel(WKValueLabel* label) { label_ = label; }
engine::ScrollView* WKScrollLabel::getScrollView() const { return scrollView_; }
void WKScrollLabel::setScrollView(engine::ScrollView* view) { scrollView_ = view; }

void WKScrollLabel::initControl()
{
    const engine::Size size = getContentSize();
    if (scrollView_) {
        scrollView_->setDelegate(nullptr);
        scrollView_->removeFromParent();
    }
    // The label must leave its old parent before it is added to the new scroll view; label_ keeps
    // it alive in between.
    if (label_) label_->removeFromParent();
    scrollView_ = engine::ScrollView::create(size, nullptr);
    if (!scrollView_) return;
    scrollView_->setDirection(engine::ScrollViewDirection::Vertical);
    scrollView_->setDelegate(this);
    scrollView_->setAnchorPoint(engine::Point(0, 0));
    scrollView_->setPosition(engine::Point(5, -15));
    addChild(scrollView_);
    if (!label_) return;
    label_->setFontSize(static_cast<float>(fontSize_));
    label_->setColor(engine::Color3B(255, 255, 255));
    // Only the width is bound, so the text grows downwards: a control 300 wide wraps at 295.
    label_->setDimensions(engine::Size(size.width - 5, 0));
    scrollView_->addChild(label_, 0);
}

void WKScrollLabel::reloadData(engine::Dictionary* data)
{
    if (!label_) return;
    label_->reloadData(data);
    if (!scrollView_) return;
    // Measured after the label's reload, since the new text decides the height; no texture counts
    // as 0.
    engine::Texture2D* texture = label_->getTexture();
    const float textHeight = texture ? texture->getContentSize().height : 0;
    const engine::Size view = scrollView_->getViewSize();
    label_->setAnchorPoint(engine::Point(0, 1));
    // The anchor is the label's top left corner, so this puts its top at the top of the content.
    // In a view 100 high, a text of 250 has its top at 250 and the offset becomes 100 - 250 =
    // -150, showing the first lines; a text of 60 has its top at 100.
    label_->setPosition(engine::Point(0, std::max(textHeight, view.height)));
    if (textHeight > view.height) {
        scrollView_->setContentSize(engine::Size(view.width, textHeight));
        scrollView_->setContentOffset(engine::Point(0, view.height - textHeight), false);
    } else {
        scrollView_->setContentSize(view);
    }
}

void WKScrollLabel::scrollViewDidScroll(engine::ScrollView*) {}

void WKScrollLabel::scrollViewDidZoom(engine::ScrollView*) {}
