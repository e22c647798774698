// One row (or one column cell) of the vertical list: the row layout it shows and the row it
// shows it for.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"

#include <string>

namespace engine {
class Dictionary;
class NodeLoaderLibrary;
}  // namespace engine

class WKSubView;

// The content is child `kContentTag` of the cell. All three fields are owned; empty at first.
class WKListContainerCell : public engine::TableViewCell {
public:
    static constexpr int kContentTag = 99;

    static WKListContainerCell* create();
    WKListContainerCell();
    ~WKListContainerCell() override;
    const char* getClassName() const override;

    virtual WKSubView* getContent() const;
    virtual void setContent(WKSubView* content);
    virtual const std::string& getCcb() const { return ccb_; }
    virtual void setCcb(const std::string& name) { ccb_ = name; }
    virtual engine::Dictionary* getItem() const;
    // Replaces the row and rebinds the content's controls with it (the value stays).
    virtual void setItem(engine::Dictionary* item);
    // Replaces the row; a new layout name drops the old content and reads "ui/<name>" (kept only
    // when its root is a sub-view). The content then takes the row as its value and rebinds.
    virtual void setItem(engine::Dictionary* item, const std::string& layoutName);

    // The loaders layouts are read with; null (the default) is the shared library.
    void setLoaderLibrary(engine::NodeLoaderLibrary* library);

private:
    engine::Ref<WKSubView> content_;
    std::string ccb_;
    engine::Ref<engine::Dictionary> item_;
    engine::Ref<engine::NodeLoaderLibrary> library_;
};
