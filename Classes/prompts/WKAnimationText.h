// One text line of an animated popup: a value label whose inserted values can each have a
// colour of their own.
#pragma once

#include "widgets/WKValueLabel.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class WKAnimationText : public WKValueLabel {
public:
    // The tag of the pieces a coloured line is made of.
    static constexpr int kPieceTag = 0x7e57;

    // An empty line; null when the label does not initialise.
    static WKAnimationText* create();

    WKAnimationText();
    ~WKAnimationText() override;
    const char* getClassName() const override;

    // One group of three numbers (red, green, blue) per inserted value.
    virtual engine::Array* getKeyColorArray() const;
    virtual void setKeyColorArray(engine::Array* groups);

    // Without colour groups, a value label's reload. With them, the line is rebuilt as pieces
    // of the format and values, left to right, each value in its group's colour; the pieces of
    // an earlier reload go first.
    void reloadData(engine::Dictionary* data) override;
    using WKValueLabel::reloadData;

private:
    engine::Ref<engine::Array> keyColorArray_;
};
