// A data-driven page read from a layout file: it requests its own data ("page data"), rebinds
// its controls with every reply, and opens detail panels and other tab panels from its buttons.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Node;
class String;
}  // namespace engine

class WKDetailPanel;

// Children added directly to the page register with it (named controls, the reload list and
// the sub-views); a control inside a sub-view registers with that sub-view.
class WKPanelPage : public WKView {
public:
    // The tag a page data request and its reply carry.
    static constexpr const char* kPageDataTag = "page data";

    // Reads `layout` ("ui/zhengshou") with the shared node-loader library; null when the file
    // does not read or its root is not a page. The page's `CcbFile` comes from the name.
    static WKPanelPage* create(const std::string& layout);
    // An empty page (the loader's node).
    static WKPanelPage* create();

    WKPanelPage();
    ~WKPanelPage() override;
    const char* getClassName() const override;

    // Null module: the command goes without one. Null command: the page loads no data.
    virtual engine::String* getRequestModule() const;
    virtual void setRequestModule(engine::String* module);
    virtual engine::String* getRequestCommand() const;
    virtual void setRequestCommand(engine::String* command);
    // Whether a control's "reload page when finish" may make the page load again after an action.
    virtual bool getNeedsReloadAfterAction() const { return needsReloadAfterAction_; }
    virtual void setNeedsReloadAfterAction(bool reload) { needsReloadAfterAction_ = reload; }
    // Parameter name to source key; stored from the layout, unused by the page's own request.
    virtual engine::Dictionary* getPostKeyValues() const;
    virtual void setPostKeyValues(engine::Dictionary* pairs);
    // Parameter name to fixed text: the parameters of the page's data command.
    virtual engine::Dictionary* getOtherPosts() const;
    virtual void setOtherPosts(engine::Dictionary* pairs);
    // The sub-views added to the page, in order.
    virtual engine::Array* getSubviews() const;
    virtual void setSubviews(engine::Array* subviews);
    // The detail panel last opened by `showPanel`; kept until replaced or the page goes.
    virtual WKDetailPanel* getDetailPanel() const;
    virtual void setDetailPanel(WKDetailPanel* panel);
    virtual engine::String* getHelpImagePath() const;
    virtual void setHelpImagePath(engine::String* path);

    // A control by name: "help" is the child tagged 10; "cell.price" is the control "price"
    // of the sub-view (or array control) "cell"; an index of 0 or more picks that item of a
    // list-like control. Null when nothing matches.
    virtual engine::Node* controlByName(const std::string& name, int index);
    // The button sound, then the tab panel or popup panel holding the page closes.
    virtual void close();
    // The sender's "command": a layout ("ui/...") opens as a detail panel with the sender's
    // data (as the popup class made for that layout in `pagePanelMakers`, where there is one);
    // anything else is a tab-group key whose tab panel replaces the page's own.
    virtual void showPanel(engine::Object* sender);

    // With a help picture: the tutorial's explanation of this layout while it was never given,
    // else the picture as a button beside the page that a tap takes away.
    void showHelp();

    // The layout name without its first folder ("ui/a/b" keeps "a/b").
    void setCcbFile(const std::string& path);
    std::string getCcbFile() const { return ccbFile_; }

    // The detail panel's callbacks: after an action it closes and the page reloads; after a
    // change it was closed with, the page reloads.
    void detailDidFinishAction();
    void detailDidClose();

    // "close" and "showPanel" on this page; everything else as for any view.
    engine::MenuSelector onResolveCCBCCMenuItemSelector(engine::Object* target, const char* selectorName) override;
    engine::ControlSelector onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName) override;

    // Sends the data command when there is one, tagged "page data", with the busy indicator.
    void loadPageData() override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    using WKView::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

private:
    void closeForEvents(engine::Object* sender, unsigned controlEvents);
    void showPanelForEvents(engine::Object* sender, unsigned controlEvents);
    void closeFromMenu(engine::Object* sender);
    void showPanelFromMenu(engine::Object* sender);
    void helpTapped(engine::Object* sender, unsigned controlEvents);
    // The activity callback form of `detailDidFinishAction`.
    void detailDidFinishActionWithReply(engine::Dictionary* reply);

    engine::Ref<engine::String> requestModule_;
    engine::Ref<engine::String> requestCommand_;
    bool needsReloadAfterAction_ = true;
    engine::Ref<engine::Dictionary> postKeyValues_;
    engine::Ref<engine::Dictionary> otherPosts_;
    engine::Ref<engine::Array> subviews_;
    engine::Ref<WKDetailPanel> detailPanel_;
    engine::Ref<engine::String> helpImagePath_;
    std::string ccbFile_;
    // Set while the page is destroyed: nothing may send a request for it any more.
    bool destroying_ = false;
};
