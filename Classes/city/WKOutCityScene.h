// The outer city: a scrolling map of the outer buildings beside the main city, reached and left
// through the gate building 999, showing the buildings the server lists in its "outCity" reply.
#pragma once

#include "framework/WKBaseScene.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

// The outer-city sprite sheet stays loaded while any outer city scene holds its reference.
class WKOutCityScene : public WKBaseScene {
public:
    static constexpr float kDesignWidth = 1769;
    static constexpr float kDesignHeight = 768;

    // A scene of the window's size with every building of the outer-city building file, hidden
    // until the first "outCity" reply, which is asked for here; null when the scene does not
    // initialise.
    static WKOutCityScene* create();

    WKOutCityScene();
    ~WKOutCityScene() override;
    const char* getClassName() const override;

    // Building id text ("1", "999") to its `WKOutBuilding`.
    virtual engine::Dictionary* getBuildingsDict() const;
    virtual void setBuildingsDict(engine::Dictionary* buildings);

    // Builds one building per record of the building file (none when the file is missing or
    // malformed), then asks for the outer city's state.
    void loadData();
    // Asks for the outer city's state again.
    void reloadData();
    // "outCity": the listed buildings shown and updated, the build queues stored. An error is
    // shown in an alert and nothing else changes; other tags are ignored.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    engine::Ref<engine::Dictionary> buildingsDict_;
};
