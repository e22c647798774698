// The display switches popup: a table of check boxes, three to a row, one for each switch, and
// buttons that turn every switch on or off. Each change is stored at once and the scene that
// shows it reloads.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "core/sysInfo.h"
#include "framework/WKInfoPanel.h"

#include <string>

namespace engine {
class Array;
class TableView;
}  // namespace engine

class WKSystemInfoPanel : public WKInfoPanel, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kCellWidth = 850;
    static constexpr float kCellHeight = 50;

    // The popup of the layout with the stored switches in a 450 x 240 table; null when the popup
    // cannot be made.
    static WKSystemInfoPanel* create(const std::string& layoutFile, engine::Dictionary* data);

    WKSystemInfoPanel();
    ~WKSystemInfoPanel() override;
    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* data, const char* spriteSheetFile) override;
    using WKInfoPanel::init;

    // An error is shown in an alert; the panel sends no request of its own.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // "quankai_btn" turns every switch on, "quanguan_btn" every switch off; others nothing.
    void controlAction(engine::Object* sender) override;
    void customDict() override;

    virtual engine::Array* getSwitchArray() const;
    virtual void setSwitchArray(engine::Array* switches);
    virtual engine::TableView* getSwitchTableView() const;
    virtual void setSwitchTableView(engine::TableView* table);
    virtual int getNumPrecell() const { return numPrecell_; }
    virtual void setNumPrecell(int count) { numPrecell_ = count; }
    // On the panel layer at the panel scale.
    virtual void show();
    using WKInfoPanel::show;

    // A switch box toggled: the switch is stored and its scene reloads.
    void checkBoxAction(engine::Object* sender, unsigned controlEvents = 0);
    // The scene that shows the switch reloads (city, outer city or new world).
    void setSysPanelInfo(sysInfoID id);
    void setAllSysPanelInfo(int state);

    // The table's questions: rows of `NumPrecell` switches, 850 x 50 each.
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

private:
    engine::Ref<engine::Array> switchArray_;
    engine::Ref<engine::TableView> switchTableView_;
    int numPrecell_ = 3;
};
