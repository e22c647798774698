// The warehouse ("ui/cangku"): the stored goods counted for the layout, the detail pane that
// suits the picked item, the sale sent only after its confirmation and the way from a treasure
// to the blacksmith's polishing; and the bind button that offers an item's next bind step.
#pragma once

#include "framework/WKButton.h"
#include "framework/WKPanelPage.h"
#include "framework/WKSubView.h"

namespace engine {
class Dictionary;
}

class WKCangkuPage : public WKPanelPage {
public:
    static WKCangkuPage* create();
    const char* getClassName() const override;
    // "storehousedto_num", then the controls.
    void reloadControls(engine::Dictionary* data) override;
};

class WKItemDetailView : public WKSubView {
public:
    static WKItemDetailView* create();
    const char* getClassName() const override;
    bool init() override;
    // The pane of the item's "type" (1..5); any other type keeps the pane shown.
    void reloadData(engine::Dictionary* item) override;
    using WKSubView::reloadData;
    virtual engine::Node* getCurrentDetail() const { return currentDetail_; }
    virtual void setCurrentDetail(engine::Node* pane) { currentDetail_ = pane; }
    // The layout of the pane for an item type; null for a type that keeps the pane.
    static const char* paneLayout(int type);

private:
    engine::Node* currentDetail_ = nullptr;
};

class WKCangkuYou1View : public WKSubView {
public:
    static WKCangkuYou1View* create();
    const char* getClassName() const override;
    void reloadControls(engine::Dictionary* item) override;
};

class WKCangkuYou2View : public WKSubView {
public:
    static constexpr int kActionTag = 456;

    static WKCangkuYou2View* create();
    const char* getClassName() const override;
    void reloadControls(engine::Dictionary* item) override;
    // Asks first; the sale goes out only from `sellAction`.
    void sellTapped(engine::Object* sender, unsigned controlEvents);
    void sellAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
};

class WKCangkuYou3View : public WKSubView {
public:
    static constexpr int kActionTag = 456;

    static WKCangkuYou3View* create();
    const char* getClassName() const override;
    void reloadControls(engine::Dictionary* item) override;
    // To the blacksmith's polishing.
    void btnTapped(engine::Object* sender, unsigned controlEvents);
};

class WKBindStatusButton : public WKButton {
public:
    static WKBindStatusButton* create();
    const char* getClassName() const override;
    void reloadData(engine::Dictionary* data) override;
    using WKButton::reloadData;
    // The picture, command and message scheme of the state; a state outside 0..2 disables the
    // button and sends nothing.
    void updateImage();
    int getBindStatus() const { return bindStatus_; }

private:
    int bindStatus_ = 0;
    bool disabledForState_ = false;
};
