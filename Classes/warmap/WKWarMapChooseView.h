// The stage chooser of the war maps: the stages of the player's nation as a horizontal chain of
// columns, open stages as buttons that load their map into the conquest scene.
#pragma once

#include "framework/WKAutoScaleView.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Object;
}  // namespace engine

// Open stage buttons are direct scalable children tagged with their stage id (the tutorial
// marks them there); locked stages carry no tag. The chooser is built once by `loadResource`.
class WKWarMapChooseView : public WKAutoScaleView {
public:
    static constexpr float kColumnWidth = 295;
    static constexpr int kEveryColumn = 1000;

    // Null when `init` fails.
    static WKWarMapChooseView* create(const engine::Size& windowSize, const engine::Size& designSize);

    WKWarMapChooseView();
    ~WKWarMapChooseView() override;
    // The stage list, then the base with the design width of the columns counted and the
    // design height given; a dark translucent layer.
    bool init(const engine::Size& windowSize, const engine::Size& designSize) override;
    using WKAutoScaleView::init;
    const char* getClassName() const override;

    virtual engine::Array* getStageList() const;
    virtual void setStageList(engine::Array* lines);

    // Reads the nation's stage list and counts its lines and open columns.
    void calculate();
    // The line (from 1) holding the id as "main" or "sub"; the number of lines when none; 0
    // for an empty list.
    int getStageLine(int stageId, engine::Array* list) const;
    // The lines the chooser accounts for, up to the highest stage's line or the line limit.
    int countStageLine(engine::Array* list) const;
    // "battle/tuituxian/prestige_*.png" of a locked stage; "" for ids without one.
    static std::string getPrestigePic(int stageId);
    // Background, close button, stage columns, arrows and centring on the current power.
    void loadResource();
    // An open stage's tap: the stage's map into the conquest scene, then the chooser closes.
    void goStage(engine::Object* sender, unsigned controlEvents = 0);
    // Takes the chooser away; it lives on until the current callback ends.
    void closeView(engine::Object* sender, unsigned controlEvents = 0);

    int getStageLineCount() const { return stageLineCount_; }
    int getOpenColumnLimit() const { return openColumnLimit_; }

private:
    // The button of one shown stage of a column, open or locked, among the scalable children;
    // `centreX` takes the current power's centre when its button is open.
    void addStage(int stageId, int column, float x, float baseY, float up, float down, int* centreX);

    engine::Ref<engine::Array> stageList_;
    int stageLineCount_ = 0;
    int openColumnLimit_ = 0;
};
