// The silver-mine map: the plots of "datafiles/Slivermine.xml" as mine markers, filled area by
// area from the server's list, the paging buttons and area name, the crop badges of the first
// area, the sites' battle history, and the plots the tutorial points at.
#pragma once

#include "framework/WKBaseScene.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

class WKButton;
class WKLabel;
class WKMine;

class WKMineScene : public WKBaseScene {
public:
    // The window size over the design size 1000 x 600, zoomed for the map; null on failure.
    static WKMineScene* create();
    static WKMineScene* create(const engine::Size& windowSize, const engine::Size& designSize);
    WKMineScene();
    // Cancels the list request still under way.
    ~WKMineScene() override;
    const char* getClassName() const override;
    // The buttons, the area name and the markers, then the first area's list is asked for.
    bool init(const engine::Size& windowSize, const engine::Size& designSize) override;
    using WKBaseScene::init;

    // The last list reply.
    virtual engine::Dictionary* getWebDict() const;
    virtual void setWebDict(engine::Dictionary* reply);
    // Plot id (text) to its marker.
    virtual engine::Dictionary* getMineDict() const;
    virtual void setMineDict(engine::Dictionary* markers);
    virtual WKButton* getpreButton() const;
    virtual void setpreButton(WKButton* button);
    virtual WKButton* getnextButton() const;
    virtual void setnextButton(WKButton* button);
    virtual WKLabel* getPageLabel() const;
    virtual void setPageLabel(WKLabel* label);
    virtual int getScopeCount() const { return scopeCount_; }
    virtual void setScopeCount(int count) { scopeCount_ = count; }
    // The area shown, counted from 1.
    virtual int getCurrentIndex() const { return currentIndex_; }
    virtual void setCurrentIndex(int index) { currentIndex_ = index; }

    // Asks for the shown area's list.
    void reloadData();
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The marker of that plot id, or null.
    WKMine* getMineArea(const std::string& name) const;

    void preBtnAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void nextBtnAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The history rows of the last list, their report links taken out, in the history panel.
    void historyBtnAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void gotoFarmBtnAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // Paging buttons enabled by the area and count; the area's name.
    void updateBtnInfo();

private:
    engine::Ref<engine::Dictionary> webDict_;
    engine::Ref<engine::Dictionary> mineDict_;
    engine::Ref<WKButton> preButton_;
    engine::Ref<WKButton> nextButton_;
    engine::Ref<WKLabel> pageLabel_;
    int scopeCount_ = 1;
    int currentIndex_ = 1;
    // The area the markers show, so that a page change can drop the old area's records.
    int shownIndex_ = 1;
};
