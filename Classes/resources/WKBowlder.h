// The marker of one jade-quarry plot on the quarry map: the holder's flag, name and nation (the
// player's own waving flag and arrow, the name and "(产量加倍)" while the harvest is rushed), the
// harvest end, and the tap that opens the quarry's panel.
#pragma once

#include "resources/siteMarkerParts.h"

#include "engine/base/Ref.h"

namespace engine {
class Animation;
class Dictionary;
class Sprite;
class String;
}  // namespace engine

class WKLabel;

class WKBowlder : public WKSiteMarker {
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
    virtual engine::Sprite* getNationPic() const;
    virtual void setNationPic(engine::Sprite* sprite);
    // The plot's picture from the data file.
    virtual engine::String* getSkinPic() const;
    virtual void setSkinPic(engine::String* picture);

    // Takes the record ("endremaintime" added while it harvests) and sets the display from it.
    void updateInfo(engine::Dictionary* record);
    // Back to the state before any record: an empty record, nothing shown.
    void clearInfo();
    // Opens the quarry's panel with the record.
    void touchAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);

protected:
    sites::HolderDisplay holderDisplay() const override;

private:
    engine::Ref<WKLabel> nationLabel_;
    engine::Ref<WKLabel> nationLabel1_;
    engine::Ref<engine::Sprite> nationPic_;
    engine::Ref<engine::String> skinPic_;
};
