// The new-campaign chooser: the new campaigns of the server's campaign list as a horizontal strip
// of slots; a confirmed tap opens the campaign's map.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Object;
class ScrollView;
}  // namespace engine

// Slots are read from the layout "ui/newbattlexuanze" (a sub-view with a button tagged 100);
// each campaign's dictionary gains "isOpened", "newid" and "number".
class WKWarMapNewChooseView : public WKView {
public:
    static constexpr float kSlotWidth = 310;
    static constexpr int kSlotButtonTag = 100;

    // Scaled to cover the window, anchored at its centre; null when `init` fails.
    static WKWarMapNewChooseView* create(engine::Dictionary* reply);
    // n slots: n x 310 - 90; 0 for none.
    static int calculate(int slots);

    WKWarMapNewChooseView();
    ~WKWarMapNewChooseView() override;
    // Keeps the reply; a 960 x 640 dark translucent view.
    bool init(engine::Dictionary* reply);
    using WKView::init;
    const char* getClassName() const override;

    virtual engine::Dictionary* getMapDict() const;
    virtual void setMapDict(engine::Dictionary* reply);
    virtual engine::ScrollView* getScrollView() const;
    virtual void setScrollView(engine::ScrollView* view);
    virtual engine::Dictionary* getSelectWarDict() const;
    virtual void setSelectWarDict(engine::Dictionary* slot);

    // Title, cost, exit button, frame and the strip of slots starting at its right end.
    void loadResource();
    void exitTapped(engine::Object* button, unsigned controlEvents = 0);
    // Asks whether to spend the orders of a new campaign; a slot without data does nothing.
    void campaignTapped(engine::Object* button, unsigned controlEvents = 0);
    // The accept of that question: the campaign starts a tenth of a second later.
    void alertCall(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void startCampaign(float elapsed = 0);

    int getListWidth() const { return listWidth_; }
    // The strip the slots lie in (the chooser never sets `ScrollView`).
    engine::ScrollView* getSlotStrip() const;

private:
    void close();

    engine::Ref<engine::Dictionary> mapDict_;
    engine::Ref<engine::ScrollView> scrollView_;
    engine::Ref<engine::Dictionary> selectWarDict_;
    engine::Ref<engine::ScrollView> strip_;
    int listWidth_ = 0;
};
