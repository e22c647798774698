// A sub-view that asks the server for the formation of its data ("formationdto.formationid")
// when its button (tag 123) is tapped, and on the answer raises that button's value-changed
// event, running whatever its layout binds to it.
#pragma once

#include "framework/WKSubView.h"
#include "framework/WKSubViewLoader.h"

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKFormationCellView : public WKSubView {
public:
    static constexpr int kButtonTag = 123;
    static constexpr const char* kFormationTag = "getFormation";

    static WKFormationCellView* create();
    const char* getClassName() const override;

    // Binds the button once, then the standard control reload.
    void reloadControls(engine::Dictionary* data) override;
    // Sends "general" "getFormation" for the root data's formation; nothing without one.
    void selectFormation(engine::Object* button);
    // The formation's answer fires the button's value-changed event; anything else, and every
    // error, is handled as by any view.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    void selectFormationForEvents(engine::Object* sender, unsigned controlEvents);
};

// Makes `WKFormationCellView` where a layout places it; properties as for any sub-view.
class WKFormationCellViewLoader : public WKSubViewLoader {
public:
    static WKFormationCellViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
