// The picture of one new-world area, coloured by its holding nation, blinking while selected.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Dictionary;
class String;
}  // namespace engine

class WKNewWorldArea : public engine::Sprite {
public:
    static constexpr int kBlinkTag = 1;

    // The sprite of a loaded frame; null when the frame is not loaded or its name is refused.
    static WKNewWorldArea* create(const std::string& frameName);

    WKNewWorldArea();
    ~WKNewWorldArea() override;
    const char* getClassName() const override;

    // The prefix of the area's picture frames ("%s%d.png" with the nation).
    virtual engine::String* getBgImg() const;
    virtual void setBgImg(engine::String* prefix);
    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* entry);
    virtual void initInfo(const engine::Point& point);

    // The frame of the holding nation; a frame the cache lacks keeps the current picture.
    void updateInfo();
    void selectAnimation();
    void stopSelectAnimation();

private:
    engine::Ref<engine::String> bgImg_;
    engine::Ref<engine::Dictionary> infoDict_;
};
