// A page read from a layout file: it records the file it came from, registers the controls
// its layout adds and finds them by name.
#pragma once

#include "framework/WKView.h"

#include <string>

class WKPanelPage : public WKView {
public:
    static WKPanelPage* create();

    const char* getClassName() const override;

    // The layout file the page was read from ("" until set).
    virtual void setCcbFile(const std::string& name) { ccbFile_ = name; }
    virtual const std::string& getCcbFile() const { return ccbFile_; }
    // The page's control of that name, or null; the index is not used by the page itself.
    virtual engine::Node* controlByName(const std::string& name, int index);

    // Registers a child with a binding part (by name, and in the reload list when it asks).
    using WKView::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

private:
    std::string ccbFile_;
};
