// Outside touches: a tap anywhere else on the page refreshes it.
#include "framework/WKAsideControl.h"

#include "framework/WKPanelPage.h"

#include "engine/runtime/Touch.h"

WKAsideControl* WKAsideControl::create()
{
    return engine::createAutoreleased<WKAsideControl>(engine::Rect());
}

const char* WKAsideControl::getClassName() const
{
    return "WKAsideControl";
}

bool WKAsideControl::init(const engine::Rect&)
{
    return engine::Control::init();
}

engine::Node* WKAsideControl::hitTest(engine::Touch* touch, engine::Event* event)
{
    // Further fingers leave before the base test, so they neither hit the control nor reload the
    // page.
    if (!touch || touch->getID() != 0) return nullptr;
    // The reload below does not depend on this result, so it also happens when the base control
    // answers null.
    engine::Node* hit = WKControl::hitTest(touch, event);
    if (touch->getPhase() == engine::Touch::kPhaseBegan) {
        const engine::Point at = convertTouchToNodeSpace(touch);
        const engine::Size size = getContentSize();
        // The left, right and bottom edges count as inside, the top edge does not: with a height
        // of 50, y = 0 is inside and y = 50 outside.
        const bool inside = at.x >= 0 && at.x <= size.width && at.y >= 0 && at.y < size.height;
        if (!inside) {
            // Only the direct parent is asked; under any other kind of node an outside touch does
            // nothing.
            if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->loadPageData();
        }
    }
    return hit;
}

WKAsideControlLoader* WKAsideControlLoader::loader()
{
    auto* made = new WKAsideControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKAsideControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKAsideControl::create();
}
