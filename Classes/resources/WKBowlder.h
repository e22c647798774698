// The marker of one jade-quarry plot on the quarry map: the holder's flag, name and nation (the
// player's own waving flag and arrow, the name and "(产量加倍)" while the harvest is rushed), the
// harvest end, and the tap that opens the quarry's panel.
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

class WKBowlder : public WKButton, public ClientProtocol {
public:
    // Null when the button does not initialise.
    static WKBowlder* create();
    WKBowlder();
    ~WKBowlder() override;
    const char* getClassName() const override;
    bool init() override;

    virtual WKLabel* getnationLabel() const;
    virtual void setnationLabel(WKLabel* label);
    virtual WKLabel* getnationLabel1() const;
    virtual void setnationLabel1(WKLabel* label);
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
    virtual engine::Sprite* getNationPic() const;
    virtual void setNationPic(engine::Sprite* sprite);
    virtual WKLabel* getFlagLabel() const;
    virtual void setFlagLabel(WKLabel* label);
    virtual engine::Sprite* getArrowImage() const;
    virtual void setArrowImage(engine::Sprite* sprite);
    virtual engine::Animation* getFlagAnimate() const;
    virtual void setFlagAnimate(engine::Animation* animation);
    virtual engine::Animation* getArrowAnimate() const;
    virtual void setArrowAnimate(engine::Animation* animation);
    // The plot's record: an empty dictionary until the first reply, then the reply's own one.
    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* record);
    // The plot's picture from the data file.
    virtual engine::String* getSkinPic() const;
    virtual void setSkinPic(engine::String* picture);

    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Takes the record ("endremaintime" added while it harvests) and sets the display from it.
    void updateInfo(engine::Dictionary* record);
    // Back to the state before any record: an empty record, nothing shown.
    void clearInfo();
    // Opens the quarry's panel with the record.
    void touchAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    engine::Ref<WKLabel> nationLabel_;
    engine::Ref<WKLabel> nationLabel1_;
    engine::Ref<WKLabel> nameLabel_;
    engine::Ref<WKLabel> nameLabel1_;
    engine::Ref<WKLabel> modeLabel_;
    engine::Ref<WKLabel> modeLabel1_;
    engine::Ref<engine::Sprite> flagImage_;
    engine::Ref<engine::Sprite> nationPic_;
    engine::Ref<WKLabel> flagLabel_;
    engine::Ref<engine::Sprite> arrowImage_;
    engine::Ref<engine::Animation> flagAnimate_;
    engine::Ref<engine::Animation> arrowAnimate_;
    engine::Ref<engine::Dictionary> infoDict_;
    engine::Ref<engine::String> skinPic_;
};
