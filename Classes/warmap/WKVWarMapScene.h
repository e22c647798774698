// The conquest war-map scene as the battle result screen needs it: whether one is shown, the
// reload of its units and its answer to a refused fight.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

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
    // The resource panel shows the player's resources, cooldown and orders again.
    virtual void refreshResources();

    int getLoadedPowerId() const { return loadedPowerId_; }
    int getLoadCount() const { return loadCount_; }
    const std::string& getLastRefusal() const { return lastRefusal_; }
    int getResourceRefreshCount() const { return resourceRefreshCount_; }

private:
    int loadedPowerId_ = 0;
    int loadCount_ = 0;
    std::string lastRefusal_;
    int resourceRefreshCount_ = 0;
};
