// The flag and message popups: the edit box, the change request and its reply.
#include "region/WKRegionFlagPanel.h"

#include "core/TarvoMainScene.h"
#include "core/screenScale.h"
#include "framework/WKControlConfig.h"
#include "region/regionRequests.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBox.h"

#include <string>

// Keeps the three pointers without copying the text, so they must outlive the panel; the
// subclasses pass string literals, which do. The command is both the request name and the tag
// expected on its reply.
WKRegionTextPanel::WKRegionTextPanel(const char* command, const char* parameter, const char* success)
    : command_(command), parameter_(parameter), success_(success)
{
}

void WKRegionTextPanel::setField(engine::EditBox* box)
{
    field_ = box;
}

// Fails only when the layout does. If the edit box cannot be created the panel still opens, field_
// stays null and the confirm sends an empty text.
bool WKRegionTextPanel::initWithLayout(const char* layout, engine::Dictionary* data)
{
    if (!WKInfoPanel::init(layout ? layout : "", data, nullptr)) return false;
    engine::EditBox* box = engine::EditBox::create(engine::Size(300, 50), engine::Scale9Sprite::create());
    if (!box) return true;
    box->setScale(getPanelWinScaleSize());
    box->setAnchorPoint(engine::Point(0, 0.5f));
    const engine::Size size = getContentSize();
    // The anchor is the middle of the left edge, so half the 300 width is taken off to centre the
    // box at scale 1: in a panel 640 wide it runs from 170 to 490 less 20, that is to 470. It sits
    // 15 above the middle.
    box->setPosition(engine::Point(size.width / 2 - 150, size.height / 2 + 15));
    box->setTag(1);
    box->setReturnType(engine::KeyboardReturnType::Go);
    box->setInputFlag(engine::EditBoxInputFlag::InitialCapsAllCharacters);
    box->setFontColor(engine::Color3B(255, 255, 255));
    addChild(box, 2);
    setField(box);
    return true;
}

void WKRegionTextPanel::show()
{
    WKPanel::show(nullptr);
}

// Only controls with a configuration and one of the two known names act; the panel stays open
// after a confirm until the reply arrives.
void WKRegionTextPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config) return;
    const std::string& name = config->getName();
    if (name == "queding") {
        // The typed text goes as one value; the client percent-encodes it.
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(engine::String::create(field_ ? field_->getText() : std::string()), parameter_);
        region::send(this, "area", command_, parameters);
    } else if (name == "quxiao") {
        close();
    }
}

// An error leaves the panel open with the typed text still in the box, and a message is shown only
// when the error is not empty.
void WKRegionTextPanel::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    if (error) {
        if (*error) region::showAlert(error);
        return;
    }
    // Compares the characters, not the pointers, and ignores a reply without a tag or to another
    // command.
    if (!tag || std::string(tag) != command_) return;
    // success_ is a member read after close(), so the panel must stay alive to the end of the
    // method.
    engine::Ref<WKRegionTextPanel> keep(this);
    close();
    region::showAlert(success_);
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateRegion();
}

WKRegionFlagPanel::WKRegionFlagPanel() : WKRegionTextPanel("modifyPlayerFlag", "flag", "修改旗号成功！") {}

// Returns an autoreleased panel, or null when the layout fails; on failure release drops the
// single reference that new gave.
WKRegionFlagPanel* WKRegionFlagPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKRegionFlagPanel();
    if (!panel->initWithLayout(layout, data)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKRegionFlagPanel::getClassName() const
{
    return "WKRegionFlagPanel";
}

WKRegionMessagePanel::WKRegionMessagePanel() : WKRegionTextPanel("modifyPlayerSign", "sign", "修改留言成功！") {}

WKRegionMessagePanel* WKRegionMessagePanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKRegionMessagePanel();
    if (!panel->initWithLayout(layout, data)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKRegionMessagePanel::getClassName() const
{
    return "WKRegionMessagePanel";
}
