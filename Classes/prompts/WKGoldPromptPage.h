// The confirmation settings page: a two-column list of switches, one per kind of gold spending
// that both the data file names and the server's table holds, and two buttons that switch all
// confirmations on or off.
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {
class Array;
class TableView;
}  // namespace engine

class WKGoldPromptPage : public WKPanelPage, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kRowWidth = 800;
    static constexpr int kRowHeight = 53;

    // Reads "datafiles/xiaofeitishi.xml" (an unreadable file gives an empty list) and builds the
    // list; null when the view does not initialise.
    static WKGoldPromptPage* create();

    WKGoldPromptPage();
    ~WKGoldPromptPage() override;
    const char* getClassName() const override;
    bool init() override;

    // The data file's entries ("id" and "name" dictionaries).
    virtual engine::Array* getFileGCArray() const;
    virtual void setFileGCArray(engine::Array* entries);
    // The table's entries shown, in the file's order.
    virtual engine::Array* getSwitchArray() const;
    virtual void setSwitchArray(engine::Array* entries);
    virtual engine::TableView* getSwitchTableView() const;
    virtual void setSwitchTableView(engine::TableView* table);

    // The shown entries anew (the file's labels written into them), then the list.
    void updateInfo();

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    // Two switches a row; a slot past the last entry is hidden.
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int row) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    // "quankai_btn" switches every confirmation on, "quanguan_btn" every one off; other
    // controls do nothing.
    void controlAction(engine::Object* sender) override;
    // An error goes to an alert; an all-on or all-off reply asks for the table again, and the
    // table's reply reloads the manager and the list.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    engine::Ref<engine::Array> fileGCArray_;
    engine::Ref<engine::Array> switchArray_;
    engine::Ref<engine::TableView> switchTableView_;
};
