// The conquest war-map scene as the battle result screen needs it: whether one is shown, the
// reload of its units and its answer to a refused fight.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Array;
class ControlButton;
}  // namespace engine

class WKInfoPanel;
class WKVWarMapResourcePanel;
class WKWarMapArmyView;

class WKVWarMapScene : public engine::Layer {
public:
    // The scene while one exists, else null.
    static WKVWarMapScene* getCurInstance();

    static WKVWarMapScene* create();
    WKVWarMapScene();
    ~WKVWarMapScene() override;
    const char* getClassName() const override;

    // Reloads the units of a power; `refresh` asks the server again.
    virtual void loadUnits(int powerId, bool refresh);
    // A fight request's error text: offers the order-cooldown help when orders are cooling down.
    virtual void canotBattleProcess(const std::string& error);
    // Closes the army panel; the conquest war map has none open at that point, so nothing.
    virtual void closeArmyView(engine::Object* sender);
    // The resource panel shows the player's resources, cooldown and orders again.
    virtual void refreshResources();

    // The marker of an army on any page of the map, or null.
    virtual WKWarMapArmyView* getArmyView(int armyId) const;
    // The army markers of all pages (`WKWarMapArmyView`).
    virtual engine::Array* getArmyViews() const;
    virtual void setArmyViews(engine::Array* views);
    // Advances the map by one page when the marker's page lies beyond the page shown.
    virtual void moveToArmyView(WKWarMapArmyView* marker);
    virtual engine::ControlButton* getChooseBtn() const;
    virtual void setChooseBtn(engine::ControlButton* button);
    virtual engine::ControlButton* getQPre() const;
    virtual void setQPre(engine::ControlButton* button);
    virtual engine::ControlButton* getQNext() const;
    virtual void setQNext(engine::ControlButton* button);
    virtual WKInfoPanel* getVArmyPanel() const;
    virtual void setVArmyPanel(WKInfoPanel* panel);
    virtual WKVWarMapResourcePanel* getVResourcePanel() const;
    virtual void setVResourcePanel(WKVWarMapResourcePanel* panel);
    int getPageMoves() const { return pageMoves_; }

    int getLoadedPowerId() const { return loadedPowerId_; }
    int getLoadCount() const { return loadCount_; }
    const std::string& getLastRefusal() const { return lastRefusal_; }
    int getResourceRefreshCount() const { return resourceRefreshCount_; }

private:
    engine::Ref<engine::Array> armyViews_;
    engine::Ref<engine::ControlButton> chooseBtn_;
    engine::Ref<engine::ControlButton> qPre_;
    engine::Ref<engine::ControlButton> qNext_;
    engine::Ref<WKInfoPanel> vArmyPanel_;
    engine::Ref<WKVWarMapResourcePanel> vResourcePanel_;
    int pageMoves_ = 0;
    int loadedPowerId_ = 0;
    int loadCount_ = 0;
    std::string lastRefusal_;
    int resourceRefreshCount_ = 0;
};
