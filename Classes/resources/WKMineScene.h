// The silver-mine map, as far as the tutorial finds its plots by mine id.
#pragma once

#include "core/app/WKBaseScene.h"

#include "engine/base/Ref.h"

#include <map>
#include <string>

class WKMineScene : public WKBaseScene {
public:
    static WKMineScene* create();
    WKMineScene();
    ~WKMineScene() override;
    const char* getClassName() const override;

    void addMineArea(const std::string& mineId, engine::Node* plot);
    // The plot stored under that mine id, or null.
    engine::Node* getMineArea(const std::string& mineId) const;

private:
    std::map<std::string, engine::Ref<engine::Node>> plots_;
};
