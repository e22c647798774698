// The armoury ("ui/junxieku"): the player's troop equipment in seven slots, one per type, each a
// slot view over a slot sprite of the layout; and the tile that draws one piece of troop
// equipment (type frame, picture, star bar, lock and badges) with a tap button over it.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"
#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKJunxiekuPage : public WKPanelPage {
public:
    static constexpr int kTypes = 7;
    static constexpr int kHelpTag = 10;
    static constexpr int kSlotSpriteTag = 100;
    static constexpr int kSlotViewTag = 200;
    static constexpr int kSlotButtonTag = 99;
    static constexpr const char* kSlotLayout = "ui/junxieku_item";

    static WKJunxiekuPage* create();
    const char* getClassName() const override;

    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // "help": the help button; otherwise the tap button of the slot view of type index.
    engine::Node* controlByName(const std::string& name, int index) override;
    virtual bool getHalfGold() const { return halfGold_; }
    virtual void setHalfGold(bool flag) { halfGold_ = flag; }
    virtual engine::Dictionary* getSelectItemDict() const;
    virtual void setSelectItemDict(engine::Dictionary* row);

    // The seven slots from the page data's "equip" (rows after the seventh are left out).
    void reloadUI(engine::Dictionary* data);
    void reloadOne(engine::Dictionary* row);
    // Deselects every tile at the slot tags, then selects `tile`.
    void itemTapped(engine::Control* tile);
    void tanchuangClose();
    // Answers a tutorial look-up made before the data came.
    void setWaitingForData(bool waiting);

private:
    bool halfGold_ = false;
    engine::Ref<engine::Dictionary> selectItemDict_;
    int pendingSlot_ = -1;
};

class WKJunxieItem : public WKControl, public WKControlConfig {
public:
    static constexpr int kButtonTag = 99;

    static WKJunxieItem* create();
    const char* getClassName() const override;

    // Shows or hides the selection picture; the control's own state is left as it is.
    void setSelected(bool selected) override;
    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    virtual engine::Sprite* getSelectPic() const;
    virtual void setSelectPic(engine::Sprite* sprite);
    // Draws the row, first removing what an earlier call drew; a row with "state" 0 or none
    // shows nothing.
    void reloadData(engine::Dictionary* row) override;
    using WKControlConfig::reloadData;
    void btnTapped(engine::Object* sender, unsigned controlEvents);

private:
    engine::Ref<engine::Sprite> selectPic_;
    engine::Ref<engine::Node> drawn_;
};
