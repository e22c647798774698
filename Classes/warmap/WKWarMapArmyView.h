// An army marker of the older war map: a picture standing for one army record.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

class WkWarMapArmyInfo;

class WKWarMapArmyView : public engine::Sprite {
public:
    // A marker showing `picture` (empty when it does not load) for the army record.
    static WKWarMapArmyView* create(const std::string& picture, WkWarMapArmyInfo* info);
    WKWarMapArmyView();
    ~WKWarMapArmyView() override;
    const char* getClassName() const override;

    virtual WkWarMapArmyInfo* getInfo() const;
    virtual void setInfo(WkWarMapArmyInfo* info);
    // The army id of its record; 0 without one.
    int getArmyId() const;

private:
    engine::Ref<WkWarMapArmyInfo> info_;
};
