// The farm map: the plots of "datafiles/Farm.xml" as farm markers on one 1000 x 600 map, filled
// from the server's list of all farms, the farms' battle history, and the free farm the
// tutorial points at.
#pragma once

#include "framework/WKBaseScene.h"

#include "engine/base/Ref.h"

#include <functional>

namespace engine {
class Dictionary;
}

class WKButton;
class WKFarm;

class WKFarmScene : public WKBaseScene {
public:
    static constexpr int kHistoryButtonTag = 2;

    // The window size over the design size 1000 x 600, zoomed for the map; null on failure.
    static WKFarmScene* create();
    static WKFarmScene* create(const engine::Size& windowSize, const engine::Size& designSize);
    WKFarmScene();
    // Cancels the list request still under way.
    ~WKFarmScene() override;
    const char* getClassName() const override;
    // The history button and the markers, then the list is asked for.
    bool init(const engine::Size& windowSize, const engine::Size& designSize) override;
    using WKBaseScene::init;

    // The last "getAllResource" reply.
    virtual engine::Dictionary* getWebDict() const;
    virtual void setWebDict(engine::Dictionary* reply);
    // Plot id (text) to its marker.
    virtual engine::Dictionary* getFarmDict() const;
    virtual void setFarmDict(engine::Dictionary* markers);
    // The go-to-mine button the tutorial's marking reads; the map sets none.
    virtual WKButton* getGotoMineBtn() const;
    virtual void setGotoMineBtn(WKButton* button);

    // Asks for the list of all farms.
    void reloadData();
    // An error text in an alert; a "getAllResource" reply fills the markers it lists and resumes
    // the tutorial waiting to mark a farm.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // A marker with a record that nobody holds ("isholded" 0), picked by the random source; null
    // when there is none. The name is not used.
    WKFarm* getFarmArea(const char* name) const;
    // Where `getFarmArea` draws from: any non-negative integer, taken modulo the candidates. The
    // engine's random source while none is set.
    void setRandomSource(std::function<int()> source) { randomSource_ = std::move(source); }

    // The history rows of the last list, their report links taken out, in the history panel.
    void historyBtnAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The mine map, the tap reported to the tutorial.
    void gotoMineBtnAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    engine::Ref<engine::Dictionary> webDict_;
    engine::Ref<engine::Dictionary> farmDict_;
    engine::Ref<WKButton> gotoMineBtn_;
    std::function<int()> randomSource_;
};
