// The game's vertical table list: the rows of an array of the page data, each shown in a row
// layout bound to its row, with selection, a more-rows hint and a strip of sort buttons.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class NodeLoaderLibrary;
class Scale9Sprite;
class Sprite;
class TableView;
}  // namespace engine

class WKDetailPanel;
class WKListContainerCell;

// Schemes: 0 plain rows; 1 general cards (rows completed from the generals table before a sort,
// `DefaultIdx` marks the chosen card); 2 the VIP privileges of "vip_intro.xml"; 3 as 1 but marked
// on taps only, value-changed 0.3 s after the tap; 4 as 3 with value-changed at once. Every
// scheme but 0 and 2 shows the more-rows hint.
//
// Tags: a single-column row cell carries its row index, a column cell of a wider row its
// position in `Items`; the row content is child 99 of its cell and a row layout's selection
// picture child 1000 of the content; sort button i is child 1000 + i of the list.
class WKListContainer : public WKControl,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate,
                        public WKControlConfig {
public:
    static constexpr int kSelectionPictureTag = 1000;
    static constexpr int kSortButtonTag = 1000;
    static WKListContainer* create();

    WKListContainer();
    ~WKListContainer() override;
    // Anchor (0, 0), colour (100, 100, 100), not loaded yet.
    bool init() override;
    const char* getClassName() const override;

    using WKControlConfig::getName;
    using WKControlConfig::setName;

    // Never read by the list.
    virtual engine::Dictionary* getCcbDict() const;
    virtual void setCcbDict(engine::Dictionary* dict);
    // The row key naming each row's layout, or the one layout of every row.
    virtual const std::string& getTypeKey() const { return typeKey_; }
    virtual void setTypeKey(const std::string& key) { typeKey_ = key; }
    virtual engine::Array* getItems() const;
    virtual void setItems(engine::Array* items);
    // Made by the first reload.
    virtual engine::TableView* getTable() const;
    virtual void setTable(engine::TableView* table);
    // The data of the last reload.
    virtual engine::Dictionary* getOrgDict() const;
    virtual void setOrgDict(engine::Dictionary* dict);
    virtual float getCellHeight() const { return cellHeight_; }
    virtual void setCellHeight(float height) { cellHeight_ = height; }
    // The sort strip's height above the table.
    virtual float getButtonHeight() const { return buttonHeight_; }
    virtual void setButtonHeight(float height) { buttonHeight_ = height; }
    virtual int getScheme() const { return scheme_; }
    virtual void setScheme(int scheme) { scheme_ = scheme; }
    // Cells per row; 0 is taken as 1.
    virtual unsigned int getcolumnCount() const { return columnCount_; }
    virtual void setcolumnCount(unsigned int count) { columnCount_ = count == 0 ? 1 : count; }
    // Button i sorts by key i.
    virtual engine::Array* getSortKeys() const;
    virtual void setSortKeys(engine::Array* keys);
    // Picture names of the sort buttons, read as "<SortPath><name>.png".
    virtual engine::Array* getSortButtons() const;
    virtual void setSortButtons(engine::Array* names);
    virtual const std::string& getSortPath() const { return sortPath_; }
    virtual void setSortPath(const std::string& path) { sortPath_ = path; }
    // The order arrow; invisible until the first sort tap.
    virtual engine::Sprite* getSortIcon() const;
    virtual void setSortIcon(engine::Sprite* icon);
    virtual const std::string& getSortDefaultKey() const { return sortDefaultKey_; }
    virtual void setSortDefaultKey(const std::string& key) { sortDefaultKey_ = key; }
    // The detail popup's layout; empty: taps open none.
    virtual const std::string& getDetailCcb() const { return detailCcb_; }
    virtual void setDetailCcb(const std::string& name) { detailCcb_ = name; }
    // The more-rows hint, made by the first row-size query of a scheme that has one.
    virtual engine::Scale9Sprite* getJiantou() const;
    virtual void setJiantou(engine::Scale9Sprite* hint);
    // The popup opened last; it reports to the list (not retained there).
    virtual WKDetailPanel* getDetailPanel() const;
    virtual void setDetailPanel(WKDetailPanel* panel);
    // 1 shows the popup inside the list's parent view.
    virtual int getDetailShowToParent() const { return detailShowToParent_; }
    virtual void setDetailShowToParent(int flag) { detailShowToParent_ = flag; }
    // The row whose selection picture shows.
    virtual WKListContainerCell* getSelectCell() const;
    virtual void setSelectCell(WKListContainerCell* cell);
    virtual bool getSelectPic() const { return selectPic_; }
    virtual void setSelectPic(bool flag) { selectPic_ = flag; }
    // The chosen general card's row; -1 none.
    virtual int getDefaultIdx() const { return defaultIdx_; }
    virtual void setDefaultIdx(int index) { defaultIdx_ = index; }
    // The browsed VIP level of scheme 2: -1 until the first data, then that data's "nextvip".
    virtual int getVipLevel() const { return vipLevel_; }
    virtual void setVipLevel(int level) { vipLevel_ = level; }
    virtual bool getIsAlwayScroll() const { return isAlwayScroll_; }
    virtual void setIsAlwayScroll(bool flag) { isAlwayScroll_ = flag; }

    // Sorts `Items` by `_currentSortKey` in the current order and reloads the table; nothing
    // without rows.
    virtual void sortUsingKey(const std::string& key);
    // The data binding entry: sort strip, table, rows from the data under the key, default sort,
    // then the waiting-for-data flag is cleared (which answers a parked tutorial lookup).
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;
    // The rows of a reply under the list's scheme; null when there are none.
    virtual engine::Array* ajustArrayWithScheme(engine::Dictionary* data);
    // After a successful action of the popup: the popup closes, the page reloads, and a battle
    // in the popup's reply is kept for its replay.
    virtual void detailDidFinishAction();
    // The page the list lies on loads its data again.
    virtual void detailDidClose();

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    // The hint shows while rows lie below the visible part.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    // The tutorial's lookup: index 1000 and up a sort button; otherwise the content of that
    // row once built. Before the first data it is parked and answered by the reload.
    engine::Node* getChildByIndex(int index) override;
    // Fires value-changed (scheme 3's delayed tap).
    virtual void autoSchedule();

    // Builds the sort buttons that are missing, and the arrow.
    void reloadButtons();
    // A sort button's tap: sorts by its key, descending first, flipping on a second tap.
    void buttonsTapped(engine::Object* button);

    // The loaders row layouts are read with; null (the default) is the shared library.
    void setLoaderLibrary(engine::NodeLoaderLibrary* library);
    // Null: the shared library.
    engine::NodeLoaderLibrary* getLoaderLibrary() const { return library_; }

private:
    engine::Size tableViewSize() const;
    // The row's layout name: the row's text under `TypeKey`, else `TypeKey` itself; empty when
    // the row names one that is not a plain name.
    std::string layoutNameFor(engine::Dictionary* item) const;
    engine::TableViewCell* multiColumnCell(engine::TableView* table, unsigned int idx);
    engine::Array* vipRows(engine::Dictionary* data);
    void makeHint();
    void applyDefaultSort();
    void markSelectionPicture(WKListContainerCell* cell);
    void markGeneralCard(WKListContainerCell* cell);
    void openDetail(WKListContainerCell* cell);
    void sortButtonEvent(engine::Object* sender, unsigned controlEvents);
    void detailActivity(engine::Dictionary* reply);
    void autoScheduleTick(float dt);

    engine::Ref<engine::Dictionary> ccbDict_;
    std::string typeKey_;
    engine::Ref<engine::Array> items_;
    engine::Ref<engine::TableView> table_;
    engine::Ref<engine::Dictionary> orgDict_;
    float cellHeight_ = 166;
    float buttonHeight_ = 0;
    int scheme_ = 0;
    unsigned int columnCount_ = 1;
    engine::Ref<engine::Array> sortKeys_;
    engine::Ref<engine::Array> sortButtons_;
    std::string sortPath_;
    engine::Ref<engine::Sprite> sortIcon_;
    std::string sortDefaultKey_;
    std::string detailCcb_;
    engine::Ref<engine::Scale9Sprite> jiantou_;
    engine::Ref<WKDetailPanel> detailPanel_;
    int detailShowToParent_ = 0;
    engine::Ref<WKListContainerCell> selectCell_;
    bool selectPic_ = false;
    int defaultIdx_ = -1;
    bool isAlwayScroll_ = false;

    bool loaded_ = false;
    int chosenSortTag_ = 0;
    bool descending_ = true;
    int vipLevel_ = -1;
    bool hintTried_ = false;  // a hint picture that does not load is not asked for again
    engine::Ref<engine::NodeLoaderLibrary> library_;
};
