// The wine choice on the player's own seat: its button (tag 100) opens the wine list, and a
// successful choice reloads every open banquet page.
#pragma once

#include "framework/WKSubView.h"
#include "framework/WKSubViewLoader.h"

namespace engine {
class Dictionary;
}

class WKYanhuiXuanjiuView : public WKSubView {
public:
    static constexpr int kChooseButtonTag = 100;

    // Null when the view does not initialise.
    static WKYanhuiXuanjiuView* create();

    const char* getClassName() const override;

    // The view's own rebind; the choose button is wired once.
    void reloadControls(engine::Dictionary* dictionary) override;

    void xuanjiuTapped(engine::Object* button, unsigned controlEvents = 0);
    // The wine list's successful choice.
    void dealAction(engine::Dictionary* dictionary);
};

class WKYanhuiXuanjiuViewLoader : public WKSubViewLoader {
public:
    static WKYanhuiXuanjiuViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
