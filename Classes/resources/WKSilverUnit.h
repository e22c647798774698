// One cell of the silver-mine battle board: an invisible touch area over the map picture that
// holds the cell's data, can show the army's footprints and turns a tap into a move or attack.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Sprite;
class String;
}

class WKSilverBattleView;

class WKSilverUnit : public engine::LayerColor {
public:
    static constexpr float kWidth = 66;
    static constexpr float kHeight = 60;

    // A transparent 66 x 60 cell anchored at its top-left corner that swallows touches; null
    // when the layer cannot be made.
    static WKSilverUnit* create();
    // The cell (row, column)'s top-left corner on the picture: 79 column + 371 right of its left
    // edge and 80 row - 40 column + 183 below its top edge.
    static engine::Point calPos(int row, int column);

    WKSilverUnit();
    ~WKSilverUnit() override;
    bool init() override;
    const char* getClassName() const override;

    // Every touch delivered is taken; the tap acts when it ends.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The battle view (not retained: the cell reads null once the view is gone).
    virtual WKSilverBattleView* getDelegate() const;
    virtual void setDelegate(WKSilverBattleView* view);
    // Row and column. They take the place of the node's frame x and y, which a cell never uses:
    // the view places it by its anchor.
    // A float holds every integer only up to 2^24: the board sets cells through `setCell`.
    float getX() const override { return static_cast<float>(x_); }
    void setX(float row) override;
    float getY() const override { return static_cast<float>(y_); }
    void setY(float column) override;
    int row() const { return x_; }
    int column() const { return y_; }
    void setCell(int row, int column);
    // 0 = nobody's, else the nation holding it.
    virtual int getNation() const { return nation_; }
    virtual void setNation(int nation) { nation_ = nation; }
    virtual engine::String* getDesc() const;
    virtual void setDesc(engine::String* desc);
    virtual int getIx() const { return ix_; }
    virtual void setIx(int value) { ix_ = value; }
    virtual int getIy() const { return iy_; }
    virtual void setIy(int value) { iy_ = value; }
    // The footprint while shown, else null.
    virtual engine::Sprite* getBoot() const;
    virtual void setBoot(engine::Sprite* boot);

    // `Ix` and `Iy` from the row and column.
    void setPos();
    // The animated footprint at the cell's centre (three frames over 1 s, forever).
    void addBootAni();
    // Takes the footprint away; nothing when none shows.
    void removeBootAni();
    // The attack (or harassment) and the move for this cell, by the view's order modes.
    void cmd_attack();
    void cmd_move();

private:
    engine::WeakRef<WKSilverBattleView> delegate_;
    int x_ = 0;
    int y_ = 0;
    int nation_ = 0;
    engine::Ref<engine::String> desc_;
    int ix_ = 0;
    int iy_ = 0;
    engine::Ref<engine::Sprite> boot_;
};
