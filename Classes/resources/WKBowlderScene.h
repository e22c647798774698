// The jade-quarry map: the plots of "datafiles/bowlder.xml" as quarry markers, filled area by
// area (counted from 0) from the server's list, the paging buttons and area name, and the entry
// to the national quarry with the holding nation's picture.
#pragma once

#include "framework/WKBaseScene.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKBowlder;
class WKButton;
class WKLabel;

class WKBowlderScene : public WKBaseScene {
public:
    // The window size over the design size 1000 x 600, zoomed for the map; null on failure.
    static WKBowlderScene* create();
    static WKBowlderScene* create(const engine::Size& windowSize, const engine::Size& designSize);
    WKBowlderScene();
    // Cancels the requests still under way.
    ~WKBowlderScene() override;
    const char* getClassName() const override;
    // The buttons, the area name and the markers, then the first area's list is asked for.
    bool init(const engine::Size& windowSize, const engine::Size& designSize) override;
    using WKBaseScene::init;

    // Stays the empty dictionary of `init`.
    virtual engine::Dictionary* getWebDict() const;
    virtual void setWebDict(engine::Dictionary* reply);
    // Plot id (text) to its marker.
    virtual engine::Dictionary* getBowlderDict() const;
    virtual void setBowlderDict(engine::Dictionary* markers);
    virtual WKButton* getpreButton() const;
    virtual void setpreButton(WKButton* button);
    virtual WKButton* getnextButton() const;
    virtual void setnextButton(WKButton* button);
    virtual WKLabel* getPageLabel() const;
    virtual void setPageLabel(WKLabel* label);
    virtual WKButton* getNationBowlderButton() const;
    virtual void setNationBowlderButton(WKButton* button);
    virtual engine::Sprite* getNationBowlderPic() const;
    virtual void setNationBowlderPic(engine::Sprite* picture);
    virtual WKLabel* getNationBowlderName() const;
    virtual void setNationBowlderName(WKLabel* label);
    virtual int getScopeCount() const { return scopeCount_; }
    virtual void setScopeCount(int count) { scopeCount_ = count; }
    // The area shown, counted from 0.
    virtual int getCurrentIndex() const { return currentIndex_; }
    virtual void setCurrentIndex(int index) { currentIndex_ = index; }

    // Asks for the shown area's list.
    void reloadData();
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The marker of that plot id, or null.
    WKBowlder* getBowlder(const std::string& name) const;

    void preBtnAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void nextBtnAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // Asks for the national quarry, whose panel opens on the reply.
    void nationBowlderBtnAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // Paging buttons enabled by the area and count; the area's name.
    void updateBtnInfo();

private:
    void showList(engine::Dictionary* reply);
    void showNationQuarry(engine::Dictionary* reply);

    engine::Ref<engine::Dictionary> webDict_;
    engine::Ref<engine::Dictionary> bowlderDict_;
    engine::Ref<WKButton> preButton_;
    engine::Ref<WKButton> nextButton_;
    engine::Ref<WKLabel> pageLabel_;
    engine::Ref<WKButton> nationBowlderButton_;
    engine::Ref<engine::Sprite> nationBowlderPic_;
    engine::Ref<WKLabel> nationBowlderName_;
    int scopeCount_ = 1;
    int currentIndex_ = 0;
    // The area the markers show, so that a page change can drop the old area's records.
    int shownIndex_ = 0;
};
