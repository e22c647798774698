// The banquet view: the keys its layout's conditions and labels read, derived from the banquet
// data and the player's role (none, guest, host), and one seat for the host and each guest on
// the layout's marker sprites (999 for the host, 1000 + j for guest j).
#pragma once

#include "framework/WKSubView.h"
#include "framework/WKSubViewLoader.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
}

class WKYanhuiView : public WKSubView {
public:
    static constexpr int kHostMarkerTag = 999;
    static constexpr int kFirstGuestMarkerTag = 1000;

    // Null when the view does not initialise.
    static WKYanhuiView* create();

    WKYanhuiView();
    ~WKYanhuiView() override;
    const char* getClassName() const override;

    // The derived keys, the view's own rebind, then the seats.
    void reloadControls(engine::Dictionary* dictionary) override;

    // The seats placed by the last reload.
    virtual engine::Array* getWeizhiArray() const;
    virtual void setWeizhiArray(engine::Array* seats);

    void dealDict(engine::Dictionary* dictionary);
    void dealMembers(engine::Dictionary* dictionary);
    // The wine list for the player's own seat.
    static void setWineInfo(engine::Dictionary* banquet, engine::Dictionary* member);

private:
    // One seat of "ui/yanhui_weizhi" on the marker of `markerTag`; skipped when the layout's
    // root is no sub-view.
    void addSeat(engine::Dictionary* banquet, engine::Dictionary* member, int markerTag);

    engine::Ref<engine::Array> weizhiArray_;
};

class WKYanhuiViewLoader : public WKSubViewLoader {
public:
    static WKYanhuiViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
