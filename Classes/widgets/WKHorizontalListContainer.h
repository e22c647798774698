// A horizontally scrolling row of cells, each a sub-view read from one layout and bound to one
// element of the array under the control's data key; a touch on a cell selects it.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class NodeLoaderLibrary;
class ScrollView;
}  // namespace engine

class WKSubView;

// Cells are made once per position and kept: a reload rebinds them, hides the surplus and
// selects again the position selected before. Inside a cell: the tap button (z -1, tag 100 +
// position) and the selection frame (tag 10101, shown only on the selected cell).
class WKHorizontalListContainer : public WKControl, public WKControlConfig {
public:
    static constexpr int kTapButtonTag = 100;
    static constexpr int kFrameTag = 10101;

    static WKHorizontalListContainer* create();
    WKHorizontalListContainer();
    ~WKHorizontalListContainer() override;
    const char* getClassName() const override;

    using WKControlConfig::getName;
    using WKControlConfig::setName;

    // Made by the first reload.
    virtual engine::ScrollView* getScrollView() const;
    virtual void setScrollView(engine::ScrollView* view);
    virtual engine::Array* getItems() const;
    virtual void setItems(engine::Array* items);
    // One `WKSubView` per position ever shown, in position order.
    virtual engine::Array* getCells() const;
    virtual void setCells(engine::Array* cells);
    virtual const std::string& getCellCCB() const { return cellCCB_; }
    virtual void setCellCCB(const std::string& name) { cellCCB_ = name; }
    // Empty: selection shows no frame.
    virtual const std::string& getSelectedFrame() const { return selectedFrame_; }
    virtual void setSelectedFrame(const std::string& picture) { selectedFrame_ = picture; }
    // The tap button of the selected cell.
    virtual engine::Node* getSelectedCell() const;
    virtual void setSelectedCell(engine::Node* button);
    // 0 becomes the cell width on reload.
    virtual float getCellHeight() const { return cellHeight_; }
    virtual void setCellHeight(float height) { cellHeight_ = height; }
    // The distance between cells; 0 becomes the list's height on reload.
    virtual float getCellWidth() const { return cellWidth_; }
    virtual void setCellWidth(float width) { cellWidth_ = width; }

    // Rebinds the cells with the elements under the key, builds the missing ones, then selects
    // the position selected before (else the first), which fires value-changed.
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;
    // The tap buttons' touch-down action.
    void __cellTapped(engine::Object* sender, unsigned controlEvents);
    // Selects the cell of a tap button: the element becomes the value (its "id" the text
    // value) and the data of the page the list lies on; then value-changed and the frame moves.
    virtual void cellTapped(engine::Object* sender);

    // The loaders cell layouts are read with; null (the default) is the shared library.
    void setLoaderLibrary(engine::NodeLoaderLibrary* library);

private:
    WKSubView* buildCell(unsigned int position, engine::Dictionary* item);
    static void showFrameOf(engine::Node* button, bool shown);

    engine::Ref<engine::ScrollView> scrollView_;
    engine::Ref<engine::Array> items_;
    engine::Ref<engine::Array> cells_;
    std::string cellCCB_;
    std::string selectedFrame_;
    engine::Ref<engine::Node> selectedCell_;
    float cellHeight_ = 0;
    float cellWidth_ = 0;
    engine::Ref<engine::NodeLoaderLibrary> library_;
};
