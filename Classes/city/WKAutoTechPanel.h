// Automatic research: upgrades the technologies of the technology page's data one request at a
// time while merit and building 5 allow, then shows what was spent, how many upgrades were made
// and why the run ended.
#pragma once

#include "framework/WKPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Node;
}  // namespace engine

class WKSubView;

// Created (tips cycle, nothing sent) -> shown (running; first step 0.1 s later) -> stepping (at
// most one request out; the next step 1 s after each reply) -> stopped (result view, nothing
// scheduled) -> closed (open technology pages reload). Replies after `stop` are ignored.
class WKAutoTechPanel : public WKPanel {
public:
    static constexpr const char* kUpgradeTag = "upgradeTech";
    // The button of both views, and the tip label of the progress view.
    static constexpr int kButtonTag = 100;
    static constexpr int kTipsLabelTag = 101;

    // A panel over the page data (its "technology" array is worked through); null when the
    // panel does not initialise.
    static WKAutoTechPanel* create(engine::Dictionary* data);

    WKAutoTechPanel();
    ~WKAutoTechPanel() override;
    // A 653 x 506 panel without close button holding the progress view "ui/kejimokuai_tanchu1";
    // without that layout the panel stays empty. The tips start cycling.
    bool init() override;
    using WKPanel::init;
    const char* getClassName() const override;

    // The content shown: the progress view, then the result view.
    virtual WKSubView* getView() const;
    virtual void setView(WKSubView* view);
    virtual engine::Dictionary* getTechDict() const;
    virtual void setTechDict(engine::Dictionary* data);
    virtual engine::Array* getTechArray() const;
    virtual void setTechArray(engine::Array* records);
    virtual engine::Dictionary* getOneDict() const;
    virtual void setOneDict(engine::Dictionary* record);
    // Puts the panel centred on the main scene's top layer and starts the run.
    virtual void show();
    using WKPanel::show;

    // Only "upgradeTech" replies while running count; an error skips the technology.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The main scene's top layer, with the panel at the panel screen scale.
    engine::Node* parentToShow() override;
    // Ends the run, closes, and reloads every open technology page.
    void close() override;
    // The named control of the current view; the index is not used.
    engine::Node* getChildByName(const std::string& name, int index) override;

    // One step: the next technology that can be upgraded is sent, or the run ends.
    void startUpgrade();
    void updateOne(engine::Dictionary* record);
    // Ends the run and shows the result view.
    void stop();
    void changeTips();

    // Run figures, for the result and for callers that follow a run.
    bool isUpgrading() const { return running_; }
    int getTechIndex() const { return techIndex_; }
    int getTechCount() const { return techCount_; }
    int getJungongUsed() const { return jungongUsed_; }
    int getUpgradeCount() const { return upgradeCount_; }
    int getTipIndex() const { return tipIndex_; }
    bool isInterrupted() const { return interrupted_; }
    bool isShortOfJungong() const { return shortOfJungong_; }

private:
    // Scheduler and button forms of the operations above.
    void startUpgradeTick(float dt);
    void changeTipsTick(float dt);
    void stopTapped(engine::Object* sender, unsigned controlEvents);
    void closeTapped(engine::Object* sender, unsigned controlEvents);
    // Centres the sub-view in the panel, adds it as `View` and binds its button to `action`.
    void showView(WKSubView* view, engine::ControlSelector action);

    engine::Ref<WKSubView> View_;
    engine::Ref<engine::Dictionary> TechDict_;
    engine::Ref<engine::Array> TechArray_;
    engine::Ref<engine::Dictionary> OneDict_;
    int techIndex_ = 0;
    int lastTechIndex_ = -1;
    int techCount_ = 0;
    int stepJungong_ = 0;
    bool running_ = false;
    int jungongUsed_ = 0;
    int upgradeCount_ = 0;
    int tipIndex_ = 0;
    bool interrupted_ = true;
    bool shortOfJungong_ = false;
};
