// The government affairs page: a to-do list of the chores the player can do now (green) and of
// those waiting on a cooldown or used up (red), built from four replies and the player record.
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// A page-data load runs the chain "page data" → "perImpose" → "getExtraInfo" → "getPickSpace",
// then builds the list bound to "zhengwulist", two items a row, green items first. The replies
// stay in the fields until the next load.
class WKZhengWuPage : public WKPanelPage {
public:
    // Null when the view does not initialise.
    static WKZhengWuPage* create();

    WKZhengWuPage();
    ~WKZhengWuPage() override;
    const char* getClassName() const override;

    // Item records ("enable", "info", "target", "cd"), in the order they were added; null until
    // the first page data.
    virtual engine::Array* getGreenArray() const;
    virtual void setGreenArray(engine::Array* items);
    virtual engine::Array* getRedArray() const;
    virtual void setRedArray(engine::Array* items);
    // The page-data reply.
    virtual engine::Dictionary* getSecretaryDict() const;
    virtual void setSecretaryDict(engine::Dictionary* reply);
    // The "perImpose" reply (tax state).
    virtual engine::Dictionary* getImposeDict() const;
    virtual void setImposeDict(engine::Dictionary* reply);
    // The "getExtraInfo" reply.
    virtual engine::Dictionary* getExtraDict() const;
    virtual void setExtraDict(engine::Dictionary* reply);

    // The chain's steps, the legion farm and jade mine collections of the rows; an error of
    // "getPickSpace" builds the list without the gathering item and is not shown.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The items of the player record, the tax state, the extra info and the gathering reply
    // (`pickSpace`; null leaves out the gathering item).
    void dealPlayerInfo(engine::Dictionary* pickSpace);
    // The items of the page-data reply; nothing without it.
    void dealSecretaryInfo();
    // An item record appended to `GreenArray` when `enable`, else to `RedArray`.
    void addZhengWuInfo(bool enable, const std::string& info, const std::string& target, int cd);
    // Red items after the green ones, paired into row records, then the page's controls rebound
    // with {"zhengwulist": rows}.
    void setListDict();

private:
    void announceGain(const char* icon, const std::string& text);

    engine::Ref<engine::Array> greenArray_;
    engine::Ref<engine::Array> redArray_;
    engine::Ref<engine::Dictionary> secretaryDict_;
    engine::Ref<engine::Dictionary> imposeDict_;
    engine::Ref<engine::Dictionary> extraDict_;
};
