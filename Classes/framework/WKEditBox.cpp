// The edit box control: its inner platform box, the banned-word mask at the end of editing and
// the fills from page data.
#include "framework/WKEditBox.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/bannedWords.h"

#include <string>

// The control starts without an inner box. One exists only after initWithFile, so the methods
// below check editBox_ before using it.
WKEditBox* WKEditBox::create() { return engine::createAutoreleased<WKEditBox>(); }

WKEditBox::WKEditBox() = default;
WKEditBox::~WKEditBox() = default;

const char* WKEditBox::getClassName() const { return "WKEditBox"; }

engine::EditBox* WKEditBox::getEditBox() const { return editBox_; }
void WKEditBox::setEditBox(engine::EditBox* box) { editBox_ = box; }
engine::String* WKEditBox::getTextValue() const { return textValue_; }
void WKEditBox::setTextValue(engine::String* key) { textValue_ = key; }
engine::String* WKEditBox::getFormat() const { return format_; }
void WKEditBox::setFormat(engine::String* format) { format_ = format; }

bool WKEditBox::initWithFile(const char* file, float zoomScale)
{
    // A null name is treated as an empty one, so the log line below always has a string to print.
    const char* name = file ? file : "";
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(name);
    if (!background) {
        engine::log("edit box: picture did not load (%s)", name);
        return false;
    }
    const engine::Size picture = background->getOriginalSize();
    // A picture too small for the insets is stretched whole.
    if (picture.width > 20 && picture.height > 20) {
        // The rectangle is the stretchable centre. A 60 by 40 picture gives a centre of 40 by 20
        // starting at (10, 10), and the 10-unit border keeps its thickness at any box size.
        background->setCapInsets(engine::Rect(10, 10, picture.width - 20, picture.height - 20));
    }
    // The size is read once, here. A content size set later does not resize the inner box, so it
    // has to be set before this call.
    const engine::Size size = getContentSize();
    // The earlier box leaves the node tree before the new one joins it, otherwise both would be
    // children at the same place.
    if (editBox_ && editBox_->getParent()) editBox_->removeFromParentAndCleanup(true);
    engine::EditBox* box = engine::EditBox::create(size, background);
    if (!box) return false;
    setEditBox(box);
    box->setZoomScale(zoomScale);
    box->setAnchorPoint(engine::Point(0, 0.5f));
    // This routes the end of editing and the return key to the two callbacks below.
    box->setDelegate(this);
    box->setPosition(engine::Point(0, size.height / 2));
    addChild(box);
    return true;
}

void WKEditBox::publish()
{
    if (editBox_) setStringValue(engine::String::create(editBox_->getText()));
}

void WKEditBox::editBoxEditingDidEnd(engine::EditBox* box)
{
    if (!box) return;
    // Masking comes before publish, which reads the text back from the box, so the string value
    // gets the masked text.
    if (masksBannedWords_) box->setText(maskBannedWords(box->getText()));
    // Closing the keyboard without return must not lose what was typed.
    if (box == editBox_.get()) publish();
}

void WKEditBox::editBoxReturn(engine::EditBox* box)
{
    if (box == editBox_.get()) publish();
}

void WKEditBox::reloadData(engine::Dictionary* data)
{
    if (!editBox_ || !data) return;
    if (textValue_) {
        // A missing entry, or one that is not a string, empties the box instead of leaving the
        // previous page's text.
        auto* entry = dynamic_cast<engine::String*>(data->objectForKey(textValue_->getString()));
        editBox_->setText(entry ? entry->getString() : std::string());
        publish();
    }
    // This runs second, so its text replaces the one set above. When the key path yields no value,
    // the earlier text stays.
    if (format_ && !getKey().empty()) {
        if (engine::String* value = valueForKeyPath(data, getKey())) {
            // The template is copied because the replacement edits the string in place. The
            // placeholder in format_ must survive for the next reload.
            std::string filled = format_->getString();
            replaceNextFormat(filled, value->getString());
            editBox_->setText(filled);
            publish();
        }
    }
}
