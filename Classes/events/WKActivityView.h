// The activity-centre strip: a 330 x 100 horizontal row of event units filled from the player
// record, one per running event or pending reward. A screen places it; the city reloads it.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class Array;
class TableView;
}  // namespace engine

class WKActivityView : public WKView, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kUnitTag = 1000;
    static constexpr const char* kBackground = "ui/ccbResources/dangqianhuodong/hdzx_pic_di.png";

    // Null when the view does not initialise.
    static WKActivityView* create();

    WKActivityView();
    ~WKActivityView() override;
    const char* getClassName() const override;
    // The entries from the record, the background and the table, loaded.
    bool init() override;
    using WKView::init;

    // The decimal texts of the listed types, in strip order.
    virtual engine::Array* getActivitysArray() const;
    virtual void setActivitysArray(engine::Array* entries);
    virtual engine::TableView* getActivityTableView() const;
    virtual void setActivityTableView(engine::TableView* table);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    // Rebuilds the entries from the player record and reloads the table when there is one.
    virtual void loadInfo();

private:
    engine::Ref<engine::Array> activitysArray_;
    engine::Ref<engine::TableView> activityTableView_;
};
