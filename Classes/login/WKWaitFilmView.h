// The loading screen that covers the login and the first data: the login background, a spinning
// wheel, a loading text whose dots grow every second and a random game tip every 6 seconds.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class LabelTTF;
}  // namespace engine

class WKWaitFilmView : public WKView {
public:
    static constexpr const char* kTipsFile = "datafiles/tips.txt";
    static constexpr const char* kLoadingText = "努力加载中.";

    static WKWaitFilmView* create();
    const char* getClassName() const override;
    bool init() override;

    virtual engine::LabelTTF* getInfoLabel() const;
    virtual void setInfoLabel(engine::LabelTTF* label);
    virtual engine::Array* getInfoArray() const;
    virtual void setInfoArray(engine::Array* tips);
    virtual engine::LabelTTF* getLoadingStr() const;
    virtual void setLoadingStr(engine::LabelTTF* label);
    virtual int getDotCount() const { return dotCount_; }
    virtual void setDotCount(int count) { dotCount_ = count; }

    // Appends every line of the tips file to `InfoArray`; a missing file adds none.
    void loadInfo();
    // The spinner's frames and the one-second loading-text timer.
    void runAnimate();
    // Shows a tip now and another every 6 s.
    void randomInfo();
    // One tip drawn at random; with no tips the board stays empty.
    void infoBackCall();
    // One dot more, back to one dot after eight.
    void runLoadingStr(float dt = 0);

private:
    engine::Ref<engine::LabelTTF> infoLabel_;
    engine::Ref<engine::Array> infoArray_;
    engine::Ref<engine::LabelTTF> loadingStr_;
    int dotCount_ = 0;
};
