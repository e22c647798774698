// The result table over the legion-battle view: one row per player of the stored report with
// nation, name, win streak and award.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class LabelTTF;
}

class WKLegioBattleResultViewTabelCell : public engine::TableViewCell {
public:
    // Null when `init` fails.
    static WKLegioBattleResultViewTabelCell* create();

    WKLegioBattleResultViewTabelCell();
    ~WKLegioBattleResultViewTabelCell() override;
    // 520x40: four empty white labels and the separator.
    bool init() override;

    virtual engine::LabelTTF* getNational() const;
    virtual void setNational(engine::LabelTTF* label);
    virtual engine::LabelTTF* getName() const;
    virtual void setName(engine::LabelTTF* label);
    virtual engine::LabelTTF* getWinStreak() const;
    virtual void setWinStreak(engine::LabelTTF* label);
    virtual engine::LabelTTF* getAwardNum() const;
    virtual void setAwardNum(engine::LabelTTF* label);

private:
    engine::Ref<engine::LabelTTF> national_;
    engine::Ref<engine::LabelTTF> name_;
    engine::Ref<engine::LabelTTF> winStreak_;
    engine::Ref<engine::LabelTTF> awardNum_;
};

// Loads the battle's sprite packs when made and leaves them loaded: the battle view under the
// table holds them and removes them when it goes.
class WKLegioBattleResultView : public engine::LayerColor,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate {
public:
    static constexpr float kWidth = 611;
    static constexpr float kHeight = 375;

    // Null when `init` fails.
    static WKLegioBattleResultView* create();

    WKLegioBattleResultView();
    ~WKLegioBattleResultView() override;
    bool init() override;
    const char* getClassName() const override;

    // Not retained; nothing sets it in the legion battle.
    virtual engine::Object* getDelegate() const { return delegate_.get(); }
    virtual void setDelegate(engine::Object* delegate) { delegate_ = delegate; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // The close button's action: off its parent.
    void closeView(engine::Object* sender, unsigned events = 0);

    // The table of rows, once built.
    engine::TableView* getTable() const { return table_; }

private:
    engine::WeakRef<engine::Object> delegate_;
    engine::TableView* table_ = nullptr;  // a child of the panel
};
