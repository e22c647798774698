// The challenge history: the fights of the challenge list reply split by their attack mark into
// "report1" (att 1) and "report2", each row replayable. The page asks for the list itself and
// replays only rows in state 0; the popup gets the lists built and replays any row.
#pragma once

#include "framework/WKPanelPage.h"
#include "framework/WKPanelPageLoader.h"
#include "framework/WKInfoPanel.h"

namespace engine {
class Dictionary;
}

// The history dictionary of a challenge list reply; `page` adds the counts and the state-2
// picture.
engine::Dictionary* recommandBattleHistory(engine::Dictionary* reply, bool page);

class WKRecommandBattleReportPage : public WKPanelPage {
public:
    static WKRecommandBattleReportPage* create();
    const char* getClassName() const override;
    // Rows of "report1" and "report2" replay their fight when their state is 0.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void reloadControls(engine::Dictionary* data) override;
};

class WKRecommandBattleReportPageLoader : public WKPanelPageLoader {
public:
    static WKRecommandBattleReportPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKRecommandBattleReportPanel : public WKInfoPanel {
public:
    static WKRecommandBattleReportPanel* create(const char* layout, engine::Dictionary* history);
    const char* getClassName() const override;
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
};
