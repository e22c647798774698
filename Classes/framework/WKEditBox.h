// A one-line text entry placed by layouts: the platform edit box inside a data-bound node. The
// text is masked for banned words and published when editing ends, and pages can fill it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/EditBoxDelegate.h"
#include "framework/WKControlConfig.h"

namespace engine {
class Dictionary;
class EditBox;
class String;
}  // namespace engine

class WKEditBox : public engine::Node, public WKControlConfig, public engine::EditBoxDelegate {
public:
    // A node with no inner box yet; null when it does not initialise.
    static WKEditBox* create();
    WKEditBox();
    ~WKEditBox() override;
    const char* getClassName() const override;

    // Builds the inner box over the control's content size on a nine-slice of the file (insets
    // of 10 on every edge), replacing an earlier one; false when the picture does not load.
    virtual bool initWithFile(const char* file, float zoomScale);
    virtual engine::EditBox* getEditBox() const;
    virtual void setEditBox(engine::EditBox* box);
    // A plain key whose entry fills the box on reload.
    virtual engine::String* getTextValue() const;
    virtual void setTextValue(engine::String* key);
    // A template filled with the value at the binding key on reload.
    virtual engine::String* getFormat() const;
    virtual void setFormat(engine::String* format);

    // Fills the box from the text value key, then (winning over it) from the format; each fill
    // also becomes the string value. No display conditions apply.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    // Whether the end of editing masks banned words (on unless turned off): a box whose text
    // is an address, such as a player's name, keeps it as typed.
    virtual bool getMasksBannedWords() const { return masksBannedWords_; }
    virtual void setMasksBannedWords(bool masks) { masksBannedWords_ = masks; }

    // Editing ended: the box's text is masked for banned words (see above) and published as the
    // string value, whether or not return follows.
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    // Return: the box's text becomes the string value.
    void editBoxReturn(engine::EditBox* box) override;

private:
    void publish();

    engine::Ref<engine::EditBox> editBox_;
    engine::Ref<engine::String> textValue_;
    engine::Ref<engine::String> format_;
    bool masksBannedWords_ = true;
};
