// The weaving workshop's control: twelve merchant items, and the whole weaving flow: the
// player's textile merchants, the assistants, the cloth to weave, the weave and the enhanced
// weave, collecting the weave's parameters in the weave button's data.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"
#include "framework/WKObjectPicker.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

class WKMakeEffectItem;

class WKMakeEffectControl : public WKControl,
                            public WKControlConfig,
                            public ClientProtocol,
                            public WKObjectPickerDelegate {
public:
    static constexpr int kItemTagBase = 100;
    static constexpr int kMerchantCount = 12;
    // Nodes of the workshop page.
    static constexpr int kFirstAssistantPickTag = 2005;
    static constexpr int kSecondAssistantPickTag = 3005;
    static constexpr int kClothPictureTag = 4005;
    static constexpr int kWeaverInfoButtonTag = 8888;
    static constexpr int kWeaveButtonTag = 9999;
    static constexpr int kEnhancedButtonTag = 10000;
    // The enhanced weave opens its own panel above this VIP level and asks for 4 gold up to it.
    static constexpr int kEnhancedPanelVip = 5;
    static constexpr int kEnhancedVip = 3;

    // Null when initialisation fails.
    static WKMakeEffectControl* create();

    WKMakeEffectControl();
    // Its requests still running are cancelled: no reply reaches a dead workshop.
    ~WKMakeEffectControl() override;
    const char* getClassName() const override;

    // The twelve items and the merchant records of "tongshang.xml".
    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    // The assistant ids of the next "make" request.
    virtual engine::Dictionary* getPostValue() const;
    virtual void setPostValue(engine::Dictionary* value);
    virtual engine::Array* getAllAssArray() const;
    virtual void setAllAssArray(engine::Array* assistants);
    virtual engine::Dictionary* getZhiniangDict() const;
    virtual void setZhiniangDict(engine::Dictionary* data);
    virtual engine::Array* getTongshangArray() const;
    virtual void setTongshangArray(engine::Array* merchants);
    using WKControlConfig::reloadData;
    // The page data: items, totals, the weave parameters, the two first requests, the buttons.
    void reloadData(engine::Dictionary* data) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The button of the item with tag 100 + index, or null.
    engine::Node* getChildByIndex(int index) override;

    // Chooses the item's merchant; `silent` leaves out the sound.
    void buttonTapped(WKMakeEffectItem* item, bool silent);
    // The action of the assistant pick buttons after a pick.
    void fuzhuTapped(engine::Object* pickButton, unsigned controlEvents);
    void huanbuTapped(engine::Object* pickButton, unsigned controlEvents);
    void makeTapped(engine::Object* button, unsigned controlEvents);
    void zhiniangTapped(engine::Object* button, unsigned controlEvents);
    void jiaqiangTapped(engine::Object* button, unsigned controlEvents);
    // The weave request from the weave button's parameters.
    void jiaqiangMake();
    // A weave's reply: its prompt, then the page reloads.
    void jiaqiangAction(engine::Dictionary* reply);

private:
    void confirmJiaqiang(engine::Object* alert, unsigned controlEvents);
    void send(const char* module, const char* command, engine::Dictionary* parameters, const char* tag);
    void sendWeave(engine::Dictionary* parameters);
    // The weave button's data (a new one when it has none), null without the button.
    engine::Dictionary* weaveParameters();
    void setWeaveParameter(const char* key, const std::string& value);
    void reloadParentControls(int firstTag, int lastTag, engine::Dictionary* data);
    void showWeaveResult(engine::Dictionary* reply);

    engine::Ref<engine::Dictionary> postValue_;
    engine::Ref<engine::Array> allAssArray_;
    engine::Ref<engine::Dictionary> zhiniangDict_;
    engine::Ref<engine::Array> tongshangArray_;
};
