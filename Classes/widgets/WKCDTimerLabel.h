// The countdown screens build in code: an optional logo, the time text and an optional stop
// picture in a row, under one invisible button that starts the clear-cooldown flow. Screens set
// the parts in that order (each moves a layout cursor on), then start and restart it.
#pragma once

#include "engine/base/Ref.h"
#include "widgets/WKTimerLabel.h"

#include <string>

namespace engine {
class Action;
class Sprite;
}  // namespace engine

class WKCDTimerLabel : public WKTimerLabel {
public:
    static constexpr int kStopPicTag = 99;
    static constexpr int kStopButtonTag = 100;

    // Autoreleased; null when the control does not initialise.
    static WKCDTimerLabel* create();

    WKCDTimerLabel();
    ~WKCDTimerLabel() override;
    // Frame (0, 0, 150, 25); no time text until `setLabelProperty`.
    bool init() override;
    const char* getClassName() const override;

    // The stop picture, shown while running (owned).
    virtual engine::Sprite* getStopPic() const;
    virtual void setStopPic(engine::Sprite* picture);
    // Called on the stop target with (null, null) whenever the countdown stops.
    virtual WKTimerCallback getStopTimerAction() const { return stopTimerAction_; }
    virtual void setStopTimerAction(WKTimerCallback action) { stopTimerAction_ = action; }
    // True: the time text is a font label; false: the digit picture.
    virtual bool getIsStringLabel() const { return isStringLabel_; }
    virtual void setIsStringLabel(bool isString) { isStringLabel_ = isString; }

    // The logo at (x, 12.5 + y); a packed name comes from the sprite-frame cache. Nothing for a
    // null or unloadable picture.
    void setLogoPicProperty(const char* picture, float x, float y);
    // The time text after the logo, in the end colour until it runs.
    void setLabelProperty(float fontSize, const char* format1, const engine::Color3B& timeColor, const char* format2,
                          const engine::Color3B& endColor, const engine::Color3B& flagColor, float x, float y);
    // The stop picture after the text (none for null), then the invisible stop button over the
    // whole row.
    void setStopPicProperty(const char* picture);
    // Starts or restarts: a positive time shows the picture and the button and registers.
    void startTimer(double milliseconds, int type);
    // Leaves the ticker and tells the stop target.
    void stopTimer();
    // The redraw of every start and tick; zero or less ends the countdown.
    void loadAll(double milliseconds, int type) override;
    // A copy of the action runs on every child.
    void runOwnAction(engine::Action* action);

    int getLayoutX() const { return layoutX_; }
    int getLabelHeight() const { return labelHeight_; }

private:
    int layoutX_ = 0;
    int labelHeight_ = 0;
    int logoWidth_ = 0;
    int stopPicWidth_ = 0;
    engine::Ref<engine::Sprite> stopPic_;
    WKTimerCallback stopTimerAction_ = nullptr;
    bool isStringLabel_ = true;
};
