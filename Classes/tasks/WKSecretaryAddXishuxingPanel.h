// The secretary's attribute-wash set-up: the general picked in the panel's own table (its base
// values asked of the server), the cost kind, the attribute raises wanted and the amount to keep
// hand the chore over; with the general cell that shows the name in the general's colour.
#pragma once

#include "tasks/WKSecretaryCell.h"
#include "tasks/WKSecretarySetUpPanel.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class Array;
class Dictionary;
class Scale9Sprite;
class TableView;
}  // namespace engine

class WKCheckBox;
class WKSecretaryAddXishuxingCell;

class WKSecretaryAddXishuxingPanel : public WKSecretarySetUpPanel,
                                     public engine::TableViewDataSource,
                                     public engine::TableViewDelegate {
public:
    static constexpr int kTaskId = 14;
    static constexpr int kCellTag = 1000;
    static constexpr const char* kDetailTag = "getRefreshGeneralDetailInfo";

    // Null when the layout does not read. The first general is chosen and its details asked.
    static WKSecretaryAddXishuxingPanel* create(const std::string& layout, engine::Dictionary* data);

    WKSecretaryAddXishuxingPanel();
    ~WKSecretaryAddXishuxingPanel() override;
    const char* getClassName() const override;

    virtual engine::Array* getCellInfoArray() const;
    virtual void setCellInfoArray(engine::Array* rows);
    virtual WKSecretaryAddXishuxingCell* getSelectCell() const;
    virtual void setSelectCell(WKSecretaryAddXishuxingCell* cell);
    virtual WKCheckBox* getSelectType() const;
    virtual void setSelectType(WKCheckBox* box);
    virtual WKCheckBox* getCheckColor1() const;
    virtual void setCheckColor1(WKCheckBox* box);
    virtual WKCheckBox* getCheckColor2() const;
    virtual void setCheckColor2(WKCheckBox* box);
    virtual WKCheckBox* getCheckColor3() const;
    virtual void setCheckColor3(WKCheckBox* box);
    virtual engine::Scale9Sprite* getJiantou() const;
    virtual void setJiantou(engine::Scale9Sprite* hint);
    virtual int getSelectIndex() const { return selectIndex_; }
    virtual void setSelectIndex(int index) { selectIndex_ = index; }
    // The chosen general's details; empty from choosing a general until its detail reply.
    virtual engine::Dictionary* getSelectBaseInfo() const;
    virtual void setSelectBaseInfo(engine::Dictionary* info);

    // The table of generals.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    // The cost boxes form one radio group; the kept amount's currency follows.
    void typeSelect(engine::Object* sender, unsigned controlEvents);
    void colorSelect(engine::Object* sender, unsigned controlEvents);

    engine::TableView* getTable() const { return table_; }

protected:
    // "queren_btn" sends the chore.
    void controlNamed(const std::string& name) override;
    // The detail reply gives the base values and is shown by the layout.
    void otherReply(const char* tag, engine::Dictionary* data) override;

private:
    bool build();

    engine::Ref<engine::Array> cellInfoArray_;
    engine::WeakRef<WKSecretaryAddXishuxingCell> selectCell_;
    engine::Ref<WKCheckBox> selectType_;
    engine::Ref<WKCheckBox> checkColor1_;
    engine::Ref<WKCheckBox> checkColor2_;
    engine::Ref<WKCheckBox> checkColor3_;
    engine::Ref<engine::Scale9Sprite> jiantou_;
    engine::Ref<engine::Dictionary> selectBaseInfo_;
    engine::Ref<engine::TableView> table_;
    int selectIndex_ = -1;
    bool baseKnown_ = false;  // the base values are the chosen general's
};

class WKSecretaryAddXishuxingCell : public WKSecretaryCell {
public:
    // Label font size 24; null when the picture does not load.
    static WKSecretaryAddXishuxingCell* create();
    const char* getClassName() const override;
    // "<generalname> LV <generallevel>" in the general's colour.
    void updateInfo();
};
