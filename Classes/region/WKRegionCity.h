// One player-city slot of the region map: the owner's name coloured by hostility, the city's
// defence, a protection badge and the marker of the player's own automatic attack on it. A tap
// opens the city's panel with the owner's details, or, while the map was opened to spend a
// personal token on an enemy city, asks before spending it here.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKButton.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Animation;
class Dictionary;
class Object;
class Sprite;
}  // namespace engine

class WKLabel;

class WKRegionCity : public WKButton, public ClientProtocol {
public:
    // Null when `init` fails.
    static WKRegionCity* create();

    WKRegionCity();
    ~WKRegionCity() override;
    const char* getClassName() const override;

    // The invisible button (74 x 51, anchored at its top left) with its picture, labels, badge
    // and marker; false when the button does not initialise.
    bool init() override;

    virtual engine::Sprite* getChengshiImage() const;
    virtual void setChengshiImage(engine::Sprite* sprite);
    virtual WKLabel* getNameLabel() const;
    virtual void setNameLabel(WKLabel* label);
    virtual WKLabel* getNameLabel1() const;
    virtual void setNameLabel1(WKLabel* label);
    virtual WKLabel* getCityHPLabel() const;
    virtual void setCityHPLabel(WKLabel* label);
    virtual WKLabel* getCityHPLabel1() const;
    virtual void setCityHPLabel1(WKLabel* label);
    // Built but kept out of the display, as are the label and arrow below.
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
    // The city entry of the scene's last city list; empty after `init`.
    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* city);
    // City-skin number ("0" to "10") to its picture.
    virtual engine::Dictionary* getSkinDict() const;
    virtual void setSkinDict(engine::Dictionary* skins);
    virtual engine::Sprite* getprotectedPic() const;
    virtual void setprotectedPic(engine::Sprite* sprite);
    virtual engine::Sprite* getAutoAttacktPic() const;
    virtual void setAutoAttacktPic(engine::Sprite* sprite);
    // Token mode: the personal-token kind and the token's id; 0 for none.
    virtual int getTokeType() const { return tokeType_; }
    virtual void setTokeType(int kind) { tokeType_ = kind; }
    virtual int gettokenId() const { return tokenId_; }
    virtual void settokenId(int id) { tokenId_ = id; }

    // Errors are shown in an alert and change nothing. "getPlayerInfo" opens the city panel;
    // a token command's reply shows the new world map and announces what the token did.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Shows the entry in `InfoDict`: names, colour, own-city animations, defence, badge, marker.
    void updateInfo();
    // The tap (touch-up-inside): the click, then the token confirmation or the owner's details.
    void touchAction(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The accept actions of the token confirmations.
    void sendPohuaiTokenCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void sendFeibangTokenCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void sendChihuanTokenCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void sendQietingTokenCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);

    // The panel dictionary a "getPlayerInfo" reply becomes (the reply completed in place).
    engine::Dictionary* panelDictionary(engine::Dictionary* reply);

private:
    void sendTokenCommand(const char* command);
    // "areaId", "cityId" and "scopeId" of the entry; null (with a log line) when one is not a
    // plain integer.
    engine::Dictionary* cityParameters() const;

    engine::Ref<engine::Sprite> chengshiImage_;
    engine::Ref<WKLabel> nameLabel_;
    engine::Ref<WKLabel> nameLabel1_;
    engine::Ref<WKLabel> cityHPLabel_;
    engine::Ref<WKLabel> cityHPLabel1_;
    engine::Ref<engine::Sprite> flagImage_;
    engine::Ref<WKLabel> flagLabel_;
    engine::Ref<engine::Sprite> arrowImage_;
    engine::Ref<engine::Animation> flagAnimate_;
    engine::Ref<engine::Animation> arrowAnimate_;
    engine::Ref<engine::Dictionary> infoDict_;
    // The city a request was sent for: a reply answers for it even when the slot was bound to
    // another city meanwhile (a page turned).
    engine::Ref<engine::Dictionary> askedCity_;
    mutable engine::Ref<engine::Dictionary> skinDict_;  // made by the first `getSkinDict`
    engine::Ref<engine::Sprite> protectedPic_;
    engine::Ref<engine::Sprite> autoAttacktPic_;
    int tokeType_ = 0;
    int tokenId_ = 0;
};
