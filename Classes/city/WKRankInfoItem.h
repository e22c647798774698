// One row of the official-rank ladder: the office's frame picture and name, and the button that
// selects the row in its ladder.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

class WKRankInfoList;

// Children: the row picture (z 0), the name label (z 1, tag 501), the current-office frame
// (z 1, tag 10001, added by the ladder) and the selection picture (z 0, tag 10002).
class WKRankInfoItem : public WKButton {
public:
    static constexpr int kNameTag = 501;
    static constexpr int kCurrentFrameTag = 10001;
    static constexpr int kSelectionTag = 10002;
    // An upgrade indicator that other code hangs on a row.
    static constexpr int kUpgradeIndicatorTag = 1001;

    // Null when it does not initialise.
    static WKRankInfoItem* create(const engine::Size& size);

    WKRankInfoItem();
    ~WKRankInfoItem() override;
    const char* getClassName() const override;

    // Button init; preferred size, anchor and position (0, 0); a tap selects the row.
    virtual bool init(const engine::Size& size);
    using WKButton::init;

    virtual engine::Sprite* getSelectState() const;
    virtual void setSelectState(engine::Sprite* sprite);
    virtual engine::Sprite* getCellState() const;
    virtual void setCellState(engine::Sprite* sprite);
    virtual engine::LabelTTF* getCellTitle() const;
    virtual void setCellTitle(engine::LabelTTF* label);
    // The ladder the row belongs to; not retained (the ladder holds the row through its table),
    // null once the ladder is gone.
    virtual WKRankInfoList* getInfoList() const;
    virtual void setInfoList(WKRankInfoList* list);
    virtual const engine::Size& getCellSize() const { return cellSize_; }
    virtual void setCellSize(const engine::Size& size) { cellSize_ = size; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }

    // Redraws the row from its office record: every child goes, then the row picture (by
    // `Index` and whether the office is attained) and the name label.
    void load_Cur(engine::Dictionary* row, bool attained);
    // Moves the selection to this row and has the ladder publish it.
    void btnClick();
    // The tap: the button sound, `btnClick`, then the tutorial hears of it.
    void btnClickWithSoundEffect(engine::Object* sender, unsigned controlEvents);
    void hideUpgradeIndicatorIfExists();
    // The selection picture on the row's right edge, without publishing anything.
    void showSelection();

private:
    engine::Ref<engine::Sprite> selectState_;
    engine::Ref<engine::Sprite> cellState_;
    engine::Ref<engine::LabelTTF> cellTitle_;
    engine::WeakRef<WKRankInfoList> infoList_;
    engine::Size cellSize_;
    int index_ = 0;
};
