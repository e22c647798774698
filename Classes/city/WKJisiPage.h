// The sacrifice page: five gods and, from level 50, all gods at once. Before its controls rebind
// it adds the keys its layout shows ("have_qiancheng", "have_alljisi", "allgold"); after the
// all-gods sacrifice the five gods blink.
#pragma once

#include "framework/WKPanelPage.h"

class WKJisiPage : public WKPanelPage {
public:
    // Tags of the god controls on the page: the first god and the last.
    static constexpr int kFirstGodTag = 201;
    static constexpr int kLastGodTag = 205;
    // The player level from which all gods take one sacrifice together.
    static constexpr int kAllGodsLevel = 50;
    static constexpr const char* kSacrificeTag = "dofete";

    // Null when the view does not initialise.
    static WKJisiPage* create();
    const char* getClassName() const override;

    // Page data: an error alert, or the added keys and the rebind. Other replies: as for any
    // page, the control enabled again, and after "dofete" the gods blink.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    void addDerivedKeys(engine::Dictionary* data);
};
