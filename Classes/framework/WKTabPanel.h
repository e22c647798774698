// A modal panel of tabbed pages: a strip of picture tabs on the left and the page of the
// selected tab beside it, read from its layout when the tab is selected.
#pragma once

#include "framework/WKPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
}

class WKPanelPage;

// Only one page exists at a time; its entry's sprite sheets stay loaded while it is shown.
// Entries above the player's level get no tab.
class WKTabPanel : public WKPanel {
public:
    // The tag of the tab strip, a child of the panel.
    static constexpr int kTabStripTag = 100;

    // A 898 x 510 panel with a tab for each entry the player's level allows; no page selected.
    static WKTabPanel* create(engine::Array* items);
    // The panel of a tab-group key ("mail.youjian"): the group's entries with the first page
    // whose layout contains the page name selected (else the first). Null for a key without
    // ".". The panel comes back unshown.
    static WKTabPanel* create(const std::string& key);
    // Without pages: zero-sized, or of the rectangle.
    static WKTabPanel* create();
    static WKTabPanel* create(const engine::Rect& rect);

    WKTabPanel();
    ~WKTabPanel() override;
    bool init() override;
    bool init(const engine::Rect& rect) override;
    const char* getClassName() const override;

    // The tab buttons; the button of page i has tag i.
    virtual engine::Array* getTabButtons() const;
    virtual void setTabButtons(engine::Array* buttons);
    // The page entries (`WKPageItem`) with tabs, in tab order.
    virtual engine::Array* getPages() const;
    virtual void setPages(engine::Array* pages);
    // The page shown, a child of the panel; not owned, null once it has gone.
    virtual WKPanelPage* getContentView() const;
    virtual void setContentView(WKPanelPage* page);
    // The index of the page shown; -1 while none is.
    virtual int currentPage() const { return currentPage_; }
    virtual int getCurrentPage() const { return currentPage_; }
    // Replaces the shown page by the page at `index`, which loads its data; an index outside
    // the pages only removes the shown one (and is not kept).
    virtual void setCurrentPage(int index);
    // The action of every tab button.
    virtual void tabButtonTapped(engine::Object* sender);
    virtual void showPage(int index);
    // Hung below the top of the panel layer with the zoom-in. Callers use this, not `show(view)`.
    virtual void show();
    using WKPanel::show;

    // Appends tabs for the entries the player's level allows, continuing the tags.
    void appendPages(engine::Array* items);
    // Leaves only the first tab and its entry (whatever the index); the shown page stays.
    void hidePagesExcept(int index);

    // "close" is the close button; other names are looked up on the shown page.
    engine::Node* getChildByName(const std::string& name, int index) override;

private:
    void tabTouchedDown(engine::Object* sender, unsigned controlEvents);
    engine::Node* tabButtonAt(int index) const;

    engine::Ref<engine::Array> tabButtons_;
    engine::Ref<engine::Array> pages_;
    engine::WeakRef<WKPanelPage> contentView_;
    int currentPage_ = -1;
};
