// Option groups: laying out the boxes, recording the selection and titles from data.
#include "widgets/WKRadioOptionControl.h"

#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "widgets/WKCheckBox.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoader.h"

namespace {

// Vertical distance between neighbouring boxes: box i stands at y = 40 * i.
constexpr float kOptionPitch = 40;

}  // namespace

WKRadioOptionControl* WKRadioOptionControl::create()
{
    return engine::createAutoreleased<WKRadioOptionControl>();
}

WKRadioOptionControl* WKRadioOptionControl::create(engine::Array* titles, bool showsBg)
{
    return engine::createAutoreleased<WKRadioOptionControl>(titles, showsBg);
}

WKRadioOptionControl::WKRadioOptionControl()
{
    setSwallowsTouches(false);
}

WKRadioOptionControl::~WKRadioOptionControl()
{
    subviews_.reset();
}

bool WKRadioOptionControl::init()
{
    return engine::Control::init();
}

bool WKRadioOptionControl::init(engine::Array* titles, bool showsBg)
{
    if (!engine::Control::init()) return false;
    // Has to come before setItems, which reads the flag when it makes a box; boxes that exist
    // already keep their look.
    setShowsBg(showsBg);
    setItems(titles);
    return true;
}

const char* WKRadioOptionControl::getClassName() const
{
    return "WKRadioOptionControl";
}

engine::Array* WKRadioOptionControl::getSubviews() const { return subviews_; }
// Only stores the array: the boxes are not added as children, tagged or given a handler. setItems
// and reloadData(int) cast its entries to WKCheckBox without a check, so it must hold nothing
// else.
void WKRadioOptionControl::setSubviews(engine::Array* boxes) { subviews_ = boxes; }

// --- Options ---

void WKRadioOptionControl::setItems(engine::Array* titles)
{
    const unsigned n = titles ? titles->count() : 0;
    if (!subviews_) subviews_ = engine::Array::create();
    // Surplus boxes go from the end, and each leaves the node tree as well as the array. With 5
    // boxes and 3 titles, the last two go and the first three are reused below.
    while (subviews_->count() > n) {
        if (auto* surplus = dynamic_cast<engine::Node*>(subviews_->lastObject())) surplus->removeFromParent();
        subviews_->removeLastObject();
    }
    for (unsigned i = 0; i < n; ++i) {
        auto* title = dynamic_cast<engine::String*>(titles->objectAtIndex(i));
        // An entry that is not a string still gets a box, with an empty text, so the options after
        // it keep their positions.
        const char* text = title ? title->getCString() : "";
        WKCheckBox* box = nullptr;
        if (i < subviews_->count()) {
            box = static_cast<WKCheckBox*>(subviews_->objectAtIndex(i));
        } else {
            box = WKCheckBox::create(text, showsBg_);
            if (!box) continue;
            addChild(box);
            // Registered only when a box is made, so a reused box does not report a tap twice.
            box->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKRadioOptionControl::boxChanged),
                engine::kControlEventValueChanged);
            subviews_->addObject(box);
        }
        box->setText(text);
        box->setPosition(engine::Point(0, kOptionPitch * static_cast<float>(i)));
        // Tags run against the array order and depend on the number of titles, so reused boxes are
        // tagged again too. With 3 titles, i = 0 gets tag 2 at y 0 and i = 2 gets tag 0 at y 80.
        const int tag = static_cast<int>(n - 1 - i);
        box->setTag(tag);
        box->setChecked(tag == 0);
    }
    // Matches the box ticked in the loop, the one tagged 0; the earlier selection is dropped and
    // "1" is published.
    selectedIndex_ = 0;
    publishSelection();
}

// Gives the engine the two-argument handler it expects and passes on to the virtual
// checkBoxValueChanged, where a subclass can step in.
void WKRadioOptionControl::boxChanged(engine::Object* sender, unsigned)
{
    checkBoxValueChanged(sender);
}

void WKRadioOptionControl::checkBoxValueChanged(engine::Object* sender)
{
    auto* box = dynamic_cast<engine::Node*>(sender);
    if (!box) return;
    // The box's tag is its option index. The selection is stored and published before the event
    // goes out, so listeners already read the new value.
    setSelectedIndex(box->getTag());
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

// Finds the old box by its tag and unticks only that one. With option 0 selected, a tap on the box
// tagged 2 unticks box 0, stores 2 and publishes "3".
void WKRadioOptionControl::setSelectedIndex(int index)
{
    auto* current = dynamic_cast<WKCheckBox*>(getChildByTag(selectedIndex_));
    if (index == selectedIndex_) {
        // Ticks the box again in case the tap has just unticked it, since one option has to stay
        // selected.
        if (current) current->setChecked(true);
    } else {
        if (current) current->setChecked(false);
        selectedIndex_ = index;
    }
    publishSelection();
}

void WKRadioOptionControl::publishSelection()
{
    // The published text counts from 1 while the stored index counts from 0.
    setStringValue(engine::String::createWithFormat("%d", selectedIndex_ + 1));
}

// --- Data ---

void WKRadioOptionControl::reloadData(engine::Dictionary* data)
{
    engine::Array* keys = getKeys();
    // Without keys the present boxes and selection stay as they are.
    if (!keys) return;
    engine::Array* titles = engine::Array::create();
    for (engine::Object* object : *keys) {
        auto* key = dynamic_cast<engine::String*>(object);
        engine::String* text = key ? valueForKeyPath(data, key->getString()) : nullptr;
        // Inserting at the front reverses the order, because setItems makes the last title option
        // 0: keys a, b, c give titles c, b, a, and a becomes option 0. Missing or empty texts are
        // skipped, so an option's index counts the texts found, not the keys; if a is empty, b is
        // option 0.
        if (text && !text->getString().empty()) titles->insertObject(text, 0);
    }
    // Every reload with keys goes through here and so puts the selection back to option 0.
    setItems(titles);
}

void WKRadioOptionControl::reloadData(int value)
{
    // There is no array until setItems or setSubviews has run.
    if (!subviews_) return;
    for (engine::Object* box : *subviews_) static_cast<WKCheckBox*>(box)->reloadData(value);
}

engine::Node* WKRadioOptionControl::getChildByIndex(int index)
{
    // The index is matched against the tags, so 0 is the topmost box, which setItems keeps last in
    // the array.
    return getChildByTag(index);
}

engine::Node* WKRadioOptionControl::hitTest(engine::Touch* touch, engine::Event* event)
{
    // Calls Node's version by name to pass over Control's, which keeps a disabled group hittable.
    return Node::hitTest(touch, event);
}

// --- Loader ---

WKRadioOptionControlLoader* WKRadioOptionControlLoader::loader()
{
    auto* made = new WKRadioOptionControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKRadioOptionControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKRadioOptionControl::create();
}

void WKRadioOptionControlLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                        const char* propertyName, const char* text,
                                                        engine::LayoutReader* reader)
{
    auto* group = dynamic_cast<WKRadioOptionControl*>(node);
    // "A,B,C" makes C option 0, at the top. The property is not finished here: the same text also
    // goes to the binding part below.
    if (group && named(propertyName, "Items")) group->setItems(componentsOfString(text ? text : "", ","));
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeString(node, parent, propertyName, text, reader)) return;
    engine::NodeLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

void WKRadioOptionControlLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                       const char* propertyName, bool flag,
                                                       engine::LayoutReader* reader)
{
    auto* group = dynamic_cast<WKRadioOptionControl*>(node);
    if (group && named(propertyName, "shows bg")) {
        // Reaches only boxes made later, so a layout has to give this before "Items" for it to
        // affect them.
        group->setShowsBg(flag);
        return;
    }
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeCheck(node, parent, propertyName, flag, reader)) return;
    engine::ControlLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
}
