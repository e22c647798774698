// The player's formations as picture buttons in two columns hanging from the list's top edge.
// The picked formation's entry, with its arrangement and the generals' portraits, is the
// list's published value; an arrangement the list does not hold yet is fetched first.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKFormationListCell;

class WKFormationListControl : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    // Button j carries the tag kFirstCellTag + j.
    static constexpr int kFirstCellTag = 1000;
    // The general strip beside the list on its page.
    static constexpr int kGeneralStripTag = 99;
    static constexpr const char* kDetailTag = "formation detail";

    // Null when the control does not initialise.
    static WKFormationListControl* create();

    WKFormationListControl();
    ~WKFormationListControl() override;
    const char* getClassName() const override;

    virtual WKFormationListCell* getSelectedCell() const;
    virtual void setSelectedCell(WKFormationListCell* cell);
    // General id to portrait name, from the last reload that carried "general".
    virtual engine::Dictionary* getGeneralAvatarInfo() const;
    virtual void setGeneralAvatarInfo(engine::Dictionary* info);

    // Refills the buttons from "formationdto", keeps (or makes) the pick and publishes it.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    // Picks the formation of a button: publishes it, or fetches its arrangement first.
    virtual void cellDidTap(engine::Object* sender);
    void dropStripSelection();
    // The buttons' touch-down action: the click sound, then the pick.
    virtual void cellDidTapWithSoundEffect(engine::Object* sender, unsigned controlEvents = 0);
    // The arrangement of the picked formation, or an error for an alert.
    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override;
    // The button at that place; while the data is awaited the lookup waits for the reload.
    engine::Node* getChildByIndex(int index) override;

private:
    engine::Ref<WKFormationListCell> selectedCell_;
    engine::Ref<engine::Dictionary> generalAvatarInfo_;
};
