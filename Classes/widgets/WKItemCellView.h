// A control that shows one element of its page's data in a layout of its own, read afresh on
// every reload that finds the element; a fixed start layout shows until then.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class NodeLoaderLibrary;
}  // namespace engine

// The layout shown is the control's child at z 0 with tag -1.
class WKItemCellView : public WKControl, public WKControlConfig {
public:
    static constexpr int kContentTag = -1;
    // The layout shown until the element first arrives.
    static constexpr const char* kStartLayout = "meiribignqi_kaishi_1";

    static WKItemCellView* create();
    WKItemCellView();
    ~WKItemCellView() override;
    // The control, then the start layout.
    bool init() override;
    const char* getClassName() const override;

    using WKControlConfig::getName;
    using WKControlConfig::setName;

    // The dictionary under `Itemkey` of the data, in a fresh read of "ui/<Ccb>" (bound when its
    // root is a sub-view); without the element, `Ccb` or a readable layout nothing changes.
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;
    virtual engine::Node* getContentView() const;
    virtual void setContentView(engine::Node* view);
    virtual const std::string& getCcb() const { return ccb_; }
    virtual void setCcb(const std::string& name) { ccb_ = name; }
    // A plain key of the data, not a path.
    virtual const std::string& getItemkey() const { return itemkey_; }
    virtual void setItemkey(const std::string& key) { itemkey_ = key; }

    // The loaders `Ccb` is read with; null (the default) is the shared library.
    void setLoaderLibrary(engine::NodeLoaderLibrary* library);

private:
    void show(engine::Node* content);

    engine::Ref<engine::Node> contentView_;
    std::string ccb_;
    std::string itemkey_;
    engine::Ref<engine::NodeLoaderLibrary> library_;
};
