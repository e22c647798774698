// A check box made in code: a square mark that shows checked or unchecked and a text beside it;
// a touch on either toggles it and tells the owner through the value-changed event.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "framework/WKControlConfig.h"

#include <string>

namespace engine {
class Dictionary;
class String;
}  // namespace engine

class WKButton;
class WKValueLabel;

class WKCheckBox : public engine::Control, public WKControlConfig {
public:
    // Tag of the highlight picture a checked box shows when made with the background option.
    static constexpr int kHighlightTag = 10101;

    // Null when the control does not initialise. The box starts unchecked.
    static WKCheckBox* create(const char* text, bool showsBg);
    WKCheckBox();
    ~WKCheckBox() override;
    // Content size 400 x 40, anchored at its lower-left corner: the mark (46 x 41 at the
    // origin), the text at (47, 3) in "Helvetica" 18 and an invisible tap area over the text.
    virtual bool init(const char* text, bool showsBg);
    const char* getClassName() const override;

    virtual bool getShowsBg() const { return showsBg_; }
    virtual void setShowsBg(bool showsBg) { showsBg_ = showsBg; }
    virtual WKButton* getCheckButton() const;
    virtual void setCheckButton(WKButton* button);
    virtual WKButton* getLabelButton() const;
    virtual void setLabelButton(WKButton* button);
    virtual WKValueLabel* getContentLabel() const;
    virtual void setContentLabel(WKValueLabel* label);

    // The touch-down handler of both buttons: the tap sound, the flip, the value-changed event
    // (the state is already the new one inside it), then the highlight.
    virtual void checkButtonTapped(engine::Object* sender, unsigned controlEvent);
    // The label's text; the tap area follows the label's new size.
    virtual void setText(const char* text);
    virtual void setText(const std::string& text);
    virtual void setText(engine::String* text);
    virtual bool isChecked() const { return checked_; }
    // Silent: no sound and no event.
    virtual void setChecked(bool checked);
    // The binding part's conditions; the box has no value of its own to read.
    void reloadData(engine::Dictionary* data) override;
    // Only resizes the tap area to the label.
    void reloadData(int value) override;
    using WKControlConfig::reloadData;

    // The node's own hit test: the deepest visible child under the touch, even while the box is
    // disabled (its buttons refuse then).
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

private:
    void updateBgState();
    void fitLabelButton();

    bool checked_ = false;
    bool showsBg_ = false;
    engine::Ref<WKButton> checkButton_;
    engine::Ref<WKButton> labelButton_;
    engine::Ref<WKValueLabel> contentLabel_;
};
