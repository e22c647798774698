// The official-rank ladder: every office of the player's nation as a scrolling table of rows,
// the current office framed and scrolled into view, and one office row published as the
// control's value for the other controls of the promotion page.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class TableView;
class TableViewCell;
}  // namespace engine

class WKRankInfoItem;

// Rows come from the office file of the nation ("wei.xml" for 1, "wu.xml" for 3, "shu.xml" for
// any other), one per "guanzhi" element: row 0 is the highest office (id 50), row i office
// 50 - i; rows past 50 close the ladder. A published row carries "curr_prestige", "can_up" and
// "can_show" besides its own keys.
class WKRankInfoList : public WKControl,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate,
                       public WKControlConfig {
public:
    // The row item's tag inside its table cell.
    static constexpr int kItemTag = 104;

    static WKRankInfoList* create();
    // The office file of a nation.
    static std::string officeFileOfNation(int nation);

    WKRankInfoList();
    ~WKRankInfoList() override;
    const char* getClassName() const override;

    using WKControlConfig::getName;
    using WKControlConfig::setName;

    // The table's size (360 x 380) and the rows of the player's nation; true even when the
    // office file is missing (the ladder then has no rows).
    bool init() override;

    // Null until the first reload.
    virtual engine::TableView* getListView() const;
    virtual void setListView(engine::TableView* view);
    virtual WKRankInfoItem* getSelectItem() const;
    virtual void setSelectItem(WKRankInfoItem* item);
    virtual engine::Array* getInfoArr() const;
    virtual void setInfoArr(engine::Array* rows);
    virtual const engine::Size& getListSize() const { return listSize_; }
    virtual void setListSize(const engine::Size& size) { listSize_ = size; }
    // Row indices of the current office, of the next office and of the marked row; -1 until
    // a reload sets them.
    virtual int getItemCur() const { return itemCur_; }
    virtual void setItemCur(int index) { itemCur_ = index; }
    virtual int getItemNext() const { return itemNext_; }
    virtual void setItemNext(int index) { itemNext_ = index; }
    virtual int getItemMark() const { return itemMark_; }
    virtual void setItemMark(int index) { itemMark_ = index; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    // A row is selected by its own button: the table's reports change nothing.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // The page data binding: "prestige" and "current_officerdto"."id" (the current office).
    // Frames the current office and scrolls it into view; the first reload selects it; a next
    // office whose row is not on screen makes the current office's row the published one. Page
    // data without a current office only shows the rows. An office id above 50 counts as 50,
    // one below 0 as 0.
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;
    // The tutorial's lookup: the item of row (rows - index), null while the data is awaited
    // (the index is then remembered) or when that row is not on screen.
    engine::Node* getChildByIndex(int index) override;

    // Publishes row i as the control's value (value-changed) with the player's prestige and the
    // promotion flags; nothing for a row that does not exist.
    void change(int index);
    // Makes the table once.
    void initListView();

    // The row whose item shows the selection; its item gets the selection picture back whenever
    // the row is drawn again. -1 before any selection.
    int getSelectedRow() const { return selectedRow_; }
    void setSelectedRow(int index) { selectedRow_ = index; }

private:
    engine::Dictionary* rowAt(int index) const;
    WKRankInfoItem* itemOf(engine::TableViewCell* cell) const;
    // Moves the rows so that the current office shows, then builds the rows now in view.
    void bringIntoView(int office);
    void frameCurrent(WKRankInfoItem* item);
    bool isNextOffice(int index) const;

    engine::Ref<engine::TableView> listView_;
    engine::Ref<WKRankInfoItem> selectItem_;
    engine::Ref<engine::Array> infoArr_;
    engine::Size listSize_;
    int itemCur_ = -1;
    int itemNext_ = -1;
    int itemMark_ = -1;
    int prestige_ = 0;
    int currentOffice_ = 0;
    // The row that carries the current-office frame, -1 when none; drawn again with it.
    int framedRow_ = -1;
    int selectedRow_ = -1;
};
