// One offered city skin on the skin page: its picture as a button, the in-use frame, the VIP
// badge it needs, the player's waving banner while it may be chosen, and for two skins a name
// plate. Choosing it asks first, then sends the change and re-marks the page with the reply.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKButton;
class WKChangeCityskinPage;
class WKLabel;

class WKChangeCityskinCell : public WKView {
public:
    // The highest skin id; ids outside 0 to this need VIP 0.
    static constexpr int kLastSkinId = 10;
    static constexpr const char* kChangeSkinTag = "changeCitySkin";

    // A cell without a skin (skin 0's pictures, VIP 0); null when it does not initialise.
    static WKChangeCityskinCell* create();
    // A cell offering `skinId`; null when it does not initialise.
    static WKChangeCityskinCell* create(int skinId);
    // The VIP level a skin needs; 0 for an id outside 0 to `kLastSkinId`.
    static int vipNeededFor(int skinId);

    WKChangeCityskinCell();
    ~WKChangeCityskinCell() override;
    const char* getClassName() const override;

    virtual int getSkinId() const { return skinId_; }
    virtual void setSkinId(int skinId) { skinId_ = skinId; }
    virtual int getVipId() const { return vipId_; }
    virtual void setVipId(int vipId) { vipId_ = vipId; }
    // The page that owns the cell; not retained, null once it is gone.
    virtual WKChangeCityskinPage* getDelegateView() const;
    virtual void setDelegateView(WKChangeCityskinPage* page);
    virtual engine::Sprite* getSelectedImg() const;
    virtual void setSelectedImg(engine::Sprite* sprite);
    virtual WKButton* getSkinButton() const;
    virtual void setSkinButton(WKButton* button);
    virtual engine::Sprite* getFlagImage() const;
    virtual void setFlagImage(engine::Sprite* sprite);
    virtual WKLabel* getFlagLabel() const;
    virtual void setFlagLabel(WKLabel* label);
    virtual engine::Sprite* getVipPic() const;
    virtual void setVipPic(engine::Sprite* sprite);
    virtual engine::Sprite* getnamePic() const;
    virtual void setnamePic(engine::Sprite* sprite);
    // The name plate's picture name ("" for skins without a plate).
    virtual const std::string& getNamePicStr() const { return namePicStr_; }
    virtual void setNamePicStr(const std::string& name) { namePicStr_ = name; }
    virtual engine::Sprite* getVipBg() const;
    virtual void setVipBg(engine::Sprite* sprite);
    // A special badge frame's picture name ("" for the default frame).
    virtual const std::string& getVipBgStr() const { return vipBgStr_; }
    virtual void setVipBgStr(const std::string& name) { vipBgStr_ = name; }

    // A 150 x 150 view that passes touches on, with its parts built in their order of adding.
    bool init() override;
    using WKView::init;

    // The in-use frame, and the name plate's selected or plain picture.
    void setSelected(bool flag);
    // Whether the skin may be chosen: the button's enabled state and the banner together.
    void setEnabledTapped(bool flag);

    // A tap on the skin: nothing for the skin in use, else a confirmation whose accept sends it.
    void buttonAction(engine::Object* sender, unsigned controlEvents);
    // mainCity!changeCitySkin with "citySkin" = the cell's skin, tag "changeCitySkin".
    void sendChangekinCommand();
    // An error goes to a one-button alert; the change's reply becomes the player's skin, and the
    // page and the city scene show it.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    void confirmAccepted(engine::Object* sender, unsigned controlEvents);
    // The button backgrounds of a skin's pictures.
    void showSkinButtonPictures(int skinId);
    // The skin's own button backgrounds, VIP badge, name plate and badge frame.
    void showSkin();

    int skinId_ = 0;
    int vipId_ = 0;
    engine::WeakRef<WKChangeCityskinPage> delegateView_;
    engine::Ref<engine::Sprite> selectedImg_;
    engine::Ref<WKButton> skinButton_;
    engine::Ref<engine::Sprite> flagImage_;
    engine::Ref<WKLabel> flagLabel_;
    engine::Ref<engine::Sprite> vipPic_;
    engine::Ref<engine::Sprite> namePic_;
    std::string namePicStr_;
    engine::Ref<engine::Sprite> vipBg_;
    std::string vipBgStr_;
};
