// The animated popup: it plays its blocks one after another, lowest tag first, reveals the
// text lines of each block as the block starts, and closes itself after the last one.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// Lines are revealed in a column 25 points apart about the panel's middle. Opening this popup
// replaces no other.
class WKAnimationInfoPanel : public WKInfoPanel {
public:
    static constexpr int kLineSpacing = 25;

    // Null when the layout does not load; the close button is hidden.
    static WKAnimationInfoPanel* create(const std::string& layoutFile, engine::Dictionary* data);

    WKAnimationInfoPanel();
    ~WKAnimationInfoPanel() override;
    const char* getClassName() const override;
    PopupKind popupKind() const override;

    // The blocks still waiting to play.
    virtual engine::Array* getShowArray() const;
    virtual void setShowArray(engine::Array* blocks);
    // Hides every line and visible block, shows the panel on the panel layer and starts the
    // first block; closes at once when there is none. Without a page or children nothing
    // happens.
    virtual void show();
    using WKInfoPanel::show;

    // Starts the waiting block with the lowest tag (the earliest of equal tags); false when none
    // is left.
    bool playOneAnimation();
    // A block ended: the next one starts, or the panel closes.
    void playNextAnimation();

    int getLineCount() const { return lineCount_; }
    int getFirstLineY() const { return firstLineY_; }

private:
    engine::Ref<engine::Array> showArray_;
    int lineCount_ = 0;
    int firstLineY_ = 0;
    int linesShown_ = 0;
};
