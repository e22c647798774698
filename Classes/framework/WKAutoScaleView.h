// A view whose children are laid out in a design size and zoomed so that the design covers the
// window (what sticks out on the longer side is cut off), up to 1.7 times that.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

namespace engine {
class ScrollView;
}

class WKAutoScaleView : public WKView {
public:
    // Null when initialisation fails.
    static WKAutoScaleView* create(const engine::Size& windowSize, const engine::Size& designSize);

    WKAutoScaleView();
    ~WKAutoScaleView() override;

    // Both sizes zero.
    bool init() override;
    // The window size as first size.
    virtual bool init(const engine::Size& designSize);
    // The base view at (0, 0) with the first size; the design size is kept when that succeeds.
    virtual bool init(const engine::Size& windowSize, const engine::Size& designSize);
    const char* getClassName() const override;

    // The zoomable scroll view holding the scalable children; null before the first one.
    virtual engine::ScrollView* getScaledContentView() const;
    virtual void setScaledContentView(engine::ScrollView* view);
    virtual const engine::Size& getDesignSize() const { return designSize_; }
    virtual void setDesignSize(const engine::Size& size) { designSize_ = size; }

    // The first call makes the scroll view (and its zoom, for a design with both sides set).
    virtual void addScalableChild(engine::Node* node, int zOrder);
    virtual void addScalableChild(engine::Node* node);

    // The node hit test, as for any node.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

private:
    engine::Ref<engine::ScrollView> scaledContentView_;
    engine::Size designSize_;
};
