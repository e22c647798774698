// The hold-to-repeat overlay a button held for a second brings up on the top layer: a climbing
// counter, then, once the player confirms the count (and the button's own and gold
// confirmations), the button's command sent that many times, one request after the other.
#pragma once

#include "engine/base/Ref.h"
#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include <string>

namespace engine {
class Dictionary;
class LabelTTF;
class Object;
}  // namespace engine

class WKButton;
class WKView;

class WKContinueControl : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    // The tag and z the button adds the overlay with on the top layer.
    static constexpr int kOverlayTag = 1234;
    static constexpr int kOverlayZ = 2;
    static constexpr int kMaxCount = 50;

    // Autoreleased; null when the control does not initialise.
    static WKContinueControl* create(const engine::Size& size);

    WKContinueControl();
    ~WKContinueControl() override;
    // The grey backdrop of that size (none when its picture does not load); no touches taken.
    virtual bool init(const engine::Size& size);
    const char* getClassName() const override;

    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The held button and the counter label (owned), and the page that owns the button (not
    // owned: the overlay stops when the page goes).
    virtual WKButton* getButton() const;
    virtual void setButton(WKButton* button);
    virtual engine::LabelTTF* getCountLable() const;
    virtual void setCountLable(engine::LabelTTF* label);
    virtual WKView* getView() const;
    virtual void setView(WKView* view);

    float getCount() const { return count_; }
    int getTimes() const { return times_; }

    // Binds the overlay to the button: its repeat picture and counter over it, and the count
    // climbing every 0.02 s.
    void setOpButton(WKButton* button);
    // One counter step: 3 at once, then slower to 10, 20 and the cap of 50.
    void opCount(float elapsed = 0);
    // The release: a count of 0 goes without asking, any other asks for that many repetitions.
    void stopCount();
    // The accept of each question in turn, then the first request.
    void startDeal(engine::Object* sender = nullptr, unsigned event = 0);
    // Takes the overlay away and gives the top layer's touches back. The overlay may be freed.
    void cancelDeal(engine::Object* sender = nullptr, unsigned event = 0);
    // The next request, or the end of the run.
    void gotoDeal(float elapsed = 0);

private:
    // Ends the run with an alert and the page's reload; the overlay may be freed.
    void finish(const std::string& message, bool reloadPage);
    // The pattern with its "%s" replaced by the button's action name.
    std::string named(const char* pattern) const;

    float count_ = 0;
    int times_ = 0;
    int succeeded_ = 0;
    bool controlAsked_ = false;
    bool goldAsked_ = false;
    engine::Ref<WKButton> button_;
    engine::Ref<engine::LabelTTF> countLable_;
    engine::WeakRef<WKView> view_;
};
