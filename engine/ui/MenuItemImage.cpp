#include "engine/ui/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// "" stands for no image; otherwise the picture must load.
bool loadImage(const std::string& file, Ref<Node>* image)
{
    if (file.empty()) return true;
    Sprite* sprite = Sprite::create(file);
    *image = sprite;
    return sprite != nullptr;
}
}  // namespace

MenuItemImage* MenuItemImage::create()
{
    return createAutoreleased<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled)
{
    auto* item = new MenuItemImage();
    if (!item->initWithFiles(normal, selected, disabled)) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Object* target, MenuSelector selector)
{
    MenuItemImage* item = create(normal, selected, disabled);
    if (item) item->setTarget(target, selector);
    return item;
}

MenuItemImage::MenuItemImage() = default;

MenuItemImage::~MenuItemImage() = default;

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected,
                                  const std::string& disabled)
{
    if (!MenuItem::init()) return false;
    Ref<Node> normalImage, selectedImage, disabledImage;
    if (normal.empty() || !loadImage(normal, &normalImage) || !loadImage(selected, &selectedImage) ||
        !loadImage(disabled, &disabledImage)) {
        return false;
    }
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

const char* MenuItemImage::getClassName() const
{
    return "MenuItemImage";
}

void MenuItemImage::replaceImage(Ref<Node>& slot, Node* image)
{
    if (slot.get() == image) return;
    Ref<Node> old = slot;
    slot = image;
    const bool stillShown = old == normal_ || old == selected_ || old == disabled_;
    if (old && !stillShown && old->getParent() == this) removeChild(old, true);
    if (image) {
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(Point(0, 0));
        if (!image->getParent()) addChild(image);
    }
    showImages();
}

void MenuItemImage::setNormalImage(Node* image)
{
    replaceImage(normal_, image);
    if (image) setContentSize(image->getContentSize());
}

Node* MenuItemImage::getNormalImage() const
{
    return normal_.get();
}

void MenuItemImage::setSelectedImage(Node* image)
{
    replaceImage(selected_, image);
}

Node* MenuItemImage::getSelectedImage() const
{
    return selected_.get();
}

void MenuItemImage::setDisabledImage(Node* image)
{
    replaceImage(disabled_, image);
}

Node* MenuItemImage::getDisabledImage() const
{
    return disabled_.get();
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame)
{
    if (Sprite* sprite = frame ? Sprite::createWithSpriteFrame(frame) : nullptr) setNormalImage(sprite);
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame)
{
    if (Sprite* sprite = frame ? Sprite::createWithSpriteFrame(frame) : nullptr) setSelectedImage(sprite);
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame)
{
    if (Sprite* sprite = frame ? Sprite::createWithSpriteFrame(frame) : nullptr) setDisabledImage(sprite);
}

void MenuItemImage::showImages()
{
    Node* shown = normal_.get();
    if (!isEnabled() && disabled_) {
        shown = disabled_.get();
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_.get();
    }
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemImage::selected()
{
    MenuItem::selected();
    showImages();
}

void MenuItemImage::unselected()
{
    MenuItem::unselected();
    showImages();
}

void MenuItemImage::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showImages();
}

}  // namespace engine
