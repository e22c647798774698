// The secretary's building set-up: the player's buildings (less those the secretary does not
// upgrade), the one picked and a typed count hand the chore over; with the building cell.
#pragma once

#include "tasks/WKSecretarySetUpPanel.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Dictionary;
}

class WKLabel;

class WKSecretaryAddJianzhuPanel : public WKSecretarySetUpPanel {
public:
    static constexpr int kTaskId = 6;

    // Null when the layout does not read; the count box takes digits.
    static WKSecretaryAddJianzhuPanel* create(const std::string& layout, engine::Dictionary* data);
    const char* getClassName() const override;

    // Takes the buildings the secretary leaves out off "buildingdto".
    void customDict() override;

    // Whether the secretary leaves a building of that name out.
    static bool leftOut(const std::string& buildName);

protected:
    // "queren_btn" sends the picked building with the typed count.
    void controlNamed(const std::string& name) override;
};

class WKSecretaryAddJianzhuCell : public engine::Sprite {
public:
    // The cell's picture with its hidden selection and a "信息" label; null when the picture
    // does not load.
    static WKSecretaryAddJianzhuCell* create();
    const char* getClassName() const override;

    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* info);
    virtual engine::Sprite* getSelectImg() const;
    virtual void setSelectImg(engine::Sprite* picture);
    virtual WKLabel* getInfoLabel() const;
    virtual void setInfoLabel(WKLabel* label);

    // "<buildname> LV <buildlevel>".
    void updateInfo();

private:
    bool initCell();

    engine::Ref<engine::Dictionary> infoDict_;
    engine::Ref<engine::Sprite> selectImg_;
    engine::Ref<WKLabel> infoLabel_;
};
