// The data-bound grid of technology tiles: fixed-width columns in a vertically scrolling area,
// one selected tile marked by a frame, and a hint at the bottom edge while tiles lie below.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ScrollViewDelegate.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include <string>

namespace engine {
class Dictionary;
class Scale9Sprite;
class ScrollView;
}  // namespace engine

class WKTechItem;

// Selecting a tile makes its record the control's dictionary value (and its picture key value
// the string value) and raises value-changed. The selected index and the scroll offset survive
// reloads; the tiles themselves are rebuilt by every reload.
class WKTechList : public WKControl, public WKControlConfig, public engine::ScrollViewDelegate {
public:
    // The tag of the scrolling area, a child of the list.
    static constexpr int kScrollTag = 1001;

    // Autoreleased; null when the control does not initialise.
    static WKTechList* create();

    WKTechList();
    ~WKTechList() override;
    // The engine control's initialisation; the first tile is the one selected first.
    bool init() override;
    const char* getClassName() const override;

    // Rebuilds the grid from the array under the data key. Nothing changes without data, data
    // key, picture path, picture key or array, or with a column count below 1.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    virtual WKTechItem* getSelectItem() const;
    virtual void setSelectItem(WKTechItem* item);
    virtual engine::ScrollView* getScrollBg() const;
    virtual void setScrollBg(engine::ScrollView* view);
    // A picture path whose first "&" stands for the tile's picture key value.
    virtual const std::string& getPicPath() const { return PicPath_; }
    virtual void setPicPath(const std::string& path) { PicPath_ = path; }
    // The record key that names the tile's picture and gives the tags of tile and background.
    virtual const std::string& getPicKey() const { return PicKey_; }
    virtual void setPicKey(const std::string& key) { PicKey_ = key; }
    // Index in the data array of the tile selected by the next reload.
    virtual int getMarkIndex() const { return MarkIndex_; }
    virtual void setMarkIndex(int index) { MarkIndex_ = index; }
    virtual int getColumnNum() const { return ColumnNum_; }
    virtual void setColumnNum(int columns) { ColumnNum_ = columns; }
    virtual engine::Scale9Sprite* getJiantou() const;
    virtual void setJiantou(engine::Scale9Sprite* hint);

    // Remembers the offset once one was set, and shows the hint while tiles lie below.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    // The tile whose picture key value is `index`; while the data is awaited the lookup is
    // kept for the reload to answer, and null comes back.
    engine::Node* getChildByIndex(int index) override;

    // Only the first finger (touch id 0) can hit the list, and only while it is enabled.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

    // A fresh scrolling area over the list's size, tagged `kScrollTag`, as `ScrollBg`.
    void initUI();
    // The selected tile's record becomes the control's value.
    void techInfo();
    // Raises the control's value-changed event.
    void selectTech();

    // The remembered vertical offset; -1 until the first reload of a grid that scrolls.
    int getSavedOffsetY() const { return savedOffsetY_; }

private:
    engine::Ref<WKTechItem> SelectItem_;
    engine::Ref<engine::ScrollView> ScrollBg_;
    std::string PicPath_;
    std::string PicKey_;
    int MarkIndex_ = 0;
    int ColumnNum_ = 4;
    engine::Ref<engine::Scale9Sprite> Jiantou_;
    int savedOffsetY_ = -1;
};
