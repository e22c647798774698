// The banquet tab page: the idle picture or the banquet view, a poll of the banquet every five
// seconds, the end-of-banquet announcement and the two-step dinner command.
#pragma once

#include "framework/WKPanelPage.h"
#include "framework/WKPanelPageLoader.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKSubView;

class WKYanhuiPage : public WKPanelPage {
public:
    static constexpr int kIdlePictureTag = 99;
    static constexpr int kBanquetViewTag = 100;
    static constexpr float kPollSeconds = 5.0f;

    // Null when the page does not initialise.
    static WKYanhuiPage* create();

    WKYanhuiPage();
    ~WKYanhuiPage() override;
    const char* getClassName() const override;

    // Errors in an alert ("joinDinner" then reloads); the page data rebuilds the banquet view
    // (never the page's own controls); the dinner commands chain and reload.
    void __requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;

    // The banquet view ("ui/yanhui_all") while a banquet is shown.
    virtual WKSubView* getPanel() const;
    virtual void setPanel(WKSubView* panel);

    // The poll.
    void loopDiner(float dt = 0);
    // "宴会结束" with the tokens and silver gained, when the data says a banquet ended.
    static void checkAward(engine::Dictionary* dictionary);

private:
    engine::Ref<WKSubView> panel_;
};

class WKYanhuiPageLoader : public WKPanelPageLoader {
public:
    static WKYanhuiPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
