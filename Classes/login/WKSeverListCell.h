// One game server as a tappable cell: its name, a background that marks new servers and a load
// light. Tapping it chooses the server, records it as the most recent one, starts the login
// handshake, closes the start screen and shows the loading screen.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Sprite;
class String;
}  // namespace engine

class WKLabel;
class WKView;

class WKSeverListCell : public WKButton {
public:
    static constexpr const char* kRecentServerKey1 = "wk recent sever ID1";
    static constexpr const char* kRecentServerKey2 = "wk recent sever ID2";

    static WKSeverListCell* create();
    const char* getClassName() const override;
    bool init() override;

    // The screen that holds the cell, removed when the server is chosen; not retained, and
    // read as null once that screen is gone.
    virtual WKView* getParentView() const;
    virtual void setParentView(WKView* view);
    virtual int getSeverId() const { return severId_; }
    virtual void setSeverId(int id) { severId_ = id; }
    virtual int getTypeId() const { return typeId_; }
    virtual void setTypeId(int type) { typeId_ = type; }
    virtual int getStateId() const { return stateId_; }
    virtual void setStateId(int state) { stateId_ = state; }
    virtual int getNormal() const { return normal_; }
    virtual void setNormal(int normal) { normal_ = normal; }
    virtual engine::String* getSeverUrl() const;
    virtual void setSeverUrl(engine::String* url);
    virtual engine::Sprite* getBgImg() const;
    virtual void setBgImg(engine::Sprite* background);
    virtual WKLabel* getInfoLabel() const;
    virtual void setInfoLabel(WKLabel* label);
    virtual engine::Sprite* getStateImg() const;
    virtual void setStateImg(engine::Sprite* light);

    void updateInfo(int id, const std::string& url, const std::string& name, int type, int state, int normal);
    void touchAction(engine::Object* sender, unsigned controlEvent = 0);

private:
    engine::WeakRef<WKView> parentView_;
    int severId_ = 0;
    int typeId_ = 0;
    int stateId_ = 0;
    int normal_ = 0;
    engine::Ref<engine::String> severUrl_;
    engine::Ref<engine::Sprite> bgImg_;
    engine::Ref<WKLabel> infoLabel_;
    engine::Ref<engine::Sprite> stateImg_;
};
