// The picture of an item, a piece of equipment or a general named by a value of the bound data:
// a button showing the picture, with an optional title, background, gem marker and scale.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKButton;

// Picture names come from the data and must be plain names (no folder, no escape); any other
// value shows no picture. The picture button lies at z 2, the background at z 0 behind it.
class WKItemPicControl : public WKControl, public WKControlConfig {
public:
    static constexpr int kPictureZ = 2;
    static constexpr int kGemMarkerTag = 7001;

    // Initialised with the zero rectangle.
    static WKItemPicControl* create();
    WKItemPicControl();
    ~WKItemPicControl() override;
    const char* getClassName() const override;

    using WKControlConfig::getName;
    using WKControlConfig::setName;

    // The rectangle's size as content size and `FrameSize`, its origin as position.
    virtual bool init(const engine::Rect& rect);
    bool init() override;
    virtual const engine::Size& getFrameSize() const { return frameSize_; }
    virtual void setFrameSize(const engine::Size& size) { frameSize_ = size; }
    // Only stored: while false the control is never hit and touches reach what lies beneath.
    virtual bool getTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) override { touchEnabled_ = enabled; }
    virtual bool getShowBaoshi() const { return showBaoshi_; }
    virtual void setShowBaoshi(bool show) { showBaoshi_ = show; }
    // The value names a general's portrait.
    virtual bool getIsGeneral() const { return isGeneral_; }
    virtual void setIsGeneral(bool general) { isGeneral_ = general; }
    virtual WKButton* getButton() const;
    virtual void setButton(WKButton* button);
    virtual engine::Sprite* getBackgrould() const;
    virtual void setBackgrould(engine::Sprite* background);
    // Folder prefix of the pictures.
    virtual const std::string& getPath() const { return path_; }
    virtual void setPath(const std::string& path) { path_ = path; }
    // Picture-name template: the value replaces its first "&".
    virtual const std::string& getPicPath() const { return picPath_; }
    virtual void setPicPath(const std::string& path) { picPath_ = path; }
    // The picture's scale as a decimal text.
    virtual const std::string& getScaleValue() const { return scaleValue_; }
    virtual void setScaleValue(const std::string& scale) { scaleValue_ = scale; }

    // The picture button's action: nothing.
    virtual void buttonTapped(engine::Object* sender, unsigned controlEvents);
    // Replaces the background with a sprite of the file; hidden while no picture shows.
    virtual void showBackground(const std::string& pictureFile);
    // The value under the key (or the two values under the two "keys") shows, replaces or
    // clears the picture; then the display conditions.
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

    // Shows the picture of `name` with `title` (none when empty) for the data's item.
    void loadButton(engine::Dictionary* data, const std::string& name, const std::string& title);

private:
    std::string pictureFile(const std::string& name) const;
    void clearPicture();
    void addGemMarker(engine::Dictionary* data);
    std::string valueAt(engine::Dictionary* data, const std::string& path) const;

    engine::Size frameSize_;
    bool touchEnabled_ = true;
    bool showBaoshi_ = false;
    bool isGeneral_ = false;
    engine::Ref<WKButton> button_;
    engine::Ref<engine::Sprite> backgrould_;
    std::string path_;
    std::string picPath_;
    std::string scaleValue_;
};
