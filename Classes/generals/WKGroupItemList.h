// The horizontal strip of general portraits on the general pages: one tile per general, one
// tile selected, the selected general's details fetched and handed to the page.
#pragma once

#include "core/ClientProtocol.h"
#include "engine/base/Ref.h"
#include "engine/ui/ScrollViewDelegate.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
class ScrollView;
class String;
}  // namespace engine

class WKGroupItem;
struct WKGroupItemPictures;
class WKSprite;

enum class WKGroupItemListScheme { General = 0, TrainGround = 1 };

// The sort key of the list comparators below (a string), set by `sortUsingKey`.
extern engine::String* _currentListSortKey1;
// qsort comparators of two dictionary references by `_currentListSortKey1`; a missing value
// reads "0"; values that begin with a digit, "-" or "+" compare as numbers, others as text.
int WKListCompSmall2Big1(const void* left, const void* right);
int WKListCompBig2Small1(const void* left, const void* right);

// A selection is published as the control's dictionary value (string value "generalid") and the
// value-changed event; the detail reply replaces the dictionary value with the merged general
// and raises the event again. The scroll offset and `MarkIndex` survive reloads.
class WKGroupItemList : public WKControl,
                        public WKControlConfig,
                        public ClientProtocol,
                        public engine::ScrollViewDelegate {
public:
    static constexpr int kScrollTag = 1001;
    // Tiles are tagged with this plus their index.
    static constexpr int kTileTagBase = 1000;

    // Autoreleased; null when the control does not initialise.
    static WKGroupItemList* create();

    WKGroupItemList();
    ~WKGroupItemList() override;
    // The engine control's initialisation; no tile is marked yet.
    bool init() override;
    const char* getClassName() const override;

    // The detail reply: an error text is shown in an alert; otherwise the merged general.
    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override;
    // Rebuilds the strip from a reply's "general" rows.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    virtual WKGroupItem* getSelectItem() const;
    virtual void setSelectItem(WKGroupItem* item);
    virtual engine::ScrollView* getScrollBg() const;
    virtual void setScrollBg(engine::ScrollView* view);
    virtual const std::string& getCommand() const { return Command_; }
    virtual void setCommand(const std::string& command) { Command_ = command; }
    virtual const std::string& getModule() const { return Module_; }
    virtual void setModule(const std::string& module) { Module_ = module; }
    virtual int getItemCount() const { return ItemCount_; }
    virtual void setItemCount(int count) { ItemCount_ = count; }
    virtual bool getAddShow() const { return AddShow_; }
    virtual void setAddShow(bool flag) { AddShow_ = flag; }
    // Index of the tile to select; -1 for none.
    virtual int getMarkIndex() const { return MarkIndex_; }
    virtual void setMarkIndex(int index) { MarkIndex_ = index; }
    virtual bool getAutoSelect() const { return AutoSelect_; }
    virtual void setAutoSelect(bool flag) { AutoSelect_ = flag; }
    virtual WKSprite* getJiantou() const;
    virtual void setJiantou(WKSprite* hint);
    virtual engine::Dictionary* getTrainersDict() const;
    virtual void setTrainersDict(engine::Dictionary* trainers);
    virtual WKGroupItemListScheme getScheme() const { return Scheme_; }
    virtual void setScheme(WKGroupItemListScheme scheme) { Scheme_ = scheme; }
    virtual engine::Array* getItemArray() const;
    virtual void setItemArray(engine::Array* tiles);

    // Saves the horizontal offset and shows the hint while tiles lie to the right.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    // The tile tagged `kTileTagBase` + `index`; null (and the lookup kept for the reload) while
    // the data is awaited.
    engine::Node* getChildByIndex(int index) override;
    // Only the first finger hits; a touch beginning outside the list cancels the selection.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

    // A fresh scroll view (tag `kScrollTag`) and the hint sprite.
    void initUI();
    // Publishes the selected tile; nothing without one.
    void generalInfo();
    // Selects the tile whose "generalid" is `generalId`; nothing changes when none matches.
    void selectGeneral(int generalId, bool notify);
    // Training-ground lists only, and not while a tutorial guide runs: unmarks and publishes
    // "generalid" "0" with the trainers data.
    void cancelSelection();
    // Sorts `count` dictionary references at `items` in place by `key`.
    void sortUsingKey(engine::Object** items, unsigned count, engine::String* key, bool largestFirst);
    // The selector every tile calls when a touch ends; does nothing.
    void test();
    // Selects the tile at `MarkIndex` and publishes it.
    void delaySelect();

    // The horizontal offset restored by every reload.
    float getSavedOffsetX() const { return savedOffsetX_; }
    int getScrollContentWidth() const { return scrollContentWidth_; }

private:
    // Adds a tile for `row` at place `index` to the scroll view, its fixed pictures shared
    // through `pictures`; null when none was made.
    WKGroupItem* addTile(engine::Dictionary* row, int index, WKGroupItemPictures* pictures);
    // The view and content sizes after the tile at the right edge.
    void fitContentTo(WKGroupItem* tile);
    void delaySelectOnce(float dt);
    void cancelSelectionOnce(float dt);

    engine::Ref<WKGroupItem> SelectItem_;
    engine::Ref<engine::ScrollView> ScrollBg_;
    std::string Command_;
    std::string Module_;
    int ItemCount_ = 0;
    bool AddShow_ = false;
    int MarkIndex_ = 0;
    bool AutoSelect_ = false;
    engine::Ref<WKSprite> Jiantou_;
    engine::Ref<engine::Dictionary> TrainersDict_;
    WKGroupItemListScheme Scheme_ = WKGroupItemListScheme::General;
    engine::Ref<engine::Array> ItemArray_;
    int scrollContentWidth_ = 0;
    // The height of the strip's scroll content, from the height picture.
    float stripHeight_ = 0;
    float savedOffsetX_ = 0;
};
