// A column of check boxes of which exactly one is selected; the selected index plus one is the
// control's posted value. Titles come from code, a layout's "Items" or the page's data.
#pragma once

#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/layout/ControlLoader.h"
#include "engine/ui/Control.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// Option i is the box tagged i; the first title is the lowest box and the last the topmost,
// option 0, which starts selected. The group is hit even while disabled, and does not keep a
// touch of which it is the target itself.
class WKRadioOptionControl : public engine::Control, public WKControlConfig {
public:
    static WKRadioOptionControl* create();
    // Titles are string objects; null gives an empty group.
    static WKRadioOptionControl* create(engine::Array* titles, bool showsBg);

    WKRadioOptionControl();
    ~WKRadioOptionControl() override;
    bool init() override;
    virtual bool init(engine::Array* titles, bool showsBg);
    const char* getClassName() const override;

    using WKControlConfig::getName;
    using WKControlConfig::setName;

    // Boxes made from now on show the check box background.
    virtual bool getShowsBg() const { return showsBg_; }
    virtual void setShowsBg(bool showsBg) { showsBg_ = showsBg; }
    // The option boxes, lowest first.
    virtual engine::Array* getSubviews() const;
    virtual void setSubviews(engine::Array* boxes);

    // The value-changed handler of every box.
    virtual void checkBoxValueChanged(engine::Object* sender);
    // Exactly one box per title, reusing the boxes there are; option 0 selected.
    virtual void setItems(engine::Array* titles);
    virtual int selectedIndex() const { return selectedIndex_; }
    // A selection made by a tap (the tapped box has ticked itself); tapping the selected
    // option keeps it ticked.
    virtual void setSelectedIndex(int index);
    // Titles from the texts at the binding part's "keys": the first key's text is option 0.
    void reloadData(engine::Dictionary* data) override;
    // Handed to every box.
    void reloadData(int value) override;
    using WKControlConfig::reloadData;
    // The option with that index, or null.
    engine::Node* getChildByIndex(int index) override;

    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

private:
    void boxChanged(engine::Object* sender, unsigned controlEvents);
    void publishSelection();

    bool showsBg_ = false;
    engine::Ref<engine::Array> subviews_;
    int selectedIndex_ = 0;
};

// "Items" (a "," list) and the check "shows bg" on an option group; texts and checks then go
// to the binding part, and what it does not take to the engine's loader.
class WKRadioOptionControlLoader : public engine::ControlLoader {
public:
    static WKRadioOptionControlLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
};
