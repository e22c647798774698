// The national-task page: the nation's running national task above the current advice, or the
// advice alone, and the button that opens the advice panel.
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKGuojiaTaskPage : public WKPanelPage {
public:
    static constexpr int kAdviceButtonTag = 100;
    static constexpr const char* kAllAdviceTag = "getAllNationSuggest";

    static WKGuojiaTaskPage* create();

    WKGuojiaTaskPage();
    ~WKGuojiaTaskPage() override;
    const char* getClassName() const override;

    // The page data (then, with a running task, all advice) and the replies of its controls.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The page rebinds only from its own two replies.
    void reloadControls(engine::Dictionary* data) override;
    // The running task's row; null before the first page data with a running task.
    virtual engine::Dictionary* getRunDict() const;
    virtual void setRunDict(engine::Dictionary* dict);

    // Opens the advice panel with the button's data.
    void jinyanTapped(engine::Object* sender, unsigned controlEvents);
    // The panel sent an advice: the page holding this one loads again.
    void jinyanPanelClose();

private:
    void pageDataArrived(engine::Dictionary* reply);
    void allAdviceArrived(engine::Dictionary* reply);
    void connectAdviceButton();

    engine::Ref<engine::Dictionary> runDict_;
    bool adviceButtonConnected_ = false;
};
