// The popup base of the feature panels: a panel whose content is one page read from a layout
// file, showing a data dictionary, opened on the main scene's panel layer with the zoom-in.
#pragma once

#include "framework/WKPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

class WKInfoPanelPage;

// The panel layer keeps one exclusive popup open at a time and replaces a popup of the same
// layout. Destroying a popup cancels the requests it still waits for.
class WKInfoPanel : public WKPanel {
public:
    // Null when the layout gives no root node or the panel does not initialise.
    static WKInfoPanel* create(const std::string& layoutFile, engine::Dictionary* data,
                               const char* spriteSheetFile);

    WKInfoPanel();
    ~WKInfoPanel() override;
    const char* getClassName() const override;
    PopupKind popupKind() const override;

    virtual WKInfoPanelPage* getContentView() const;
    virtual void setContentView(WKInfoPanelPage* page);
    virtual engine::Dictionary* getInfo() const;
    // Stores the data (null allowed), runs `customDict`, then rebinds the page with it.
    virtual void setInfo(engine::Dictionary* info);
    // Loads the sprite sheet for the panel's life when given, reads the layout and sizes the
    // panel to its root. A root that is not a popup page gives a panel without content.
    virtual bool init(const std::string& layoutFile, engine::Dictionary* data, const char* spriteSheetFile);
    using WKPanel::init;
    // Subclasses build their own content from `Info` here; nothing in the base.
    virtual void customDict();
    virtual bool getIsMutex() const { return isMutex_; }
    virtual void setIsMutex(bool exclusive) { isMutex_ = exclusive; }

    // The sheet loaded for this panel, "" when none.
    const std::string& getSpriteSheetFile() const { return spriteSheetFile_; }

    // The standard control action with the panel as the view.
    void controlAction(engine::Object* sender) override;
    // The panel scale, then the panel layer.
    engine::Node* parentToShow() override;
    // "close" the close button (shown or not); other names the page's control; null without a
    // page.
    engine::Node* getChildByName(const std::string& name, int index) override;

private:
    engine::Ref<WKInfoPanelPage> contentView_;
    engine::Ref<engine::Dictionary> info_;
    bool isMutex_ = true;
    std::string spriteSheetFile_;
};
