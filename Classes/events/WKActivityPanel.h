// The activity centre list: a popup of event buttons, three to a row in a vertical table, built
// once from the player record and the activity site's answer. It stays open under the event
// panels it opens.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <string>

namespace engine {
class Array;
class TableView;
}  // namespace engine

class WKActivityCell;

class WKActivityPanel : public WKInfoPanel, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kPlacesPerRow = 3;

    // The list of the layout with the site's answer (null allowed) as its info; not exclusive.
    // Null when the layout does not load.
    static WKActivityPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    WKActivityPanel();
    ~WKActivityPanel() override;
    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    void controlAction(engine::Object* control) override;
    // An error text in a one-button alert; the list sends nothing of its own.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;
    using WKInfoPanel::requestDidFinish;
    void customDict() override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
    // The entries, each the decimal text of an activity type, in list order.
    virtual engine::Array* getActivitysArray() const;
    virtual void setActivitysArray(engine::Array* entries);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    // Row r holds the entries 3r to 3r + 2 in places 0 to 2 (child tags); a place past the end,
    // or that of a claimed prestige reward, stays empty.
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    // The prestige reward was claimed through the cell: it leaves its row for good, the others
    // keep their places.
    void prestigeRewardClaimed(WKActivityCell* cell);

    engine::TableView* getTable() const { return table_; }

private:
    engine::Ref<engine::Array> activitysArray_;
    engine::Ref<engine::TableView> table_;
    bool prestigeClaimed_ = false;
};
