/*
 * Fills a panel page with two indicator dots, a horizontal scroll view and one cell per skin id.
 * create runs init and then build, which keeps the cells in a dictionary keyed by id text, so that
 * updateInfo can mark and enable them again later without rebuilding the page. The scroll view
 * reports page changes to pageScrollCall, which swaps the frames of the two dots. Those frames
 * come from the sheet that the constructor loads and retains and the destructor releases.
 */
#include "city/WKChangeCityskinPage.h"

#include "city/WKChangeCityskinCell.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "framework/WKPageScrollView.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace {

constexpr const char* kCurrentDot = "biaoqian_pic_huang.png";
constexpr const char* kOtherDot = "biaoqian_pic_hui.png";

const engine::Size kPageSize(810, 500);
const engine::Size kContentSize(1620, 500);

// Skins offered in the table but never shown.
bool isHiddenSkin(int skinId) { return skinId == 3 || skinId == 6 || skinId == 8 || skinId == 10; }

// The lower-left corner of the h-th shown cell in the scroll content: three columns and two rows
// per page, pages side by side.
engine::Point placeOf(int h)
{
    // Integer division picks the page and the row. For h = 5 the place is (580, 50), the last on
    // the first page. For h = 6 the x gains 810 and the 460 cancels two row steps, giving (880,
    // 280), the top left of the second page.
    return engine::Point(255 * (h % 3) + 70 + 810 * (h / 6), 280 - 230 * (h / 3) + 460 * (h / 6));
}

engine::Sprite* dot(const char* frame)
{
    // An empty sprite replaces a missing frame, so build can place and store both dots without
    // null checks.
    engine::Sprite* sprite = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame);
    return sprite ? sprite : engine::Sprite::create();
}

// A frame missing from the sheet leaves the dot as it was.
void showDot(engine::Sprite* sprite, const char* frame)
{
    engine::SpriteFrame* found = WKResourceManager::sharedInstance()->getSpriteFrame(frame);
    if (sprite && found) sprite->setDisplayFrame(found);
}

}  // namespace

WKChangeCityskinPage* WKChangeCityskinPage::create()
{
    auto* page = new WKChangeCityskinPage();
    if (!page->init() || !page->build()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

WKChangeCityskinPage::WKChangeCityskinPage()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(kSheet, nullptr);
    resources->retainSpriteFramesWithFile(kSheet);
}

WKChangeCityskinPage::~WKChangeCityskinPage()
{
    // The Ref members would otherwise be dropped only after this body ends, when the sheet's
    // reference is already given back.
    cityskinDict_.reset();
    pagePic1_.reset();
    pagePic2_.reset();
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kSheet);
}

const char* WKChangeCityskinPage::getClassName() const { return "WKChangeCityskinPage"; }

engine::Dictionary* WKChangeCityskinPage::getCityskinDict() const { return cityskinDict_; }
void WKChangeCityskinPage::setCityskinDict(engine::Dictionary* cells) { cityskinDict_ = cells; }
engine::Sprite* WKChangeCityskinPage::getPagePic1() const { return pagePic1_; }
void WKChangeCityskinPage::setPagePic1(engine::Sprite* sprite) { pagePic1_ = sprite; }
engine::Sprite* WKChangeCityskinPage::getpagePic2() const { return pagePic2_; }
void WKChangeCityskinPage::setpagePic2(engine::Sprite* sprite) { pagePic2_ = sprite; }

bool WKChangeCityskinPage::build()
{
    engine::Sprite* first = dot(kCurrentDot);
    first->setPosition(engine::Point(420, 50));
    addChild(first, 2, kIndicatorTag);
    setPagePic1(first);
    engine::Sprite* second = dot(kOtherDot);
    second->setPosition(engine::Point(470, 50));
    // Both dots carry the same tag, so a lookup by tag cannot tell them apart; the stored
    // references can.
    addChild(second, 2, kIndicatorTag);
    setpagePic2(second);

    WKPageScrollView* scroll = WKPageScrollView::create();
    if (!scroll) return false;
    scroll->setViewSize(kPageSize);
    scroll->setDirection(engine::ScrollViewDirection::Horizontal);
    scroll->setAnchorPoint(engine::Point(0, 0));
    scroll->setPosition(engine::Point(45, 40));
    scroll->setContentSize(kContentSize);
    scroll->setPageSize(kPageSize);
    scroll->setPageChangedCallBack(
        this, engine::selector<WKPageScrollView::PageChangedSelector>(&WKChangeCityskinPage::pageScrollCall));
    addChild(scroll, 1, kScrollViewTag);

    // The dictionary must exist before the loop, which reads it back through the getter for each
    // cell.
    setCityskinDict(engine::Dictionary::create());
    int placed = 0;
    for (int skinId = 0; skinId <= WKChangeCityskinCell::kLastSkinId; ++skinId) {
        WKChangeCityskinCell* cell = WKChangeCityskinCell::create(skinId);
        if (!cell) return false;
        cell->setDelegateView(this);
        scroll->addChild(cell, 1, 0);
        getCityskinDict()->setObject(cell, std::to_string(skinId));
        // A hidden skin stays in the dictionary but uses up no place, so the grid has no gaps:
        // skin 4 follows skin 2 at h = 3.
        if (isHiddenSkin(skinId)) {
            cell->setVisible(false);
            continue;
        }
        cell->setPosition(placeOf(placed));
        ++placed;
    }
    updateInfo();
    return true;
}

void WKChangeCityskinPage::reloadControls(engine::Dictionary* data) { WKPanelPage::reloadControls(data); }

void WKChangeCityskinPage::updateInfo()
{
    if (!getCityskinDict()) return;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without a player record skin 0 is marked, and only cells whose VIP id is 0 or less are
    // enabled.
    const int skin = player ? player->getCityskin() : 0;
    const int vip = player ? player->getVip() : 0;
    for (const auto& entry : *getCityskinDict()) {
        auto* cell = dynamic_cast<WKChangeCityskinCell*>(entry.getObject());
        if (!cell) continue;
        cell->setSelected(false);
        if (cell->getSkinId() == skin) cell->setSelected(true);
        cell->setEnabledTapped(vip >= cell->getVipId());
    }
}

void WKChangeCityskinPage::pageScrollCall(float page)
{
    // A page value other than exactly 1 or 2 leaves both dots as they are.
    if (page == 1) {
        showDot(getPagePic1(), kCurrentDot);
        showDot(getpagePic2(), kOtherDot);
    } else if (page == 2) {
        showDot(getPagePic1(), kOtherDot);
        showDot(getpagePic2(), kCurrentDot);
    }
}
