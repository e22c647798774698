// Tab entries and the sheets they keep loaded while their page is shown.
#include "framework/WKPageItem.h"

#include "core/WKResourceManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// Builds a tab entry from its layout, two pictures and level, and manages its hold on the sprite
// sheets its page needs. Sheet paths are collected first with `addPakResFile`; `loadPakResFile`
// then loads and retains them, and `removePakResFile` or the destructor releases them.
// `holdsSheets_` pairs the two, so repeated calls neither retain nor release twice.
WKPageItem* WKPageItem::create(const std::string& layout, const std::string& tabImage,
                               const std::string& tabImageSelected, int level)
{
    WKPageItem* item = engine::createAutoreleased<WKPageItem>();
    if (!item) return nullptr;
    item->setTabImage(engine::String::create(tabImage));
    item->setTabImageSelected(engine::String::create(tabImageSelected));
    item->setCcbFile(engine::String::create(layout));
    item->setLevelRequired(level);
    return item;
}

WKPageItem::WKPageItem() = default;

WKPageItem::~WKPageItem()
{
    // The sheet dictionary is still alive in the destructor's body; without this call, references
    // taken by a load would outlive the entry.
    removePakResFile();
}

engine::String* WKPageItem::getCcbFile() const { return ccbFile_; }
void WKPageItem::setCcbFile(engine::String* layout) { ccbFile_ = layout; }
engine::String* WKPageItem::getTabImage() const { return tabImage_; }
void WKPageItem::setTabImage(engine::String* picture) { tabImage_ = picture; }
engine::String* WKPageItem::getTabImageSelected() const { return tabImageSelected_; }
void WKPageItem::setTabImageSelected(engine::String* picture) { tabImageSelected_ = picture; }
engine::Dictionary* WKPageItem::getPakResFile() const { return pakResFile_; }
void WKPageItem::setPakResFile(engine::Dictionary* sheets) { pakResFile_ = sheets; }

void WKPageItem::addPakResFile(const std::string& path)
{
    if (!pakResFile_) pakResFile_ = engine::Dictionary::create();
    pakResFile_->setObject(engine::String::create("1"), path);
}

void WKPageItem::loadPakResFile()
{
    if (!pakResFile_ || holdsSheets_) return;
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const engine::DictElement& sheet : *pakResFile_) {
        // The sheet is added first so that there is something loaded for the retain to count.
        resources->addSpriteFramesWithFile(sheet.getStrKey().c_str(), nullptr);
        resources->retainSpriteFramesWithFile(sheet.getStrKey().c_str());
    }
    holdsSheets_ = true;
}

void WKPageItem::removePakResFile()
{
    // An entry that was filled but never loaded stops here, because it has no references to
    // return.
    if (!pakResFile_ || !holdsSheets_) return;
    holdsSheets_ = false;
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const engine::DictElement& sheet : *pakResFile_) resources->releaseSpriteFramesWithFile(sheet.getStrKey().c_str());
}
