// The copper gift board: a three-by-three board of coins and empty bowls that the player may
// rearrange with up to two row or column moves before claiming copper for its equal lines.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
class String;
}  // namespace engine

// One cell of the board: its frame, a highlight that blinks when the cell is part of a line,
// and the content picture over it.
class WKCopperGiftActivityCell : public engine::Sprite {
public:
    static constexpr int kBlinkTag = 1;

    // Null when the frame picture cannot be loaded.
    static WKCopperGiftActivityCell* create();
    ~WKCopperGiftActivityCell() override;
    const char* getClassName() const override { return "WKCopperGiftActivityCell"; }

    virtual engine::Sprite* getAnimateImg() const;
    virtual void setAnimateImg(engine::Sprite* sprite);
    virtual engine::Sprite* getIconImag() const;
    virtual void setIconImag(engine::Sprite* sprite);

    // Hides the highlight; 0 shows the empty bowl, 1 the coins, any other value keeps the picture.
    void updateInfo(int value);
    // Blinks the highlight twice over two seconds.
    void runAnimation();
    void finishBackCall();
    void stopAnimation();

private:
    bool initCell();

    engine::Ref<engine::Sprite> animateImg_;
    engine::Ref<engine::Sprite> iconImag_;
};

class WKCopperGiftActivityPanel : public WKInfoPanel {
public:
    static constexpr int kLineAnimationTag = 1;
    static constexpr int kBuyConfirmId = 229;

    // Null when the info panel does not initialise.
    static WKCopperGiftActivityPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);
    WKCopperGiftActivityPanel();
    ~WKCopperGiftActivityPanel() override;
    const char* getClassName() const override { return "WKCopperGiftActivityPanel"; }

    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override {}

    virtual void show();
    using WKInfoPanel::show;
    virtual engine::Array* getCellsArray() const;
    virtual void setCellsArray(engine::Array* cells);
    virtual engine::Array* getInitArray() const;
    virtual void setInitArray(engine::Array* array);

    // Applies move 1 to 12 to the board of the player record; other numbers change nothing.
    void performSetup(int move, bool refresh);
    // The move that undoes `move`; 0 for a number that is no move.
    static int getResumeSetup(int move);
    // Records a move; false when two moves are already made.
    bool freshGiftSetup(int move);
    // The board from the info's "square" unless a move is pending.
    void freshGiftCopperArray();
    void updateInfo();
    bool isCombo(int a, int b, int c) const;
    // The lines of three equal cells; `animate` also blinks them, one line a second.
    int getComboNum(bool animate);
    // The nine cells joined in cell order ("000000101").
    engine::String* getSquareStr() const;
    void buyEventNum(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void runAnimaite(engine::Object* cells);
    void animateFinishCall();
    void setSomeButtonsEnable(bool enabled);

private:
    engine::Ref<engine::Array> cellsArray_;
    engine::Ref<engine::Array> initArray_;
};
