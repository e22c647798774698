// One kind of gold spending and whether the player switched off its confirmation.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class String;
}  // namespace engine

class WKGoldConfirmInfo : public engine::Object {
public:
    // An entry from a reply element: "id" (integer text), "name" and "state" (true unless
    // empty, "0" or "false"). Never null.
    static WKGoldConfirmInfo* create(engine::Dictionary* dictionary);

    WKGoldConfirmInfo();
    ~WKGoldConfirmInfo() override;
    bool init(engine::Dictionary* dictionary);

    // The label shown beside the entry's switch (owned), or null.
    virtual engine::String* getName() const;
    virtual void setName(engine::String* name);
    virtual int getGcID() const { return gcID_; }
    virtual void setGcID(int id) { gcID_ = id; }
    // True when the player switched the confirmation off (spending goes ahead without asking).
    virtual bool getState() const { return state_; }
    virtual void setState(bool state) { state_ = state; }

private:
    engine::Ref<engine::String> name_;
    int gcID_ = 0;
    bool state_ = false;
};
