// The touchable marker of one area on the old world map: the holding nation's flag, the level
// markers, whether the area is open at the player's region level, and the four action modes.
#pragma once

#include "framework/WKButton.h"
#include "core/ClientProtocol.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Animate;
class Dictionary;
class Sprite;
}  // namespace engine

class WKLabel;

class WKWorldCity : public WKButton, public ClientProtocol {
public:
    static WKWorldCity* create();

    WKWorldCity();
    ~WKWorldCity() override;
    bool init() override;
    const char* getClassName() const override;

    virtual engine::Sprite* getLevelImage() const;
    virtual void setLevelImage(engine::Sprite* sprite);
    virtual engine::Sprite* getSelectedImage() const;
    virtual void setSelectedImage(engine::Sprite* sprite);
    virtual engine::Sprite* getNameImage() const;
    virtual void setNameImage(engine::Sprite* sprite);
    virtual engine::Sprite* getFlagImage() const;
    virtual void setFlagImage(engine::Sprite* sprite);
    virtual const std::string& getNormalImage() const { return normalImage_; }
    virtual void setNormalImage(const std::string& frame) { normalImage_ = frame; }
    virtual const std::string& getDisenabledImage() const { return disenabledImage_; }
    virtual void setDisenabledImage(const std::string& frame) { disenabledImage_ = frame; }
    virtual const std::string& getCityName() const { return cityName_; }
    virtual void setCityName(const std::string& name) { cityName_ = name; }
    virtual engine::Sprite* getRemarkBgImg() const;
    virtual void setRemarkBgImg(engine::Sprite* sprite);
    virtual WKLabel* getRemarkLabel() const;
    virtual void setRemarkLabel(WKLabel* label);
    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* entry);
    virtual engine::Sprite* getArrowImage() const;
    virtual void setArrowImage(engine::Sprite* sprite);
    virtual engine::Animate* getArrowAnimate() const;
    virtual void setArrowAnimate(engine::Animate* animate);
    virtual int getActionTag() const { return actionTag_; }
    virtual void setActionTag(int tag) { actionTag_ = tag; }
    virtual int getAreatempId() const { return areatempId_; }
    virtual void setAreatempId(int id) { areatempId_ = id; }
    // The node sends nothing: no reply ever reaches it.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The name picture's frame ("luoyang.png"); the city name is that text without ".png".
    // Replaces the control name, which the node does not have.
    void setName(const std::string& name) override;

    // Enables or disables the node with the nation's picture or the disabled one.
    void setEnabledWithImage(bool enabled);
    void setLevel(const std::string& frameName);
    void setFlag(const std::string& frameName);
    // Applies the area entry: open or dark for the player's region level, flag, level marker.
    void updateInfo();
    // 0 clears; 1 invest, 2 migrate, 3 area war, 4 scout, 6 select. Only over the old world map.
    void setActionInfo(int mode);
    // A tap (or a cancelled touch): the area is chosen; a second tap on this node less than a
    // second later also opens the area's player-city page.
    void touchAction(engine::Object* sender, unsigned controlEvents);

    // Forgets the last tap (tests start from no tap).
    static void resetLastTap();

private:
    engine::Ref<engine::Sprite> levelImage_;
    engine::Ref<engine::Sprite> selectedImage_;
    engine::Ref<engine::Sprite> nameImage_;
    engine::Ref<engine::Sprite> flagImage_;
    engine::Ref<engine::Sprite> remarkBgImg_;
    engine::Ref<WKLabel> remarkLabel_;
    engine::Ref<engine::Dictionary> infoDict_;
    engine::Ref<engine::Sprite> arrowImage_;
    engine::Ref<engine::Animate> arrowAnimate_;
    std::string normalImage_;
    std::string disenabledImage_;
    std::string cityName_;
    int actionTag_ = 0;
    int areatempId_ = 0;
};
