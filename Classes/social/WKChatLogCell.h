// One row of the chat list: the row's text as coloured runs in a rich-text label, its time of
// day at the lower right and a separator line, 90 pixels high.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/TableViewCell.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class LabelTTF;
class RichLabel;
class Sprite;
}  // namespace engine

class WKChatLogCell : public engine::TableViewCell {
public:
    static WKChatLogCell* create();

    WKChatLogCell();
    // Takes every label of `Labels` from its parent.
    ~WKChatLogCell() override;
    // Lays the cell out from its content size now: text at (10, 10), the date at the right.
    bool init() override;
    const char* getClassName() const override;

    // Labels the cell takes from their parents when it goes (owned); no code adds any.
    virtual engine::Array* getLabels() const;
    virtual void setLabels(engine::Array* labels);
    virtual engine::LabelTTF* getDateLabel() const;
    virtual void setDateLabel(engine::LabelTTF* label);
    virtual engine::Sprite* getLine() const;
    virtual void setLine(engine::Sprite* line);
    // The colour of the text outside font tags.
    virtual const engine::Color3B& getBaseColor() const { return baseColor_; }
    virtual void setBaseColor(const engine::Color3B& colour) { baseColor_ = colour; }
    virtual engine::RichLabel* getLabel() const;
    virtual void setLabel(engine::RichLabel* label);
    virtual engine::Dictionary* getItem() const;
    virtual void setItem(engine::Dictionary* item);

    // The label takes (size - 20 each way) and the markup of the runs; `text` is not read.
    void setChatContent(const engine::Size& size, const std::string& text, const std::vector<engine::Color3B>& colours,
                        const std::vector<std::string>& pieces);
    // "[color=ffRRGGBB]" + piece + "[/color]" for each run, cut to the shorter list; "\", "[" and
    // "]" of a piece escaped, so the label shows exactly the pieces.
    static std::string convertToRichLabelFormat(const std::vector<engine::Color3B>& colours,
                                                const std::vector<std::string>& pieces);

private:
    engine::Ref<engine::Array> labels_;
    engine::Ref<engine::LabelTTF> dateLabel_;
    engine::Ref<engine::Sprite> line_;
    engine::Color3B baseColor_;
    engine::Ref<engine::RichLabel> label_;
    engine::Ref<engine::Dictionary> item_;
};
