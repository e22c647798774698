/*
 * Draws a formation as fixed slot pictures with general cells laid over them, and lets an enemy
 * general be picked. init adds the slot pictures once; reloadData then throws away the old cells
 * and builds new ones from the entry its data key names. An enemy cell's button carries its slot
 * dictionary and a tag derived from the cell's index in cellArray_. buttonTapped uses both: the
 * tag to move the mark, the dictionary to fill the detail controls on the page, which must be the
 * control's direct parent.
 */
#include "campaign/WKNewCampaignFormationControl.h"

#include "campaign/stageCampaign.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKSubView.h"
#include "widgets/layoutNodes.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace {

const char kEmptySlot[] = "ui/ccbResources/newbattlezhenxing/zhenxing_pic_zhenkong.png";
const char kCellLayout[] = "newbattlezhenxing_bing";
constexpr float kPitch = 70;

}  // namespace

WKNewCampaignFormationControl* WKNewCampaignFormationControl::create()
{
    return engine::createAutoreleased<WKNewCampaignFormationControl>();
}

WKNewCampaignFormationControl::WKNewCampaignFormationControl() = default;
WKNewCampaignFormationControl::~WKNewCampaignFormationControl() = default;

const char* WKNewCampaignFormationControl::getClassName() const
{
    return "WKNewCampaignFormationControl";
}

engine::Array* WKNewCampaignFormationControl::getCellArray() const { return cellArray_; }
void WKNewCampaignFormationControl::setCellArray(engine::Array* cells) { cellArray_ = cells; }

bool WKNewCampaignFormationControl::init()
{
    if (!WKControl::init()) return false;
    setContentSize(engine::Size(3 * kPitch, 3 * kPitch));
    // The slot pictures stay out of this array, which lets reloadData remove the listed cells
    // without touching them.
    setCellArray(engine::Array::create());
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            engine::Sprite* slot = engine::Sprite::create(kEmptySlot);
            if (!slot) continue;
            slot->setAnchorPoint(engine::Point(0, 0));
            slot->setPosition(engine::Point(kPitch * c, kPitch * r));
            addChild(slot);
        }
    }
    return true;
}

engine::Point WKNewCampaignFormationControl::slotOrigin(int n, bool enemy)
{
    // Columns of three from the top down; the own grid is the enemy's mirror image.
    const int column = (n - 1) / 3;
    // Slot 1 lies at (0, 140) in an enemy grid and at (140, 140) in an own one; slot 6 has column
    // 1 and row 0, so it lies at (70, 0) in both.
    const int row = 2 - (n - 1) % 3;
    return engine::Point(kPitch * (enemy ? column : 2 - column), kPitch * row);
}

void WKNewCampaignFormationControl::reloadData(engine::Dictionary* data)
{
    WKControlConfig::reloadData(data);
    // The cells leave their parent before the array is replaced, as the array is what lists them;
    // the selection goes too, because its index refers to the old cells.
    for (engine::Object* cell : *cellArray_) {
        if (auto* node = dynamic_cast<engine::Node*>(cell)) node->removeFromParentAndCleanup(true);
    }
    setCellArray(engine::Array::create());
    selectedIndex_ = -1;
    auto* entry = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey(getKey())) : nullptr;
    if (!entry) return;
    const bool enemy = intOf(entry, "isarmy") != 0;
    for (int n = 1; n <= 9; ++n) {
        const std::string key = "p" + std::to_string(n);
        auto* slot = dynamic_cast<engine::Dictionary*>(entry->objectForKey(key));
        if (!slot || textOf(slot, "name").size() <= 1) continue;
        auto* cell = dynamic_cast<WKSubView*>(nodeFromCcb(kCellLayout));
        if (!cell) continue;
        cell->setAnchorPoint(engine::Point(0, 0));
        cell->setPosition(slotOrigin(n, enemy));
        cell->reloadData(slot);
        addChild(cell);
        // k counts drawn cells, not slots: with only p2 and p5 filled, their cells get the indices
        // 0 and 1, and an enemy's buttons the tags 1000 and 1001.
        const int k = static_cast<int>(cellArray_->count());
        cellArray_->addObject(cell);
        if (!enemy) continue;
        if (auto* button = dynamic_cast<WKButton*>(cell->getChildByTag(kCellButtonTag))) {
            button->setDictValue(slot);
            // The button is found by its layout tag before it gets the new one, from which
            // buttonTapped works the index back.
            button->setTag(kFirstCellButtonTag + k);
            button->addTargetWithActionForControlEvents(
                this, engine::selector<engine::ControlSelector>(&WKNewCampaignFormationControl::buttonTapped),
                engine::kControlEventTouchUpInside);
        }
    }
}

void WKNewCampaignFormationControl::buttonTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    auto* button = dynamic_cast<WKButton*>(sender);
    if (!button) return;
    const int count = static_cast<int>(cellArray_->count());
    auto markOf = [this](int index) {
        auto* cell = dynamic_cast<engine::Node*>(cellArray_->objectAtIndex(static_cast<unsigned>(index)));
        return cell ? cell->getChildByTag(kCellMarkTag) : nullptr;
    };
    // The old mark is hidden before the new one shows, so tapping the marked cell again leaves it
    // marked.
    if (selectedIndex_ >= 0 && selectedIndex_ < count) {
        if (engine::Node* mark = markOf(selectedIndex_)) mark->setVisible(false);
    }
    const int k = button->getTag() - kFirstCellButtonTag;
    if (k >= 0 && k < count) {
        if (engine::Node* mark = markOf(k)) mark->setVisible(true);
        selectedIndex_ = k;
    }
    auto* page = dynamic_cast<WKInfoPanelPage*>(getParent());
    if (!page) return;
    // Kept while the detail controls reload: a reload may drop the button's cell.
    engine::Ref<engine::Dictionary> general = button->getDictValue();
    for (int tag = 101; tag <= 104; ++tag) {
        if (WKControlConfig* detail = configOf(page->getChildByTag(tag))) detail->reloadData(general.get());
    }
}
