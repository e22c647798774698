// The marker of one silver-mine plot on the mine map: who holds it (nothing for the local power,
// a flag, the player's own waving flag and arrow, the name and "(产量加倍)" while the harvest is
// rushed), its crop badge, and the tap that asks for the mine's details and opens its panel.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKButton.h"

#include "engine/base/Ref.h"

namespace engine {
class Animation;
class Dictionary;
class Sprite;
class String;
}  // namespace engine

class WKLabel;

class WKMine : public WKButton, public ClientProtocol {
public:
    // Null when the button does not initialise.
    static WKMine* create();
    WKMine();
    // Cancels the details request still under way.
    ~WKMine() override;
    const char* getClassName() const override;
    bool init() override;

    virtual engine::Sprite* getCropImg() const;
    virtual void setCropImg(engine::Sprite* sprite);
    virtual WKLabel* getCropLabel() const;
    virtual void setCropLabel(WKLabel* label);
    virtual WKLabel* getNameLabel() const;
    virtual void setNameLabel(WKLabel* label);
    virtual WKLabel* getNameLabel1() const;
    virtual void setNameLabel1(WKLabel* label);
    virtual WKLabel* getModeLabel() const;
    virtual void setModeLabel(WKLabel* label);
    virtual WKLabel* getModeLabel1() const;
    virtual void setModeLabel1(WKLabel* label);
    virtual engine::Sprite* getFlagImage() const;
    virtual void setFlagImage(engine::Sprite* sprite);
    virtual WKLabel* getFlagLabel() const;
    virtual void setFlagLabel(WKLabel* label);
    virtual engine::Sprite* getArrowImage() const;
    virtual void setArrowImage(engine::Sprite* sprite);
    virtual engine::Animation* getFlagAnimate() const;
    virtual void setFlagAnimate(engine::Animation* animation);
    virtual engine::Animation* getArrowAnimate() const;
    virtual void setArrowAnimate(engine::Animation* animation);
    virtual engine::String* getBgImgPic() const;
    virtual void setBgImgPic(engine::String* picture);
    // The plot's record from the last reply, the reply's own dictionary; null before the first.
    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* record);

    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Takes the record and sets the whole display from it.
    void updateInfo(engine::Dictionary* record);
    // Back to the state before any record: nothing shown, taps ignored.
    void clearInfo();
    // Asks for the mine's details; a marker without a record ignores the tap.
    void touchAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    engine::Ref<engine::Sprite> cropImg_;
    engine::Ref<WKLabel> cropLabel_;
    engine::Ref<WKLabel> nameLabel_;
    engine::Ref<WKLabel> nameLabel1_;
    engine::Ref<WKLabel> modeLabel_;
    engine::Ref<WKLabel> modeLabel1_;
    engine::Ref<engine::Sprite> flagImage_;
    engine::Ref<WKLabel> flagLabel_;
    engine::Ref<engine::Sprite> arrowImage_;
    engine::Ref<engine::Animation> flagAnimate_;
    engine::Ref<engine::Animation> arrowAnimate_;
    engine::Ref<engine::String> bgImgPic_;
    engine::Ref<engine::Dictionary> infoDict_;
};
