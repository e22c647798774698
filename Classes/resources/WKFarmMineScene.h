// A scene holding the farm map or the silver-mine map, switched by its one "田矿" button.
#pragma once

#include "framework/WKBaseScene.h"

#include "engine/base/Ref.h"

class WKButton;

class WKFarmMineScene : public WKBaseScene {
public:
    // The window size over the design size 1000 x 600; null when `init` fails.
    static WKFarmMineScene* create();
    static WKFarmMineScene* create(const engine::Size& windowSize, const engine::Size& designSize);
    WKFarmMineScene();
    ~WKFarmMineScene() override;
    const char* getClassName() const override;
    // The switch button at the centre (tag 1), then the farm map.
    bool init(const engine::Size& windowSize, const engine::Size& designSize) override;
    using WKBaseScene::init;

    // The map shown inside.
    virtual WKBaseScene* getCurrentScene() const;
    virtual void setCurrentScene(WKBaseScene* scene);
    virtual WKButton* getFarmMineButton() const;
    virtual void setFarmMineButton(WKButton* button);

    // Puts `scene` in at z 1 and takes the previous one out; null changes nothing.
    void showScene(WKBaseScene* scene);
    // A new farm map (or mine map) on its background, touch swallowing off.
    void showFarmScene();
    void showMineScene();
    // Tag 1: the mine map, then tag 2; otherwise the farm map, then tag 1.
    void farmMineButtonAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    engine::Ref<WKBaseScene> currentScene_;
    engine::Ref<WKButton> farmMineButton_;
};
