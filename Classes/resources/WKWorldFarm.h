// A resource-site tile on the old world map: an icon, a name picture and a flag with its text;
// a tap opens the site's panel with the site's entry of the area list.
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
    static WKWorldFarm* create();

    WKWorldFarm();
    ~WKWorldFarm() override;
    bool init() override;
    const char* getClassName() const override;

    virtual engine::Sprite* getIconImage() const;
    virtual engine::Sprite* getNameImage() const;
    virtual engine::Sprite* getFlagImage() const;
    virtual WKLabel* getFlagLabel() const;
    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* entry);

    // Loaded frames only; an unknown or refused name leaves the picture as it was.
    void setIcon(const std::string& frameName);
    // The name picture's frame (replaces the control name, which the tile does not have).
    void setName(const std::string& frameName) override;
    void setNormalImage(const std::string& frameName) { normalImage_ = frameName; }
    void setDisenabledImage(const std::string& frameName) { disenabledImage_ = frameName; }
    // Enables or disables the tile with the remembered icon of that state, if any.
    void setEnabledWithImage(bool enabled);
    // The flag and the name picture from the entry's "flag" and "operable".
    void updateInfo();

    // Opens "ui/shijie_nongchang" with the entry.
    void touchAction(engine::Object* sender, unsigned controlEvents);

private:
    engine::Ref<engine::Sprite> iconImage_;
    engine::Ref<engine::Sprite> nameImage_;
    engine::Ref<engine::Sprite> flagImage_;
    engine::Ref<WKLabel> flagLabel_;
    engine::Ref<engine::Dictionary> infoDict_;
    std::string normalImage_;
    std::string disenabledImage_;
};
