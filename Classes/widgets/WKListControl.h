// The game's grid list: a vertical table whose rows hold equal cells, each showing one item of
// an array of the page data; one item stays selected and its selection runs the scheme's action.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class Array;
class Dictionary;
class Scale9Sprite;
class TableView;
}  // namespace engine

class WKListCell;

// Scheme numbers (0 to 12) decide what cells draw (`WKListCell`) and what a selection does:
// 4 asks for the legion member's details, 7 the region city's players, 10 the silver mine's
// owner before value-changed; 7, 9 and 10 also leave the item in the root data of the view the
// list lies in ("cityDict", "farmDict", "mineDict"). Pending commands are cancelled with the list.
class WKListControl : public WKControl,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public WKControlConfig,
                      public ClientProtocol {
public:
    static constexpr int kHoldNone = -1;
    // The most cells one gem item expands to, whatever count the server gives.
    static constexpr int kMaxGemCopies = 999;

    // With the zero rectangle.
    static WKListControl* create();
    static WKListControl* create(const engine::Rect& rect);

    WKListControl();
    ~WKListControl() override;
    const char* getClassName() const override;

    using WKControlConfig::getName;
    using WKControlConfig::setName;

    // The rectangle's size and origin; cells of 220 x 56.
    virtual bool init(const engine::Rect& rect);
    bool init() override;
    virtual const engine::Size& getListSize() const { return listSize_; }
    virtual void setListSize(const engine::Size& size) { listSize_ = size; }
    virtual engine::TableView* getTableView() const;
    virtual void setTableView(engine::TableView* table);
    // The items shown, after ordering and gem expansion.
    virtual engine::Array* getCellArray() const;
    virtual void setCellArray(engine::Array* items);
    // The scroll offset restored after each reload.
    virtual const engine::Point& getPtOffset() const { return ptOffset_; }
    virtual void setPtOffset(const engine::Point& offset) { ptOffset_ = offset; }
    virtual unsigned int getIndex() const { return index_; }
    virtual void setIndex(unsigned int index) { index_ = index; }
    // Cells per row; 0 is taken as 1.
    virtual unsigned int getcolumnCount() const { return columnCount_; }
    virtual void setcolumnCount(unsigned int count) { columnCount_ = count == 0 ? 1 : count; }
    virtual const engine::Size& getCellSize() const { return cellSize_; }
    virtual void setCellSize(const engine::Size& size) { cellSize_ = size; }
    virtual int getCellLableAlign() const { return cellLableAlign_; }
    virtual void setCellLableAlign(int align) { cellLableAlign_ = align; }
    virtual const engine::Color3B& getLabelColor() const { return labelColor_; }
    virtual void setLabelColor(const engine::Color3B& color) { labelColor_ = color; }
    // Every cell made, in creation order.
    virtual engine::Array* getAllocCellArray() const;
    virtual void setAllocCellArray(engine::Array* cells);
    virtual engine::CallFuncOSelector getListAction() const { return listAction_; }
    virtual void setListAction(engine::CallFuncOSelector action) { listAction_ = action; }
    // The more-below hint, made by the first row-size query.
    virtual engine::Scale9Sprite* getJiantou() const;
    virtual void setJiantou(engine::Scale9Sprite* hint);
    virtual bool getIsAlwayScroll() const { return isAlwayScroll_; }
    virtual void setIsAlwayScroll(bool flag) { isAlwayScroll_ = flag; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    // Scheme 1 finishes its selection here, on a touch that did not scroll.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    // The hint shows while rows remain below the viewport.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // The item becomes the value; then value-changed, or first the scheme's own command.
    virtual void dealActions(engine::Dictionary* item);
    // The replies of the scheme commands; an error goes to an alert and nothing else happens.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    virtual int getScheme() const { return scheme_; }
    virtual void setScheme(int scheme) { scheme_ = scheme; }
    virtual bool getSmallCell() const { return smallCell_; }
    virtual void setSmallCell(bool small) { smallCell_ = small; }
    // The data binding entry: the items under the key, ordered, gems expanded, shown at the
    // kept offset; the display conditions are not evaluated for this control.
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;
    // The tutorial's lookup: the button of the index-th cell made; parked while data is awaited.
    engine::Node* getChildByIndex(int index) override;

    // Only the first finger (touch id 0) hits the list.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;
    void setContentSize(const engine::Size& size) override;

    // Stores the items; the first call makes the table view, later ones reload it.
    void setListData(engine::Array* items);
    // Drops the "selected" marks and reloads the table (the held item runs its action again).
    void reloadData();
    // -1 holds nothing.
    int getHoldIndex() const { return holdIndex_; }
    void setHoldIndex(int index);
    // Sorts `count` item slots in place by `key`.
    static void sortUsingKey(engine::Object** items, unsigned int count, const std::string& key, bool bigToSmall);
    // The action every cell reports its tap to.
    void cellClick(engine::Object* cell, unsigned index);

private:
    void initTableView();
    float cellX(unsigned int column) const;
    void makeHint();
    engine::Array* ordered(engine::Array* items);
    engine::Array* expandedGems(engine::Array* items);
    void restoreOffset();
    engine::Dictionary* itemAt(int index) const;
    engine::Dictionary* parentRootDict(bool create) const;
    void fireValueChanged();

    engine::Size listSize_;
    engine::Ref<engine::TableView> tableView_;
    engine::Ref<engine::Array> cellArray_;
    engine::Point ptOffset_;
    unsigned int index_ = 0;
    unsigned int columnCount_ = 2;
    engine::Size cellSize_;
    int cellLableAlign_ = 1;
    engine::Color3B labelColor_{255, 255, 255};
    engine::Ref<engine::Array> allocCellArray_;
    engine::CallFuncOSelector listAction_ = nullptr;
    engine::Ref<engine::Scale9Sprite> jiantou_;
    bool isAlwayScroll_ = false;
    int scheme_ = 0;
    bool smallCell_ = false;
    int holdIndex_ = 0;
    bool hintTried_ = false;  // a hint picture that does not load is not asked for again
};
