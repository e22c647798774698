// One button of the activity centre list: its type's picture, and the tap that opens the
// type's event (through its opening command and the panel of the reply, or at once).
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKButton.h"

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

class WKInfoPanel;
class WKLabel;

class WKActivityCell : public WKButton, public ClientProtocol {
public:
    // The picture of a new cell, that of type 1.
    static constexpr const char* kDefaultPicture = "ui/ccbResources/linshihuodong/bafanggongbao.png";
    // The recharge button of the offers' layouts.
    static constexpr int kOfferRechargeTag = 1;

    // A cell of type 0; null when it does not initialise.
    static WKActivityCell* create();
    static WKActivityCell* create(int type);

    WKActivityCell();
    ~WKActivityCell() override;
    const char* getClassName() const override;
    // 150 x 500, see-through, anchor (0, 0), the default picture at the bottom centre.
    bool init() override;

    // The list that made the cell; not retained (the list holds its cells), null once gone.
    virtual WKInfoPanel* getDelegatePanel() const;
    virtual void setDelegatePanel(WKInfoPanel* panel);
    virtual int getActivityType() const { return activityType_; }
    virtual void setActivityType(int type) { activityType_ = type; }
    virtual engine::Sprite* getIconPic() const;
    virtual void setIconPic(engine::Sprite* picture);
    // Carried for the layouts; the list leaves them empty.
    virtual engine::Sprite* getNamePic() const;
    virtual void setNamePic(engine::Sprite* picture);
    virtual WKLabel* getRemindLabel() const;
    virtual void setRemindLabel(WKLabel* label);
    // Opens the panel of the reply; an error text in a one-button alert. The tag may be null.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;

    // The icon shows the type's picture; a type without one keeps the picture shown.
    void updateInfo();
    // The touch-up-inside action: the type's command, or its panel at once.
    void touchAction(engine::Object* sender, unsigned controlEvents);
    // The recharge button of an offer panel: the recharge page's platform purchase.
    void rechargeAction(engine::Object* sender, unsigned controlEvents);

private:
    void openOffer(const char* layout);
    void openRushLevel();

    engine::WeakRef<WKInfoPanel> delegatePanel_;
    int activityType_ = 0;
    engine::Ref<engine::Sprite> iconPic_;
    engine::Ref<engine::Sprite> namePic_;
    engine::Ref<WKLabel> remindLabel_;
};
