/*
 * Shows one chat log entry as coloured rich text, with a date label at the right and a line
 * picture along the bottom. init() builds these three nodes and adds them to the cell, so it must
 * succeed before the cell is filled. setChatContent() then sizes the text label and gives it
 * markup that convertToRichLabelFormat() joins from matching colours and pieces. The accessors
 * only read or replace members and leave the node tree alone.
 */
#include "social/WKChatLogCell.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Sprite.h"
#include "widgets/richText.h"


WKChatLogCell* WKChatLogCell::create()
{
    return engine::createAutoreleased<WKChatLogCell>();
}

WKChatLogCell::WKChatLogCell() = default;

// Labels in the array may sit under some parent, so each entry that is a node is detached. The
// array is null when the base init failed, hence the early return.
WKChatLogCell::~WKChatLogCell()
{
    if (!labels_) return;
    for (engine::Object* object : *labels_) {
        if (auto* label = dynamic_cast<engine::Node*>(object)) label->removeFromParent();
    }
}

bool WKChatLogCell::init()
{
    if (!engine::TableViewCell::init()) return false;
    // The width is read once, so the date label keeps this position if the cell is resized later.
    const engine::Size size = getContentSize();
    label_ = engine::RichLabel::create("", "Helvetica", 17);
    label_->setAnchorPoint(engine::Point(0, 0));
    label_->setPosition(10, 10);
    label_->setHorizontalAlignment(engine::TextAlignment::Left);
    label_->setVerticalAlignment(engine::VerticalTextAlignment::Top);
    baseColor_ = engine::Color3B(255, 255, 255);
    labels_ = engine::Array::create();
    dateLabel_ = engine::LabelTTF::create("", "Helvetica", 16);
    dateLabel_->setAnchorPoint(engine::Point(1, 0));
    // With the anchor at its bottom right corner, the label ends 10 units inside the edge: a cell
    // 400 wide puts it at x 390.
    dateLabel_->setPosition(size.width - 10, 10);
    dateLabel_->setHorizontalAlignment(engine::TextAlignment::Right);
    dateLabel_->setVerticalAlignment(engine::VerticalTextAlignment::Bottom);
    line_ = engine::Sprite::create("liaotian/liaotian_pic_fengexian.png");
    // If the picture cannot be loaded, an empty sprite takes its place, so the calls below still
    // have a node to work on.
    if (!line_) line_ = engine::Sprite::create();
    line_->setAnchorPoint(engine::Point(0, 0));
    line_->setPosition(0, 0);
    addChild(label_);
    addChild(dateLabel_);
    addChild(line_);
    return true;
}

const char* WKChatLogCell::getClassName() const
{
    return "WKChatLogCell";
}

engine::Array* WKChatLogCell::getLabels() const
{
    return labels_;
}

void WKChatLogCell::setLabels(engine::Array* labels)
{
    labels_ = labels;
}

engine::LabelTTF* WKChatLogCell::getDateLabel() const
{
    return dateLabel_;
}

// Replaces the member only: the label added in init() stays a child of the cell, and the new one
// is not added.
void WKChatLogCell::setDateLabel(engine::LabelTTF* label)
{
    dateLabel_ = label;
}

engine::Sprite* WKChatLogCell::getLine() const
{
    return line_;
}

void WKChatLogCell::setLine(engine::Sprite* line)
{
    line_ = line;
}

engine::RichLabel* WKChatLogCell::getLabel() const
{
    return label_;
}

void WKChatLogCell::setLabel(engine::RichLabel* label)
{
    label_ = label;
}

engine::Dictionary* WKChatLogCell::getItem() const
{
    return item_;
}

void WKChatLogCell::setItem(engine::Dictionary* item)
{
    item_ = item;
}

// The unnamed string is not used; the shown text comes from the pieces alone. Before init() there
// is no label and the call does nothing.
void WKChatLogCell::setChatContent(const engine::Size& size, const std::string&,
                                   const std::vector<engine::Color3B>& colours, const std::vector<std::string>& pieces)
{
    if (!label_) return;
    // Leaves 10 units on each side, matching the label's position at (10, 10): a size of 300 x 80
    // gives a text area of 280 x 60.
    label_->setDimensions(engine::Size(size.width - 20, size.height - 20));
    label_->setString(convertToRichLabelFormat(colours, pieces));
}

std::string WKChatLogCell::convertToRichLabelFormat(const std::vector<engine::Color3B>& colours,
                                                    const std::vector<std::string>& pieces)
{
    std::string markup;
    // The shorter list sets the count, so neither is read past its end. Three colours with two
    // pieces give two runs, and an empty list gives empty markup.
    const size_t runs = colours.size() < pieces.size() ? colours.size() : pieces.size();
    // The backslash is escaped too: a piece ending in one must not escape its run's closing tag.
    for (size_t i = 0; i < runs; ++i) markup += richTextRun(colours[i], pieces[i]);
    return markup;
}
