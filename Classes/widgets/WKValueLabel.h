// The label through which pages show server and player values: a data key's value (from the
// data, else the player record) rewritten by its data scheme and replacement tables and filled
// into its format; with large-number abbreviation, a range bar and a tap handler.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "framework/WKControlConfig.h"
#include "framework/WKLabel.h"

#include <string>

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class Object;
class String;
}  // namespace engine

class WKValueLabel : public WKLabel, public WKControlConfig {
public:
    // The range bar's tag (z -1) and the tap button's tag.
    static constexpr int kRangeBarTag = 100;
    static constexpr int kTapButtonTag = 101;

    // Text " " in "Helvetica" 20 (the layout form). Each create returns an autoreleased label, or
    // null when the text label does not initialise.
    static WKValueLabel* create();
    static WKValueLabel* create(const std::string& text, const std::string& fontName, float fontSize);
    static WKValueLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                                const engine::Size& dimensions, engine::TextAlignment hAlignment);
    static WKValueLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                                const engine::Size& dimensions, engine::TextAlignment hAlignment,
                                engine::VerticalTextAlignment vAlignment);

    WKValueLabel();
    ~WKValueLabel() override;
    const char* getClassName() const override;

    // Store the key (or keys) in the binding part, then show " " until the next reload.
    void setKey(const std::string& key) override;
    void setKeys(engine::Array* keys) override;

    // The template whose "&" places receive values (owned); null shows raw values.
    virtual engine::String* getFormat() const;
    virtual void setFormat(engine::String* format);
    // Replace-format rules: rule key path -> (data value -> whole format text) (owned).
    virtual engine::Dictionary* getReplaceFormat() const;
    virtual void setReplaceFormat(engine::Dictionary* rules);
    // Replacement tables: key path -> (shown text -> replacement text) (owned).
    virtual engine::Dictionary* getReplaces() const;
    virtual void setReplaces(engine::Dictionary* tables);
    // Non-zero keeps zero fractions ("12.0") as they came.
    virtual int getHaveDot() const { return haveDot_; }
    virtual void setHaveDot(int haveDot) { haveDot_ = haveDot; }
    // A single-key value passes through the player record's general-name hook.
    virtual bool getIsGeneral() const { return isGeneral_; }
    virtual void setIsGeneral(bool isGeneral) { isGeneral_ = isGeneral; }
    // 1 shows numbers above 9999 in whole ten-thousands with "万"; other values do nothing.
    virtual int getLimit() const { return limit_; }
    virtual void setLimit(int limit) { limit_ = limit; }
    // From 1 on, the maximum of the range bar.
    virtual int getRange() const { return range_; }
    virtual void setRange(int range) { range_ = range; }
    // The tap handler and its target; the target is not retained, and one that has gone is
    // never called.
    virtual engine::ControlSelector getHander() const { return hander_; }
    virtual void setHander(engine::ControlSelector hander) { hander_ = hander; }
    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);

    // The value pipeline: conditions, lookup (data, then the player record), data scheme,
    // replace-format rule, replacement table, format and dot rule. A hidden label keeps what it
    // shows; a null dictionary shows " ", and so does a text holding "null".
    void reloadData(engine::Dictionary* data) override;
    // Successive "&" places filled with the array's strings, in order.
    void reloadData(engine::Array* values) override;
    // The format's first "&" filled with the text ("%f" of a float, "%d" of an integer); a null
    // text, or a label without a format, changes nothing (so a control that hands its label a
    // number only to refit itself keeps the text). No data scheme, table or dot rule applies.
    void reloadData(const char* text) override;
    void reloadData(float value) override;
    void reloadData(int value) override;
    using WKControlConfig::reloadData;

    // The data scheme step; may tint the label. Returns the text to fill in.
    virtual std::string ajustLabelWithScheme(const std::string& key, engine::Dictionary* data,
                                             const std::string& value);
    // The first replace-format rule: when its table lists the data's value at the rule's key
    // path, that entry becomes the format; otherwise the format stays.
    virtual void dealReplaceFormat(engine::Dictionary* data);
    // An invisible button over the label calls the handler on the target with the button as
    // sender and the touch-up-inside event. Nothing with a null target or handler.
    virtual void setTouchHandle(engine::Object* target, engine::ControlSelector handler);

    // Every text reaches the screen here: the ten-thousand abbreviation, then a text that does
    // not render is halved (between UTF-8 characters) until it renders or is empty; then the
    // range bar follows a value of 1 or more.
    void setString(const std::string& text) override;
    // The tap button follows the label's size.
    void setContentSize(const engine::Size& size) override;

private:
    void show(const std::string& text);
    void showFilledFormat(const std::string& text);
    void updateRangeBar(int value);
    // The value at the key path in the data, else the player record's; "" when neither has one.
    std::string lookUp(engine::Dictionary* data, const std::string& key) const;
    // The text mapped through the replacement table under the key, when there is one.
    std::string replaced(const std::string& key, const std::string& text) const;
    void tapped(engine::Object* sender, unsigned controlEvent);

    engine::Ref<engine::String> format_;
    engine::Ref<engine::Dictionary> replaceFormat_;
    engine::Ref<engine::Dictionary> replaces_;
    int haveDot_ = 0;
    bool isGeneral_ = false;
    int limit_ = 0;
    int range_ = 0;
    engine::ControlSelector hander_ = nullptr;
    engine::WeakRef<engine::Object> target_;
};
