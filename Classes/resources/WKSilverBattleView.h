// The silver-mine battle view, as far as the tutorial marks its parts: the mine button, the home
// cells and the cooldown area.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

class WKSilverBattleView : public engine::Layer {
public:
    static WKSilverBattleView* create();
    // The view for a window of `windowSize` (the old world map opens it on the top layer); the
    // design size it lays its parts out in is kept for them.
    static WKSilverBattleView* create(const engine::Size& windowSize, const engine::Size& designSize);
    WKSilverBattleView();
    ~WKSilverBattleView() override;
    const char* getClassName() const override;

    virtual engine::Node* getMineButton() const;
    virtual void setMineButton(engine::Node* node);
    virtual engine::Node* getHomeCells() const;
    virtual void setHomeCells(engine::Node* node);
    virtual engine::Node* getCdArea() const;
    virtual void setCdArea(engine::Node* node);

    // Marks for the tutorial "mine", "home" or "cd": the step waits on it under a pointer arrow.
    void markSilverBattle(const std::string& part);

private:
    engine::Ref<engine::Node> mineButton_;
    engine::Ref<engine::Node> homeCells_;
    engine::Ref<engine::Node> cdArea_;
};
