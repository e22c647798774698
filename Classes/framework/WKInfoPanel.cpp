// Popups: reading the layout page, the data it shows, and the sheet and requests they hold.
#include "framework/WKInfoPanel.h"

#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

WKInfoPanel* WKInfoPanel::create(const std::string& layoutFile, engine::Dictionary* data, const char* spriteSheetFile)
{
    return engine::createAutoreleased<WKInfoPanel>(layoutFile, data, spriteSheetFile);
}

WKInfoPanel::WKInfoPanel() = default;

// A popup can be destroyed while replies are pending, so its requests are cancelled here to keep
// them from reaching a dead target. The sheet release pairs with the retain in init and is skipped
// when no sheet was stored.
WKInfoPanel::~WKInfoPanel()
{
    info_.reset();
    contentView_.reset();
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    if (!spriteSheetFile_.empty()) {
        WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(spriteSheetFile_.c_str());
    }
}

const char* WKInfoPanel::getClassName() const
{
    return "WKInfoPanel";
}

WKPanel::PopupKind WKInfoPanel::popupKind() const
{
    return PopupKind::Info;
}

bool WKInfoPanel::init(const std::string& layoutFile, engine::Dictionary* data, const char* spriteSheetFile)
{
    if (spriteSheetFile) {
        // The name is stored before any step that can return false, so the destructor also gives
        // the sheet back after a failed init.
        spriteSheetFile_ = spriteSheetFile;
        WKResourceManager::sharedInstance()->addSpriteFramesWithFile(spriteSheetFile, nullptr);
        WKResourceManager::sharedInstance()->retainSpriteFramesWithFile(spriteSheetFile);
    }

    // The root is declared outside the block so that this reference keeps the node alive once the
    // reader is gone.
    engine::Ref<engine::Node> root;
    {
        engine::Ref<engine::LayoutReader> reader =
            new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        reader->release();  // the Ref holds the only count
        root = reader->readNodeGraphFromFile(layoutFile);
    }
    if (!root) {
        engine::log("info panel: the layout gave no root node (%s)", layoutFile.c_str());
        return false;
    }
    const engine::Size size = root->getContentSize();
    if (!WKPanel::init(engine::Rect(0, 0, size.width, size.height))) return false;

    auto* page = dynamic_cast<WKInfoPanelPage*>(root.get());
    // A root of another type still makes a valid panel, but setInfo is not reached, so the data
    // passed in is not stored and getInfo returns null.
    if (!page) return true;
    page->setCcbFile(layoutFile);
    // The page must be set before setInfo below, which rebinds controls only through contentView_.
    setContentView(page);
    page->setAnchorPoint(engine::Point(0, 1));
    page->setPosition(engine::Point(0, 0));
    addChild(page);
    setInfo(data);
    // The button is hidden, not removed, so getChildByName can still return it.
    if (!page->getShowClose() && getCloseButton()) getCloseButton()->setVisible(false);
    return true;
}

// --- Fields ---

WKInfoPanelPage* WKInfoPanel::getContentView() const { return contentView_; }
void WKInfoPanel::setContentView(WKInfoPanelPage* page) { contentView_ = page; }
engine::Dictionary* WKInfoPanel::getInfo() const { return info_; }

void WKInfoPanel::setInfo(engine::Dictionary* info)
{
    // The order matters: customDict can read the new data through getInfo, and the page is bound
    // last so that it sees what customDict added. An override that calls setInfo would recurse.
    info_ = info;
    customDict();
    if (contentView_) contentView_->reloadControls(info_);
}

// It runs on each setInfo, the one in init included, so an override has to cope with null data and
// with running before the panel is shown.
void WKInfoPanel::customDict() {}

// --- Panel ---

void WKInfoPanel::controlAction(engine::Object* sender)
{
    // Naming WKView here bypasses any handling of the action in the classes between it and this
    // one.
    WKView::controlAction(sender);
}

engine::Node* WKInfoPanel::parentToShow()
{
    // The scale is applied each time the parent is asked for, not once in init.
    setScale(getPanelWinScaleSize());
    return WKPanel::parentToShow();
}

engine::Node* WKInfoPanel::getChildByName(const std::string& name, int index)
{
    // The name is tested before the page is asked, so a page control called "close" cannot be
    // reached this way, and the index is ignored for it.
    if (name == "close") return getCloseButton();
    return contentView_ ? contentView_->controlByName(name, index) : nullptr;
}
