// The technology page: the player spends military merit on technology levels. Over the
// framework's page it marks what blocks each upgrade, adds introduction texts, shows the merit,
// counts what can be upgraded now and opens the automatic research panel.
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Node;
class Object;
}  // namespace engine

class WKAutoTechPanel;

class WKTechPage : public WKPanelPage {
public:
    // Nodes of the page's layout, found among its direct children.
    static constexpr int kMeritLabelTag = 123;
    static constexpr int kAutoButtonTag = 1001;
    static constexpr int kCountLabelTag = 1002;

    // An empty page (the loader's node); null when the view does not initialise.
    static WKTechPage* create();

    WKTechPage();
    ~WKTechPage() override;
    const char* getClassName() const override;

    // The player's merit as read at the last page data.
    virtual int getJungong() const { return Jungong_; }
    virtual void setJungong(int merit) { Jungong_ = merit; }
    // The automatic research panel last opened; kept until the next one or the page goes.
    virtual WKAutoTechPanel* getAutoPanel() const;
    virtual void setAutoPanel(WKAutoTechPanel* panel);

    // Page data is annotated first ("jungongbugou", "dengjibugou", "intro" on each technology
    // record) and the merit and count shown; every reply then gets the framework's handling.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // "sure" is the automatic research panel's confirmation control (null without a panel);
    // other names as for any page.
    engine::Node* controlByName(const std::string& name, int index) override;

    // Opens a new automatic research panel over the page's last data.
    void autoTechTapped(engine::Object* button);

private:
    void annotatePageData(engine::Dictionary* data);
    void autoTechTappedForEvents(engine::Object* sender, unsigned controlEvents);

    int Jungong_ = 0;
    engine::Ref<WKAutoTechPanel> AutoPanel_;
};
