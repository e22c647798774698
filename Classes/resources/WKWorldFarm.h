// A farm tile on the old world map: a picture, a name picture and an owner flag with its text;
// a tap on an operable farm opens the farm panel with the farm's row of the area list.
#pragma once

#include "framework/WKButton.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKLabel;

class WKWorldFarm : public WKButton {
public:
    // Null when `init` fails.
    static WKWorldFarm* create();

    WKWorldFarm();
    ~WKWorldFarm() override;
    // A 64 x 46 transparent button that zooms on touch down, with its picture, its name picture
    // and its hidden flag ("旗") built from the old world's frames.
    bool init() override;
    const char* getClassName() const override;

    virtual engine::Sprite* getIconImage() const;
    virtual void setIconImage(engine::Sprite* sprite);
    virtual engine::Sprite* getNameImage() const;
    virtual void setNameImage(engine::Sprite* sprite);
    virtual engine::Sprite* getFlagImage() const;
    virtual void setFlagImage(engine::Sprite* sprite);
    virtual WKLabel* getFlagLabel() const;
    virtual void setFlagLabel(WKLabel* label);
    // Frame names of the picture while enabled and while disabled; "" when none was given.
    virtual const std::string& getNormalImage() const { return normalImage_; }
    virtual void setNormalImage(const std::string& frameName) { normalImage_ = frameName; }
    virtual const std::string& getDisenabledImage() const { return disenabledImage_; }
    virtual void setDisenabledImage(const std::string& frameName) { disenabledImage_ = frameName; }
    // The farm's row of the area reply (shared with the panel it opens); null until one arrives.
    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* entry);

    // Loaded frames only; an unknown or refused name leaves the picture as it was.
    void setIcon(const std::string& frameName);
    // The name picture's frame (on a tile the world scene's name selects the name picture).
    void setName(const std::string& frameName) override;
    // Enables or disables the tile with the picture of that state, when one was given.
    void setEnabledWithImage(bool enabled);
    // The flag from "flag", the name picture and the state from "operable"; nothing without a row.
    void updateInfo();
    void loadData() {}

    // Opens "ui/shijie_nongchang" with the row, "leftimposenum" computed when "imposeable" is
    // there and removed when not; a tile without a row ignores the tap.
    void touchAction(engine::Object* sender, unsigned controlEvents);

private:
    engine::Ref<engine::Sprite> iconImage_;
    engine::Ref<engine::Sprite> nameImage_;
    engine::Ref<engine::Sprite> flagImage_;
    engine::Ref<WKLabel> flagLabel_;
    std::string normalImage_;
    std::string disenabledImage_;
    engine::Ref<engine::Dictionary> infoDict_;
};
