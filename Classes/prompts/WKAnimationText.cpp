// Animated text lines: the coloured pieces of format and values.
#include "prompts/WKAnimationText.h"

#include "core/keyPaths.h"
#include "core/textHelpers.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Cuts the format at each '&' and drops the sign. The result has one piece more than there are
// signs: "a&b&" gives "a", "b" and an empty piece, and an empty format gives one empty piece.
std::vector<std::string> piecesOf(const std::string& format)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t end = format.find('&', start);
        pieces.push_back(format.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

// Keeps the low eight bits of the number, so 300 becomes 44; an entry that is no string counts as
// 0. The caller checks that the group has an entry at this index.
int colourPart(engine::Array* group, unsigned i)
{
    auto* text = dynamic_cast<engine::String*>(group->objectAtIndex(i));
    return text ? static_cast<int>(std::strtol(text->getCString(), nullptr, 10)) & 0xff : 0;
}

}  // namespace

WKAnimationText* WKAnimationText::create()
{
    auto* line = new WKAnimationText();
    if (!line->initWithString("", "Helvetica", 20)) {
        line->release();
        return nullptr;
    }
    line->autorelease();
    return line;
}

WKAnimationText::WKAnimationText() = default;

WKAnimationText::~WKAnimationText()
{
    keyColorArray_.reset();
}

const char* WKAnimationText::getClassName() const
{
    return "WKAnimationText";
}

engine::Array* WKAnimationText::getKeyColorArray() const { return keyColorArray_; }
void WKAnimationText::setKeyColorArray(engine::Array* groups) { keyColorArray_ = groups; }

void WKAnimationText::reloadData(engine::Dictionary* data)
{
    if (!keyColorArray_) {
        WKValueLabel::reloadData(data);
        return;
    }
    // Calls the config part directly instead of the value label's reload, because the text is
    // built from pieces below. The line may be hidden afterwards, and then the rebuild is skipped
    // and the earlier pieces stay.
    WKControlConfig::reloadData(data);
    if (!isVisible()) return;

    // A reload builds the line anew, so the pieces of the last one go first.
    std::vector<engine::Node*> old;
    // The pieces are collected first, since removing a child while walking getChildren() would
    // change the list under the loop.
    for (engine::Node* child : getChildren()) {
        if (child->getTag() == kPieceTag) old.push_back(child);
    }
    for (engine::Node* piece : old) piece->removeFromParentAndCleanup(true);

    // The label's own text becomes a blank, as the visible text is made of child labels. Its
    // colour is read before the change and set again after it, and also serves as the colour of
    // the format pieces.
    const engine::Color3B own = getColor();
    setString(" ");
    setColor(own);

    // An empty group is filled with the line's own colour. This changes the stored group, so later
    // reloads find it filled and keep that colour.
    for (engine::Object* entry : *keyColorArray_) {
        auto* group = dynamic_cast<engine::Array*>(entry);
        if (!group || group->count() > 0) continue;
        for (int part : {own.r, own.g, own.b}) group->addObject(engine::String::createWithFormat("%d", part));
    }

    std::vector<engine::Ref<engine::String>> values;
    // A single key takes precedence over the key list. A path that yields no value adds no entry,
    // so the values after it move up one place.
    if (!getKey().empty()) {
        if (engine::String* value = valueForKeyPath(data, getKey())) values.emplace_back(value);
    } else if (engine::Array* keys = getKeys()) {
        for (engine::Object* key : *keys) {
            auto* path = dynamic_cast<engine::String*>(key);
            engine::String* value = path ? valueForKeyPath(data, path->getString()) : nullptr;
            if (value) values.emplace_back(value);
        }
    }

    // Must come before getFormat(), so that the pieces are cut from the format as this call leaves
    // it.
    dealReplaceFormat(data);
    engine::String* format = getFormat();
    if (!format) return;

    float x = 0;
    // Adds one label at the current x and moves x on by its width. The anchor at the lower left
    // makes x the left edge, and the tag lets the next reload find and remove the piece.
    auto addPiece = [&](const std::string& text, const engine::Color3B* colour) {
        engine::LabelTTF* piece = engine::LabelTTF::create(text, getFontName(), getFontSize());
        if (!piece) return;
        piece->setHorizontalAlignment(getHorizontalAlignment());
        piece->setVerticalAlignment(getVerticalAlignment());
        if (colour) piece->setColor(*colour);
        piece->setAnchorPoint(engine::Point(0, 0));
        piece->setPosition(engine::Point(x, 0));
        addChild(piece, 0, kPieceTag);
        x += piece->getContentSize().width;
    };
    const std::vector<std::string> pieces = piecesOf(format->getString());
    // Pieces and values alternate: "Got & of &" with 3 and 10 gives "Got ", "3", " of ", "10" and
    // an empty piece. A missing or empty value leaves nothing at its place. One value more than
    // there are '&' signs still follows the last piece; any beyond that are not drawn.
    for (size_t j = 0; j < pieces.size(); ++j) {
        addPiece(pieces[j], &own);
        if (j >= values.size() || values[j]->getString().empty()) continue;
        // Value j takes group j. A group with fewer than three numbers gives the default label
        // colour, and a value beyond the last group takes the line's own colour.
        if (j < keyColorArray_->count()) {
            auto* group = dynamic_cast<engine::Array*>(keyColorArray_->objectAtIndex(static_cast<unsigned>(j)));
            if (group && group->count() >= 3) {
                const engine::Color3B colour(colourPart(group, 0), colourPart(group, 1), colourPart(group, 2));
                addPiece(values[j]->getString(), &colour);
            } else {
                addPiece(values[j]->getString(), nullptr);  // the default colour of a new label
            }
        } else {
            addPiece(values[j]->getString(), &own);
        }
    }
}
