// One cell of the grid list: a full-size button that shows the selection and takes the tap, a
// name label and the pictures of its scheme, refilled from item dictionaries as rows recycle.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

class WKButton;
class WKLabel;

// The alignment code cells store; nothing reads it.
using CellLabelAlignment = int;

// Schemes (the grid list's): 0 names, 1 generals' equipment, 2 gem and equipment pictures,
// 3 names on the equipment frame, 4 names coloured by position, 5 generals with level, 6
// buildings with level, 7 players, 8 equipment, 9, 10 and 12 names on the name frame, 11 and any
// other nothing. Scheme 2 adds its picture button (tag `kPictureTag`) and separator (tag
// `kSeparatorTag`) at fill time; the list removes them before the next fill.
class WKListCell : public WKView {
public:
    static constexpr int kPictureTag = 333;
    static constexpr int kSeparatorTag = 334;
    static constexpr int kLabelZ = 66;

    // Null when `init` fails.
    static WKListCell* create(const engine::Size& size, int scheme, bool small);

    WKListCell();
    ~WKListCell() override;
    const char* getClassName() const override;

    using WKView::init;
    virtual bool init(const engine::Size& size, int scheme, bool small);
    virtual const engine::Size& getCellSize() const { return cellSize_; }
    virtual void setCellSize(const engine::Size& size) { cellSize_ = size; }
    virtual CellLabelAlignment getCellLableAlign() const { return cellLableAlign_; }
    virtual void setCellLableAlign(CellLabelAlignment align) { cellLableAlign_ = align; }
    virtual WKButton* getCellButton() const;
    virtual void setCellButton(WKButton* button);
    // The name: a value label, held as a text label.
    virtual engine::LabelTTF* getCellLabel() const;
    virtual void setCellLabel(engine::LabelTTF* label);
    virtual engine::Sprite* getIcon2() const;
    virtual void setIcon2(engine::Sprite* icon);
    // Called with the cell and its index on a tap.
    virtual engine::ControlSelector getCellAction() const { return cellAction_; }
    virtual void setCellAction(engine::Object* target, engine::ControlSelector action);
    // Not retained; read null once the target is gone.
    virtual engine::Object* getCellTarget() const;
    virtual void setCellTarget(engine::Object* target);
    virtual WKLabel* getTitleLabel() const;
    virtual void setTitleLabel(WKLabel* label);
    virtual WKLabel* getDetailLabel() const;
    virtual void setDetailLabel(WKLabel* label);
    // The status icon; scheme 1's equipped mark.
    virtual engine::Sprite* getIcon() const;
    virtual void setIcon(engine::Sprite* icon);
    virtual engine::Sprite* getCellbg() const;
    virtual void setCellbg(engine::Sprite* background);
    // The item shown, set by the list at each fill.
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual int getScheme() const { return scheme_; }
    virtual void setScheme(int scheme) { scheme_ = scheme; }

    // The button's touch-down: the tap sound, then the action with the cell and its index.
    void btnClick(engine::Object* sender, unsigned controlEvents);
    void setCellSelected(bool selected);
    // Fills the cell from the item by its scheme; what a fill does not set stays from the last.
    void setItem(engine::Dictionary* item, bool flag);

private:
    void setButtonBackgrounds(const char* normal, const char* selected, float width, float height);
    void fillPicture(engine::Dictionary* item);
    void setName(const std::string& text);

    engine::Size cellSize_;
    CellLabelAlignment cellLableAlign_ = 1;
    engine::Ref<WKButton> cellButton_;
    engine::Ref<engine::LabelTTF> cellLabel_;
    engine::Ref<engine::Sprite> icon2_;
    engine::ControlSelector cellAction_ = nullptr;
    engine::WeakRef<engine::Object> cellTarget_;
    engine::Ref<WKLabel> titleLabel_;
    engine::Ref<WKLabel> detailLabel_;
    engine::Ref<engine::Sprite> icon_;
    engine::Ref<engine::Sprite> cellbg_;
    int index_ = 0;
    int scheme_ = 0;
};
