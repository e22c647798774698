// The scroll view of the scalable children and its covering zoom.
#include "framework/WKAutoScaleView.h"

#include "engine/runtime/Director.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kMaxZoomFactor = 1.7f;

// The zoom at which the design covers the window: the side whose ratio is limiting decides.
float coveringScale(const engine::Size& window, const engine::Size& design)
{
    // A window of 1200 x 600 (ratio 2) is wider than a design of 800 x 600 (1.33), so the scale is
    // 1200 / 800 = 1.5 and the design's height becomes 900, of which 600 show. The caller must
    // rule out zero sides, since both ratios divide by them.
    const bool windowIsWider = window.width / window.height > design.width / design.height;
    return windowIsWider ? window.width / design.width : window.height / design.height;
}

}  // namespace

WKAutoScaleView* WKAutoScaleView::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    return engine::createAutoreleased<WKAutoScaleView>(windowSize, designSize);
}

WKAutoScaleView::WKAutoScaleView() = default;
WKAutoScaleView::~WKAutoScaleView() = default;

bool WKAutoScaleView::init()
{
    return init(engine::Size(), engine::Size());
}

bool WKAutoScaleView::init(const engine::Size& designSize)
{
    return init(engine::Director::getInstance()->getWinSize(), designSize);
}

bool WKAutoScaleView::init(const engine::Size& windowSize, const engine::Size& designSize)
{
    if (!WKView::init(engine::Rect(engine::Point(0, 0), windowSize))) return false;
    designSize_ = designSize;
    return true;
}

const char* WKAutoScaleView::getClassName() const
{
    return "WKAutoScaleView";
}

engine::ScrollView* WKAutoScaleView::getScaledContentView() const
{
    return scaledContentView_;
}

void WKAutoScaleView::setScaledContentView(engine::ScrollView* view)
{
    scaledContentView_ = view;
}

void WKAutoScaleView::addScalableChild(engine::Node* node)
{
    addScalableChild(node, 0);
}

void WKAutoScaleView::addScalableChild(engine::Node* node, int zOrder)
{
    // The scroll view takes the view's size and the design size as they are at the first child; a
    // later `setDesignSize` does not reach it.
    if (!scaledContentView_) {
        engine::ScrollView* content = engine::ScrollView::create(getContentSize());
        // The node is not added in this case; the next call tries to make the scroll view again.
        if (!content) return;
        setScaledContentView(content);
        addChild(content, 1);
        content->setContentSize(designSize_);
        content->setBounceable(false);
        // A zero side in the design or the window would mean a division by zero in
        // `coveringScale`, so the scroll view then keeps its own default zoom.
        if (designSize_.width != 0 && designSize_.height != 0) {
            const engine::Size window = engine::Director::getInstance()->getWinSize();
            if (window.width > 0 && window.height > 0) {
                const float scale = coveringScale(window, designSize_);
                content->setMaxScale(scale * kMaxZoomFactor);
                // The minimum is the covering scale itself, so zooming out stops before the
                // window's edges are uncovered; a scale of 1.5 allows 1.5 to 2.55.
                content->setMinScale(scale);
                content->setZoomScale(scale);
            }
        }
    }
    scaledContentView_->addChild(node, zOrder);
}

engine::Node* WKAutoScaleView::hitTest(engine::Touch* touch, engine::Event* event)
{
    // Naming `Node` passes over any hit test that the classes in between define.
    return Node::hitTest(touch, event);
}
