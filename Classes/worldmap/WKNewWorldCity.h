// The touchable marker of one new-world area: holding nation and kind, the player's own area,
// the nation's task and token markers, and the map's token modes (7 personal token, 8 nation
// token) in which a tap carries the token on.
#pragma once

#include "framework/WKButton.h"
#include "core/ClientProtocol.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Animate;
class Dictionary;
class Sprite;
class String;
}  // namespace engine

class WKNewWorldCity : public WKButton, public ClientProtocol {
public:
    static constexpr int kTaskAnimationTag = 1;

    static WKNewWorldCity* create();

    WKNewWorldCity();
    ~WKNewWorldCity() override;
    bool init() override;
    const char* getClassName() const override;

    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* entry);
    virtual engine::String* getNewcityName() const;
    virtual void setNewcityName(engine::String* name);
    virtual engine::Sprite* getbgPic() const;
    virtual void setbgPic(engine::Sprite* sprite);
    virtual engine::Sprite* getSelectedPic() const;
    virtual void setSelectedPic(engine::Sprite* sprite);
    virtual engine::Sprite* getNamePic() const;
    virtual void setNamePic(engine::Sprite* sprite);
    virtual engine::Sprite* getTypePic() const;
    virtual void setTypePic(engine::Sprite* sprite);
    virtual engine::Sprite* getNationTaskPic() const;
    virtual void setNationTaskPic(engine::Sprite* sprite);
    virtual engine::Sprite* getBaoweiPic() const;
    virtual void setBaoweiPic(engine::Sprite* sprite);
    virtual engine::Sprite* getTokenPic() const;
    virtual void setTokenPic(engine::Sprite* sprite);
    virtual engine::Sprite* getArrowImage() const;
    virtual void setArrowImage(engine::Sprite* sprite);
    virtual engine::Animate* getArrowAnimate() const;
    virtual void setArrowAnimate(engine::Animate* animate);
    virtual int getActionTag() const { return actionTag_; }
    virtual void setActionTag(int tag) { actionTag_ = tag; }
    virtual int getTokenType() const { return tokenType_; }
    virtual void setTokenType(int kind) { tokenType_ = kind; }
    virtual int getTokenId() const { return tokenId_; }
    virtual void setTokenId(int id) { tokenId_ = id; }
    virtual int getNationTokenType() const { return nationTokenType_; }
    virtual void setNationTokenType(int kind) { nationTokenType_ = kind; }
    // An error is shown; a used nation token is announced (the map redraws with its next reply).
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Redraws the node from its area entry.
    void updateInfo();
    // 0 clears, 6 selects, 7 personal-token target, 8 nation-token target, 2 migrate, 5 scout.
    // Only while the new world map is the current scene.
    void setActionInfo(int mode);
    void touchAction(engine::Object* sender, unsigned controlEvents = 0);
    // The neighbour pass of a selection; it hides the target marker.
    void isSelectSideCity(const char* coordinate);
    void sendGongjiNationTokenCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void sendFangyuNationTokenCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void sendQianyiCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void sendZhenchaCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);

    // The frame on the sprite, its anchor kept; a frame the cache lacks keeps the picture.
    static void showFrame(engine::Sprite* sprite, const std::string& frameName);

private:
    int areaId() const;
    void sendForArea(const char* command, const char* extraKey, const char* extraValue);
    void confirm(const char* text, void (WKNewWorldCity::*accept)(engine::Object*, unsigned));

    engine::Ref<engine::Dictionary> infoDict_;
    engine::Ref<engine::String> newcityName_;
    engine::Ref<engine::Sprite> bgPic_;
    engine::Ref<engine::Sprite> selectedPic_;
    engine::Ref<engine::Sprite> namePic_;
    engine::Ref<engine::Sprite> typePic_;
    engine::Ref<engine::Sprite> nationTaskPic_;
    engine::Ref<engine::Sprite> baoweiPic_;
    engine::Ref<engine::Sprite> tokenPic_;
    engine::Ref<engine::Sprite> arrowImage_;
    engine::Ref<engine::Animate> arrowAnimate_;
    int actionTag_ = 0;
    int tokenType_ = 0;
    int tokenId_ = 0;
    int nationTokenType_ = 0;
};
