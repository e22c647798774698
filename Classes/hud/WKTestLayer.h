// A developer's point editor over a war-map route picture: pick a unit marker, tap points on
// the map, and print them as plist fragments for the power's army table.
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class WKTestLayer : public engine::Layer {
public:
    // The eight marker names, by button index.
    static const char* const kMarkerNames[8];

    // An empty layer of the window's size taking touches; `setMapID` sets it up.
    static WKTestLayer* create();
    bool init() override;
    const char* getClassName() const override { return "WKTestLayer"; }

    virtual engine::Array* getPts() const { return pts_.get(); }
    virtual void setPts(engine::Array* points) { pts_ = points; }
    virtual engine::Array* getSs() const { return ss_.get(); }
    virtual void setSs(engine::Array* sprites) { ss_ = sprites; }
    virtual int getPowerID() const { return powerID_; }
    virtual void setPowerID(int id) { powerID_ = id; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual int getPreCount() const { return preCount_; }
    virtual void setPreCount(int count) { preCount_ = count; }
    // The chosen marker; null or empty for none.
    virtual engine::String* getBg() const { return bg_.get(); }
    virtual void setBg(engine::String* marker) { bg_ = marker; }
    virtual engine::Sprite* getCursor() const { return cursor_.get(); }
    virtual void setCursor(engine::Sprite* cursor) { cursor_ = cursor; }
    virtual engine::LabelTTF* getLeftCount() const { return leftCount_.get(); }
    virtual void setLeftCount(engine::LabelTTF* label) { leftCount_ = label; }
    // The power's army table (army key to a dictionary with "order").
    virtual engine::Dictionary* getDict() const { return dict_.get(); }
    virtual void setDict(engine::Dictionary* table) { dict_ = table; }

    // The screen for route map `index` (1 when 0) of the power, with `preCount` armies of the
    // table before this map's points.
    void setMapID(int powerId, int index, int preCount);
    // "还剩%d": armies of the table still without a point.
    void refreshLeft();
    // The marker of the sender's tag becomes the choice.
    void choose(engine::Object* sender, unsigned controlEvents = 0);
    // Drops the last point and the marker choice.
    void one(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // Drops every point.
    void clear(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // Prints one plist fragment per point to standard output, the armies in draw order.
    void save(engine::Object* sender = nullptr, unsigned controlEvents = 0);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    bool markerChosen() const;
    engine::Sprite* markerSprite() const;

    engine::Ref<engine::Array> pts_;
    engine::Ref<engine::Array> ss_;
    int powerID_ = 0;
    int index_ = 0;
    int preCount_ = 0;
    engine::Ref<engine::String> bg_;
    engine::Ref<engine::Sprite> cursor_;
    engine::Ref<engine::LabelTTF> leftCount_;
    engine::Ref<engine::Dictionary> dict_;
};
