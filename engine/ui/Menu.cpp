#include "engine/ui/Menu.h"

#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/ui/MenuItem.h"

namespace engine {

namespace {
// Menus come before every other handler.
constexpr int kMenuTouchPriority = -128;
}  // namespace

Menu* Menu::create()
{
    return createAutoreleased<Menu>();
}

Menu::Menu() = default;

Menu::~Menu() = default;

bool Menu::init()
{
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

const char* Menu::getClassName() const
{
    return "Menu";
}

MenuItem* Menu::itemForTouch(Touch* touch) const
{
    if (!touch) return nullptr;
    const Point local = convertToNodeSpace(touch->getLocation());
    const std::vector<Node*>& children = getChildren();
    // Drawn last is on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

Node* Menu::hitTest(Touch* touch, Event* event)
{
    if (!touch) return nullptr;
    // A touch already taken goes where the node hit test sends it.
    if (touch->getNode()) return Node::hitTest(touch, event);
    if (!isVisible() || !enabled_ || touch->getPhase() != Touch::kPhaseBegan) return nullptr;
    return itemForTouch(touch) ? this : nullptr;
}

void Menu::registerWithTouchDispatcher()
{
    touchDispatcher()->addTargetedDelegate(this, kMenuTouchPriority, true);
}

bool Menu::ccTouchBegan(Touch* touch, Event*)
{
    if (!touch || tracking_ || !enabled_ || !isVisible()) return false;
    for (const Node* up = getParent(); up; up = up->getParent()) {
        if (!up->isVisible()) return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    tracking_ = true;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*)
{
    if (!tracking_) return;
    MenuItem* item = itemForTouch(touch);
    MenuItem* current = selectedItem_.get();
    if (item == current) return;
    if (current) current->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::ccTouchEnded(Touch*, Event*)
{
    if (!tracking_) return;
    tracking_ = false;
    MenuItem* item = selectedItem_.get();
    selectedItem_.reset();
    if (!item) return;
    const Ref<MenuItem> keepAlive(item);  // its callback may remove the menu
    item->unselected();
    item->activate();
}

void Menu::ccTouchCancelled(Touch*, Event*)
{
    if (!tracking_) return;
    tracking_ = false;
    MenuItem* item = selectedItem_.get();
    selectedItem_.reset();
    if (item) item->unselected();
}

void Menu::onExit()
{
    // The dispatcher forgets the menu on exit: the touch's end will not come.
    ccTouchCancelled(nullptr, nullptr);
    Layer::onExit();
}

}  // namespace engine
