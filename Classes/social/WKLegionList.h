// The legion badge list: every legion's badge as a tile, three to a row, in a scrolling table;
// a selected badge asks for its legion's detail and hands it to the layout's detail controls.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
class Array;
class Dictionary;
class Scale9Sprite;
class TableView;
}  // namespace engine

class WKLegionList;
class WKLegionPool;

// A row of three badge tiles; its owner list is not held.
class WKLegionTableCell : public engine::TableViewCell {
public:
    static constexpr int kTilesPerRow = 3;

    static WKLegionTableCell* create();
    const char* getClassName() const override;
    // The three tiles, each reporting its touch-down to the cell.
    bool init() override;

    virtual engine::Array* getPools() const;
    virtual void setPools(engine::Array* pools);
    WKLegionList* getOwner() const { return owner_.get(); }
    void setOwner(WKLegionList* owner) { owner_ = owner; }

    // Every tile first without a record (hidden), then the i-th record to the i-th tile.
    void setItems(engine::Array* records);
    // The click, then the owner list selects the tile; nothing once the list is gone.
    void cellDidTap(engine::Object* tile, unsigned controlEvents);

private:
    engine::Ref<engine::Array> pools_;
    engine::WeakRef<WKLegionList> owner_;
};

class WKLegionList : public WKControl,
                     public WKControlConfig,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public ClientProtocol {
public:
    static constexpr float kRowHeight = 104;

    static WKLegionList* create();
    WKLegionList();
    ~WKLegionList() override;
    const char* getClassName() const override;

    virtual int getTotalCount() const { return totalCount_; }
    virtual void setTotalCount(int count) { totalCount_ = count; }
    virtual engine::Array* getItems() const;
    virtual void setItems(engine::Array* items);
    virtual engine::TableView* getTable() const;
    virtual void setTable(engine::TableView* table);
    virtual WKLegionPool* getSelectCell() const;
    virtual void setSelectCell(WKLegionPool* tile);
    virtual engine::Scale9Sprite* getJiantou() const;
    virtual void setJiantou(engine::Scale9Sprite* hint);

    // The badges of "legionbadagedto" (one record counts as a list of one), the table made on
    // the first call, then the first badge selected.
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;
    // The detail of the selected legion: its "legiondto" gets "legionid" and "pic", the
    // selected record gets it and the player's name, and value-changed is fired. Errors and a
    // reply without "legiondto" change nothing.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int row) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int row) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // The tile's record becomes the selection (its mark moves there) and its detail is asked
    // for; a detail asked for an earlier selection is withdrawn, its reply never applied.
    void cellDidTap(WKLegionPool* tile);
    // Whether the record is the selected one: the tile showing it carries the mark.
    bool isSelectedRecord(engine::Dictionary* record) const;

private:
    int totalCount_ = 0;
    engine::Ref<engine::Array> items_;
    engine::Ref<engine::TableView> table_;
    engine::Ref<WKLegionPool> selectCell_;
    engine::Ref<engine::Scale9Sprite> jiantou_;
    // The record of the detail request on its way, or null; a newer selection withdraws it.
    engine::Ref<engine::Dictionary> detailFor_;
};
