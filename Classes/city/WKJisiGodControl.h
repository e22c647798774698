// One god of the sacrifice page: its altar and picture (or the locked picture below its unlock
// level), the price of the next sacrifice, and a tap that sacrifices, asking first when it
// costs gold. It sends its own command and announces the gains of the reply.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
class String;
}  // namespace engine

class WKButton;

class WKJisiGodControl : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static constexpr int kSelectionAltarTag = 100;
    static constexpr int kGodPictureTag = 101;
    static constexpr int kSpendConfirmId = 200;
    static constexpr const char* kSacrificeTag = "dofete";

    // Null when the control does not initialise.
    static WKJisiGodControl* create();
    // The reward a god grants ("银币" for 1 … "宝石" for 5), "" for any other number.
    static const char* awardTypeOf(int index);

    WKJisiGodControl();
    ~WKJisiGodControl() override;
    const char* getClassName() const override;

    // A 172 x 262 control: altar, hidden selection altar, the tap button and the price label.
    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    // Kept for layouts and screens that set them; the control itself does not use them.
    virtual engine::Sprite* getGodPic() const;
    virtual void setGodPic(engine::Sprite* sprite);
    // The god's number, 1 to 5.
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual engine::String* getAwardType() const;
    virtual void setAwardType(engine::String* type);
    virtual engine::LabelTTF* getGodText() const;
    virtual void setGodText(engine::LabelTTF* label);
    // The price label.
    virtual engine::LabelTTF* getDownText() const;
    virtual void setDownText(engine::LabelTTF* label);
    virtual WKButton* getGodBtn() const;
    virtual void setGodBtn(WKButton* button);
    bool isLocked() const { return locked_; }

    // The god's row of "fetelist.fete" becomes the data value; then the locked or unlocked look
    // and the price. A page without the god's row changes nothing.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    // The first "fetelist.fete" row whose "id" is the god's number, made the data value; null
    // (the data value kept) when there is none.
    engine::Dictionary* getLvDict(engine::Dictionary* data);

    // The click sound; a gold price asks first while spending of that kind is confirmed (not
    // while a free sacrifice is left).
    void btnTapped(engine::Object* sender, unsigned controlEvents);
    // Sends fete!dofete for the god and blinks.
    void alertAccept(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The selection altar fades in and out `times` times; nothing while locked.
    void blink(int times);

    // An error goes to a one-button alert; the gains of "dofete" become one floating message and
    // the page loads its data again.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    void showPrice(engine::Dictionary* row);

    engine::Ref<engine::Sprite> godPic_;
    int index_ = 0;
    engine::Ref<engine::String> awardType_;
    engine::Ref<engine::LabelTTF> godText_;
    engine::Ref<engine::LabelTTF> downText_;
    engine::Ref<WKButton> godBtn_;
    bool locked_ = true;
};
