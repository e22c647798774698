// The cell form the secretary's set-up panels share: a button picture with a hidden selection
// picture over it and one centred label, showing one row of a list.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Dictionary;
}

class WKLabel;

class WKSecretaryCell : public engine::Sprite {
public:
    WKSecretaryCell();
    ~WKSecretaryCell() override;
    const char* getClassName() const override;

    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* info);
    virtual engine::Sprite* getSelectImg() const;
    virtual void setSelectImg(engine::Sprite* picture);
    virtual WKLabel* getInfoLabel() const;
    virtual void setInfoLabel(WKLabel* label);

protected:
    // The picture, an empty row, the selection picture and the "信息" label of that font size;
    // false when the picture does not load.
    bool initCell(float fontSize);
    // "<name> LV <level>" from the row's keys.
    void showNameAndLevel(const char* nameKey, const char* levelKey);

    template <typename Cell>
    static Cell* make(float fontSize)
    {
        auto* cell = new Cell();
        if (!cell->initCell(fontSize)) {
            cell->release();
            return nullptr;
        }
        cell->autorelease();
        return cell;
    }

private:
    engine::Ref<engine::Dictionary> infoDict_;
    engine::Ref<engine::Sprite> selectImg_;
    engine::Ref<WKLabel> infoLabel_;
};
