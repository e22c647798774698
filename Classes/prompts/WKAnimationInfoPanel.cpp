// Animated popups: preparing the blocks and lines, and playing the blocks in order.
#include "prompts/WKAnimationInfoPanel.h"

#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAnimationBlock.h"
#include "prompts/WKAnimationText.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

#include <cstdlib>
#include <vector>

namespace {

// Starting value of the search for the lowest tag. The comparison is strict, so a block with this
// tag or a higher one is never picked.
constexpr int kNoTag = 100000000;

// Reads the leading decimal number of a tag entry: "12" gives 12. An entry that is no string, or
// text that does not begin with a number, gives 0.
int tagOf(engine::Object* entry)
{
    auto* text = dynamic_cast<engine::String*>(entry);
    return text ? static_cast<int>(std::strtol(text->getCString(), nullptr, 10)) : 0;
}

}  // namespace

WKAnimationInfoPanel* WKAnimationInfoPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    WKAnimationInfoPanel* panel = engine::createAutoreleased<WKAnimationInfoPanel>(layoutFile, data, nullptr);
    // The panel is null when the layout fails, and a layout may have no close button, so both are
    // checked before hiding it.
    if (panel && panel->getCloseButton()) panel->getCloseButton()->setVisible(false);
    return panel;
}

WKAnimationInfoPanel::WKAnimationInfoPanel() = default;

WKAnimationInfoPanel::~WKAnimationInfoPanel()
{
    showArray_.reset();
}

const char* WKAnimationInfoPanel::getClassName() const
{
    return "WKAnimationInfoPanel";
}

WKPanel::PopupKind WKAnimationInfoPanel::popupKind() const
{
    return PopupKind::AnimatedInfo;
}

engine::Array* WKAnimationInfoPanel::getShowArray() const { return showArray_; }
void WKAnimationInfoPanel::setShowArray(engine::Array* blocks) { showArray_ = blocks; }

void WKAnimationInfoPanel::show()
{
    WKInfoPanelPage* page = getContentView();
    if (!page || page->getChildren().empty()) return;

    // The walk may hide children; it goes over the list as it was.
    const std::vector<engine::Node*> children = page->getChildren();
    for (engine::Node* child : children) {
        if (auto* block = dynamic_cast<WKAnimationBlock*>(child)) {
            // A block that is already hidden is not queued, so it never plays, and its tags do not
            // count towards the column height.
            if (!block->isVisible()) continue;
            if (engine::Array* tags = block->getTextTagArray()) {
                // Runs from the last index to the first, because a removal shifts the later
                // entries down and a forward loop would skip the one after it.
                for (unsigned i = tags->count(); i-- > 0;) {
                    auto* line = dynamic_cast<WKAnimationText*>(page->getChildByTag(tagOf(tags->objectAtIndex(i))));
                    if (line && !line->isVisible()) tags->removeObjectAtIndex(i);
                }
                lineCount_ += static_cast<int>(tags->count());
            }
            if (!showArray_) showArray_ = engine::Array::create();
            showArray_->addObject(block);
            block->setVisible(false);
        } else if (dynamic_cast<WKAnimationText*>(child)) {
            child->setVisible(false);
        }
    }

    const int h = static_cast<int>(getContentSize().height);
    const int n = lineCount_;
    // Centres the column using whole-number division. With a height of 400, four lines start at
    // 200 + 2 * 25 = 250 and go on at 225, 200 and 175; three lines start at 200 + 25 + 12 = 237
    // and go on at 212 and 187.
    firstLineY_ = n % 2 == 0 ? h / 2 + (n / 2) * kLineSpacing : h / 2 + ((n - 1) / 2) * kLineSpacing + 12;

    // The panel is put on screen before the first block starts, since a block without frames ends
    // at once and may lead straight to close().
    WKPanel::show(nullptr);
    if (!playOneAnimation()) close();
}

bool WKAnimationInfoPanel::playOneAnimation()
{
    if (!showArray_ || showArray_->count() == 0) return false;
    WKAnimationBlock* next = nullptr;
    int lowest = kNoTag;
    for (engine::Object* entry : *showArray_) {
        auto* block = dynamic_cast<WKAnimationBlock*>(entry);
        // Strictly lower, so among blocks with equal tags the one queued first wins.
        if (block && block->getTag() < lowest) {
            lowest = block->getTag();
            next = block;
        }
    }
    if (!next) return false;
    // Holds the block for the rest of the method, as the next line drops the queue's reference to
    // it.
    engine::Ref<WKAnimationBlock> block(next);
    // The block leaves the queue before it plays. playAnimation() can end at once and come back
    // through playNextAnimation(), which must not find the same block again.
    showArray_->removeObject(next);
    block->setVisible(true);
    WKInfoPanelPage* page = getContentView();
    if (engine::Array* tags = block->getTextTagArray(); tags && page) {
        for (engine::Object* entry : *tags) {
            auto* line = dynamic_cast<WKAnimationText*>(page->getChildByTag(tagOf(entry)));
            if (!line) continue;
            // linesShown_ is never reset between blocks, so each block continues the column below
            // the previous one. With a first line at 237, the third line revealed sits at 237 - 2
            // * 25 = 187. The x from the layout is kept.
            line->setPosition(engine::Point(line->getPosition().x,
                                            static_cast<float>(firstLineY_ - linesShown_ * kLineSpacing)));
            line->setVisible(true);
            ++linesShown_;
        }
    }
    block->playAnimation(this);
    return true;
}

void WKAnimationInfoPanel::playNextAnimation()
{
    if (!playOneAnimation()) close();
}
