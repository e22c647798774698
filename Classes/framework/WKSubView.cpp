// Sub-view binding, child registration and the hand-up of control actions.
#include "framework/WKSubView.h"

#include "core/keyPaths.h"

#include "engine/base/Dictionary.h"

WKSubView* WKSubView::create()
{
    return engine::createAutoreleased<WKSubView>();
}

WKSubView* WKSubView::create(const engine::Rect& rect)
{
    return engine::createAutoreleased<WKSubView>(rect);
}

const char* WKSubView::getClassName() const
{
    return "WKSubView";
}

void WKSubView::reloadData(engine::Dictionary* data)
{
    WKControlConfig::reloadData(data);
    engine::Dictionary* slice = data;
    // One key of the data itself, not a key path nor a list.
    const std::string& key = getShowWhenExistsKey();
    if (!key.empty()) {
        // Whatever is stored under the key counts, even when it is not a dictionary; null data
        // hides the sub-view. Coming after the conditions, this overrides any visibility they set.
        setVisible(data && data->objectForKey(key));
        if (engine::Dictionary* own = dictForKey(data, key.c_str())) slice = own;
    }
    // The controls are rebound even when the sub-view has just been hidden.
    reloadControls(slice);
}

void WKSubView::addChild(engine::Node* child, int zOrder, int tag)
{
    WKView::addChild(child, zOrder, tag);
    // The base call comes first, since a child it did not attach here must not be registered.
    if (child && child->getParent() == this) registerControl(child);
}

void WKSubView::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(sender);
    if (config && config->getRelatedInSubview() == 1) {
        WKView::controlAction(sender);
        return;
    }
    // The climb passes plain nodes and outer sub-views alike. If it finds no other view, the
    // action ends here without effect.
    for (engine::Node* up = getParent(); up; up = up->getParent()) {
        auto* view = dynamic_cast<WKView*>(up);
        if (view && !dynamic_cast<WKSubView*>(up)) {
            view->controlAction(sender);
            return;
        }
    }
}

engine::Node* WKSubView::hitTest(engine::Touch* touch, engine::Event* event)
{
    return Node::hitTest(touch, event);
}
