// A control that repeats one sub-view layout on a page and binds it with the page data narrowed
// to the entries of one array that belong to this place (field "key" equal to "key value").
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"
#include "framework/WKControlLoader.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class NodeLoaderLibrary;
}

class WKSubView;

class WKArrayControl : public WKControl, public WKControlConfig {
public:
    static WKArrayControl* create();

    WKArrayControl();
    ~WKArrayControl() override;
    const char* getClassName() const override;

    using WKControlConfig::getName;
    using WKControlConfig::setName;

    // Key path of the array in the data.
    virtual const std::string& getArrayKey() const { return arrayKey_; }
    virtual void setArrayKey(const std::string& key) { arrayKey_ = key; }
    // The text an entry's field (named by the binding part's `Key`) must have to stay.
    virtual const std::string& getKeyValue() const { return keyValue_; }
    virtual void setKeyValue(const std::string& value) { keyValue_ = value; }
    // The sub-view layout, read under "ui/".
    virtual const std::string& getCcb() const { return ccb_; }
    virtual void setCcb(const std::string& name) { ccb_ = name; }
    // The sub-view read from that layout (owned), or null.
    virtual WKSubView* getView() const;
    virtual void setView(WKSubView* view);

    // Binds the sub-view with a copy of the data whose array holds only this place's entries;
    // the data itself is not changed. The control's own conditions take no part.
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;

    // Reads "ui/<Ccb>" (with the shared loader library when none is given); a root that is a
    // sub-view becomes `View` at (0, 0), anything else leaves the control empty.
    void initUI(engine::NodeLoaderLibrary* library = nullptr);

private:
    std::string arrayKey_;
    std::string keyValue_;
    std::string ccb_;
    engine::Ref<WKSubView> view_;
};

// "array key", "key value" and "ccb" (which reads the layout at once, with the loaders of the
// layout being read); every other property takes the control loader's path.
class WKArrayControlLoader : public WKControlLoader {
public:
    static WKArrayControlLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
};
