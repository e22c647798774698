// A popup that works for the screen that opened it: each successful action is reported to the
// opener with its reply, and a close after any success is reported too.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {
class Dictionary;
}

// The opener's callback with an action's reply, e.g.
// `engine::selector<WKDetailActivitySelector>(&WKShopPage::itemBought)`.
using WKDetailActivitySelector = void (engine::Object::*)(engine::Dictionary* reply);

// The opener is not retained and is skipped once it is gone. The panel's actions run on its
// content page (its post values and data), whose replies come back to the panel.
class WKDetailPanel : public WKInfoPanel {
public:
    // Null when the layout does not load.
    static WKDetailPanel* create(const std::string& layoutFile, engine::Dictionary* data);

    WKDetailPanel();
    ~WKDetailPanel() override;
    const char* getClassName() const override;

    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);
    // The last successful action's reply.
    virtual engine::Dictionary* getDict() const;
    virtual void setDict(engine::Dictionary* dict);
    virtual engine::CallFuncSelector getFinishAction() const { return finishAction_; }
    virtual void setFinishAction(engine::CallFuncSelector action) { finishAction_ = action; }
    virtual WKDetailActivitySelector getActivityAction() const { return activityAction_; }
    virtual void setActivityAction(WKDetailActivitySelector action) { activityAction_ = action; }
    // The popup `init` without a sheet; the page hands its actions and replies to the panel.
    virtual bool init(const std::string& layoutFile, engine::Dictionary* data);
    using WKInfoPanel::init;

    // The standard control action run on the content page.
    void controlAction(engine::Object* sender) override;
    // An error goes to an alert; "page data" rebinds the page; any other tag is a success:
    // stored, reported (activity action), marked, and the panel closes when asked to. The
    // page's current control is enabled again last.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The finish action when an action succeeded, then the panel's close. Later calls do
    // nothing, and a panel taken off its layer by a newer popup closes this way too.
    void close() override;

    // Set by the first successful action.
    bool hasChanged = false;
    // Set by the opener: close after each successful action.
    bool closeAfterAction = false;

private:
    engine::WeakRef<engine::Object> target_;
    engine::Ref<engine::Dictionary> dict_;
    engine::CallFuncSelector finishAction_ = nullptr;
    WKDetailActivitySelector activityAction_ = nullptr;
    bool closed_ = false;
};
