// The adviser's speech bubble: a framed box with the speaker's portrait and name plate and the
// advice typed out character by character; a waiting bubble shows a bobbing continue arrow once
// its text is complete. A tap first completes the typing, the next reports the bubble to the
// tutorial.
#pragma once

#include "engine/base/Ref.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/scene/LayerColor.h"

#include <string>

namespace engine {
class Array;
class LabelTTF;
class Sprite;
class String;
}  // namespace engine

class WKGuideView : public engine::LayerColor {
public:
    // Tag of the continue arrow.
    static constexpr int kArrowTag = 1;
    // Seconds between two typed characters.
    static constexpr float kTypingInterval = 0.05f;

    // `right` 1 puts the portrait on the right; `waits` 1 adds the continue arrow; `style` 0 the
    // adviser bubble, 1 the gold one (no portrait, no name plate).
    static WKGuideView* create(int right, int waits, int style);
    // "$wu" becomes the leading general's name, "$me" the player's, "$nation" the ruler of the
    // player's nation ("曹操" for 1, "孙权" for 3, "刘备" otherwise).
    static std::string parseWord(const std::string& text);

    WKGuideView();
    ~WKGuideView() override;
    const char* getClassName() const override;
    bool init(int right, int waits, int style);

    virtual engine::LabelTTF* getWord() const;
    virtual void setWord(engine::LabelTTF* word);
    virtual engine::Sprite* getAvator() const;
    virtual void setAvator(engine::Sprite* avator);
    virtual engine::LabelTTF* getAvatorName() const;
    virtual void setAvatorName(engine::LabelTTF* name);
    virtual int getWordIndex() const { return wordIndex_; }
    virtual void setWordIndex(int index) { wordIndex_ = index; }
    virtual int getRight() const { return right_; }
    virtual void setRight(int right) { right_ = right; }
    virtual int getStyle() const { return style_; }
    virtual void setStyle(int style) { style_ = style; }
    virtual engine::String* getStr() const;
    virtual void setStr(engine::String* text);
    void setStr(const std::string& text);
    // The extra copies of the text layered over it (at most two).
    virtual engine::Array* getArray() const;
    virtual void setArray(engine::Array* labels);

    // Starts typing: one character every `kTypingInterval` seconds.
    void animateWord();
    void animateWordUpdate(float dt);
    // One text label with the dimensions, place and look of this bubble's style and side.
    engine::LabelTTF* createWordLabel();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void addCopy(const std::string& text);

    engine::Ref<engine::LabelTTF> word_;
    engine::Ref<engine::Sprite> avator_;
    engine::Ref<engine::LabelTTF> avatorName_;
    int wordIndex_ = 0;
    int right_ = 0;
    int style_ = 0;
    engine::Ref<engine::String> str_;
    engine::Ref<engine::Array> array_;
};
