// The newbie task panel: twelve task cards of which up to six open ones are shown in two rows,
// and the countdown to the end of the event.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Sprite;
}  // namespace engine

class WKCDTimerLabel;

class WKXinshouActivityPanel : public WKInfoPanel {
public:
    static constexpr int kTaskCount = 12;
    static constexpr int kShownAtMost = 6;

    // The panel of the layout with the task list reply as its info and its cards laid out; null
    // when the layout does not load.
    static WKXinshouActivityPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    WKXinshouActivityPanel();
    ~WKXinshouActivityPanel() override;
    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    void controlAction(engine::Object* control) override;
    // Only an error is shown; the cards handle their own replies.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;
    void customDict() override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;

    // The twelve cards in task order (owned; each also a child of the panel).
    virtual engine::Array* getCellArray() const;
    virtual void setCellArray(engine::Array* cells);
    virtual engine::Sprite* getFinishAllTaskImg() const;
    virtual void setFinishAllTaskImg(engine::Sprite* sprite);
    virtual WKCDTimerLabel* gettaskCDLabel() const;
    virtual void settaskCDLabel(WKCDTimerLabel* label);

    // Lays the cards out from the info: states, up to six open ones in task order, the
    // finish-all picture when none is open, and the countdown from "timediff".
    void updateInfo();
    // Makes the countdown on the first call; (re)starts it with the milliseconds on every call.
    void loadTaskCDLabel(double milliseconds);

private:
    engine::Ref<engine::Array> cellArray_;
    engine::Ref<engine::Sprite> finishAllTaskImg_;
    engine::Ref<WKCDTimerLabel> taskCDLabel_;
};
