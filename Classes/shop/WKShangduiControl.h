// The trade page's board of twelve merchant cards: it flips each card to the merchant's presence
// in the page data, marks the traded ones, fills the page's two combos and recent trades, and
// reports a tapped card's record as its value.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Array;
class Dictionary;
class Node;
class Object;
}  // namespace engine

class WKDetailPanel;

class WKShangduiControl : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static constexpr int kCardTagBase = 100;
    // Nodes of the board's parent.
    static constexpr int kFirstComboTag = 800;
    static constexpr int kSecondComboTag = 900;
    static constexpr int kComboControls = 4;
    static constexpr int kRecentPictureTag = 1000;
    static constexpr int kRecentNameTag = 2000;
    static constexpr int kRecentShown = 5;

    // Null when initialisation fails.
    static WKShangduiControl* create();

    // Waiting for data until the end of its first reload.
    WKShangduiControl();
    ~WKShangduiControl() override;
    const char* getClassName() const override;

    // The twelve cards (tags 101 to 112) in two rows of six.
    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    virtual WKDetailPanel* getInfoPanel() const;
    virtual void setInfoPanel(WKDetailPanel* panel);
    // The cards that flipped in the last reload that held the board's list.
    virtual engine::Array* getCanFlipItems() const;
    virtual void setCanFlipItems(engine::Array* cards);
    using WKControlConfig::reloadData;
    // The page data; always ends the waiting state.
    void reloadData(engine::Dictionary* data) override;
    // The merchant records of a reply (or of "tongshang.xml") onto the cards.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The front of the first card that flipped; held back (null) while waiting for data.
    engine::Node* getChildByIndex(int index) override;

    // A card reports itself: its record becomes the board's value, then value-changed.
    void buttonTapped(engine::Object* sender);
    void detailDidFinishSomeAction(engine::Dictionary* data);

private:
    void fillCombo(engine::Object* entry, int firstTag);
    void fillRecent(engine::Dictionary* data);

    engine::Ref<WKDetailPanel> infoPanel_;
    engine::Ref<engine::Array> canFlipItems_;
};
