// The older war-map scene as the tutorial finds its targets on it: the march and choose
// buttons, the army markers, scrolling to a marker and loading a map.
#pragma once

#include "core/app/WKBaseScene.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class ControlButton;
}  // namespace engine

class WKWarMapArmyView;

class WKWarMapScene : public WKBaseScene {
public:
    // The scene while one exists, else null.
    static WKWarMapScene* getCurInstance();
    static WKWarMapScene* create();

    WKWarMapScene();
    ~WKWarMapScene() override;
    bool init() override;
    const char* getClassName() const override;

    virtual engine::ControlButton* getMoveBtn() const;
    virtual void setMoveBtn(engine::ControlButton* button);
    virtual engine::ControlButton* getChooseBtn() const;
    virtual void setChooseBtn(engine::ControlButton* button);
    // The army markers (`WKWarMapArmyView`); null before a map is loaded.
    virtual engine::Array* getArmyViews() const;
    virtual void setArmyViews(engine::Array* views);

    // Scrolls the map so that the marker stands at the window's centre.
    virtual void moveToArmyView(WKWarMapArmyView* marker);
    // Loads the units of a map.
    virtual void loadUnits(int mapId, bool showBusy);
    int getLoadedMapId() const { return loadedMapId_; }
    // The map's tutorial loader, as far as the intro film goes: a new player (level 19 or less)
    // who has not seen the film gets it over everything, with battles at speed 1.
    virtual void loadGuide();

private:
    engine::Ref<engine::ControlButton> moveBtn_;
    engine::Ref<engine::ControlButton> chooseBtn_;
    engine::Ref<engine::Array> armyViews_;
    int loadedMapId_ = -1;
};
