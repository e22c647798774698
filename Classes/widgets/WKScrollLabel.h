// A long, data-bound text the player scrolls vertically: a control holding an engine scroll
// view with one value label inside, wrapped to the control's width. It does not move by itself.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ScrollViewDelegate.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

namespace engine {
class Dictionary;
class ScrollView;
}  // namespace engine

class WKValueLabel;

class WKScrollLabel : public WKControl, public WKControlConfig, public engine::ScrollViewDelegate {
public:
    // Autoreleased; null when the control does not initialise.
    static WKScrollLabel* create();

    WKScrollLabel();
    ~WKScrollLabel() override;
    // Makes the inner label (placeholder text); the rectangle is not used.
    virtual bool init(const engine::Rect& rect);
    bool init() override;
    const char* getClassName() const override;

    // The inner label and the scroll view, owned here as well as by the tree, so a label read
    // from a layout without "font size" (no scroll view yet) stays usable.
    virtual WKValueLabel* getLabel() const;
    virtual void setLabel(WKValueLabel* label);
    virtual engine::ScrollView* getScrollView() const;
    virtual void setScrollView(engine::ScrollView* view);
    virtual int getFontSize() const { return fontSize_; }
    virtual void setFontSize(int size) { fontSize_ = size; }

    // (Re)builds the scroll view over the control's current size, the label in it in white at
    // the font size, wrapped at the width less 5. A previous scroll view is taken away.
    void initControl();

    // Reloads the label, then lays the text out from the top: a text taller than the view makes
    // the content as tall as the text and shows its first lines.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

private:
    engine::Ref<WKValueLabel> label_;
    engine::Ref<engine::ScrollView> scrollView_;
    int fontSize_ = 20;
};
