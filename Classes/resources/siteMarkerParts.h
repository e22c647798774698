// The parts the site markers share: their labels, flag and arrow pictures, the two frame
// animations, the holder display every record sets from scratch, and the marker button that
// holds them.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKButton.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Animation;
class Dictionary;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class WKLabel;

namespace sites {

// The sprite sheet of the mine and farm pictures.
extern const char kSitePack[];
extern const char kMarkerSound[];
// The site pack loaded and held while a marker or map lives; each retain is released once.
void retainSitePack();
void releaseSitePack();

// A bold label anchored at its centre; black when `shadow`; hidden unless `shown`.
WKLabel* markerLabel(const char* text, float size, const engine::Point& position, bool shadow, bool shown);
// A sprite of the picture file, an empty sprite when the file is missing.
engine::Sprite* pictureSprite(const char* file);
// The flag (anchor (1, 0) at `position`), hidden, with its black "旗" text in `text`.
engine::Sprite* markerFlag(const engine::Point& position, WKLabel** text);
// The crop badge of a mine or farm plot (centred at `position`, at 0.7 scale), hidden, with its
// "沃" text in `text`.
engine::Sprite* cropBadge(const engine::Point& position, WKLabel** text);
// The badge text of the richest plot: "富" in gold.
void markRichCrop(WKLabel* text);
// The picture file of a nation (1 to 3) on the quarry maps.
extern const char* const kNationPictures[3];
// Shows the nation's picture (1 to 3) on the sprite at its full size; other nations change nothing.
void showNationPicture(engine::Sprite* sprite, int nation);
// The arrow (anchor (0.5, 1) at `position`), hidden.
engine::Sprite* markerArrow(const engine::Point& position);
// The flag's waving (two frames) and the arrow's bobbing (four frames), 0.2 s a frame.
engine::Animation* flagAnimation();
engine::Animation* arrowAnimation();

// What a record shows of its holder.
struct HolderDisplay {
    engine::Sprite* flag = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::Animation* flagAnimate = nullptr;
    engine::Animation* arrowAnimate = nullptr;
    WKLabel* name = nullptr;
    WKLabel* nameShadow = nullptr;
    WKLabel* mode = nullptr;
    WKLabel* modeShadow = nullptr;
    engine::Sprite* nation = nullptr;  // quarry only
};

// The logged-in player's id, 0 before the player's data has come.
int playerId();

// Everything hidden and still.
void hideHolder(const HolderDisplay& display);
// After `hideHolder`: a held site shows its flag, waving with the arrow bobbing when it is the
// player's own; in rush-harvest mode the flag goes and the name and note show instead.
void showHolder(const HolderDisplay& display, bool own, bool rush);

}  // namespace sites

// A site marker: a see-through button holding the holder's name and note labels (each with its
// black shadow), the flag with its text, the arrow, their animations and the plot's record.
class WKSiteMarker : public WKButton, public ClientProtocol {
public:
    ~WKSiteMarker() override;

    virtual WKLabel* getNameLabel() const;
    virtual void setNameLabel(WKLabel* label);
    virtual WKLabel* getNameLabel1() const;
    virtual void setNameLabel1(WKLabel* label);
    virtual WKLabel* getModeLabel() const;
    virtual void setModeLabel(WKLabel* label);
    virtual WKLabel* getModeLabel1() const;
    virtual void setModeLabel1(WKLabel* label);
    virtual engine::Sprite* getFlagImage() const;
    virtual void setFlagImage(engine::Sprite* sprite);
    virtual WKLabel* getFlagLabel() const;
    virtual void setFlagLabel(WKLabel* label);
    virtual engine::Sprite* getArrowImage() const;
    virtual void setArrowImage(engine::Sprite* sprite);
    virtual engine::Animation* getFlagAnimate() const;
    virtual void setFlagAnimate(engine::Animation* animation);
    virtual engine::Animation* getArrowAnimate() const;
    virtual void setArrowAnimate(engine::Animation* animation);
    // The plot's record from the last reply, the reply's own dictionary; before the first, what
    // the marker's `init` and `clearInfo` leave (null, or an empty dictionary for the quarry).
    virtual engine::Dictionary* getInfoDict() const;
    virtual void setInfoDict(engine::Dictionary* record);

    // A failed request shows its error.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

protected:
    WKSiteMarker();
    // The button itself: see-through, zooming on touch, centred, with its background and size.
    bool initMarker(engine::Scale9Sprite* background, const engine::Size& size);
    // The name (`nameText`, its centre at `name`) and the "(产量加倍)" note 20 points below, each
    // with its shadow one point right and down, all hidden; then the flag at the centre and the
    // arrow at the top, hidden, and their animations.
    void addHolderParts(const char* nameText, float nameSize, float modeSize, const engine::Point& name);
    // What the record shows of the holder, from the getters.
    virtual sites::HolderDisplay holderDisplay() const;
    // Writes the holder's name (the record's "playername") and flag text (the record's `flagKey`)
    // and hides the holder; returns the name.
    std::string resetHolder(engine::Dictionary* record, const char* flagKey);
    void hideHolder() const;
    // After `resetHolder`, for a held site.
    void showHolder(bool own, bool rush) const;

private:
    engine::Ref<WKLabel> nameLabel_;
    engine::Ref<WKLabel> nameLabel1_;
    engine::Ref<WKLabel> modeLabel_;
    engine::Ref<WKLabel> modeLabel1_;
    engine::Ref<engine::Sprite> flagImage_;
    engine::Ref<WKLabel> flagLabel_;
    engine::Ref<engine::Sprite> arrowImage_;
    engine::Ref<engine::Animation> flagAnimate_;
    engine::Ref<engine::Animation> arrowAnimate_;
    engine::Ref<engine::Dictionary> infoDict_;
};
