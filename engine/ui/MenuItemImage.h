// A menu item shown by pictures: one for normal, one while selected and one while disabled.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/MenuItem.h"

#include <string>

namespace engine {

class SpriteFrame;

// The images are children placed by their lower-left corners; the item's size is the normal
// image's. A state without its own image shows the normal one.
class MenuItemImage : public MenuItem {
public:
    // No images yet (the layout reader sets them).
    static MenuItemImage* create();
    // "" means no image for that state; a named picture that does not load gives null (the
    // texture cache logs why).
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = std::string());
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Object* target, MenuSelector selector);

    MenuItemImage();
    ~MenuItemImage() override;
    bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled);
    const char* getClassName() const override;

    void setNormalImage(Node* image);
    Node* getNormalImage() const;
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const;
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const;
    // A sprite of the frame as that state's image; a null frame changes nothing.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    // Swaps one state's image, keeping the child list in step.
    void replaceImage(Ref<Node>& slot, Node* image);
    void showImages();

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

}  // namespace engine
