// The applications of players who want to enter the new world, to approve
// ("ui/xinshijiepizhun"); the list always shows page "1".
#pragma once

#include "framework/WKDetailPanel.h"

class WKNewWorldPiZhunPanel : public WKDetailPanel {
public:
    static WKNewWorldPiZhunPanel* create(const char* layout, engine::Dictionary* data);

    const char* getClassName() const override;
    // On the panel layer, then the first page asked for.
    virtual void show();
    using WKDetailPanel::show;
    // The list reply counted into "pinfo_num" and bound; an approval asks for page "1" again.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    void requestFirstPage();
};
