// What the mine and quarry maps share: the paging buttons, the area name, the plots of a data
// file and where their markers stand.
#pragma once

#include "engine/base/Selectors.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
class ScrollView;
}  // namespace engine

class WKAutoScaleView;
class WKButton;
class WKLabel;

namespace sites {

constexpr float kMapWidth = 1000;
constexpr float kMapHeight = 600;

// A paging button of 130 x 58 with its normal (also highlighted) and disabled pictures, at
// `position`, scaled by the smaller window scale, tag 1, `action` on touch-up-inside.
WKButton* pagingButton(const char* normal, const char* disabled, const engine::Point& position,
                       engine::Object* target, engine::ControlSelector action);
// What `addPaging` adds to a map.
struct MapPaging {
    WKButton* previous = nullptr;
    WKButton* next = nullptr;
    WKLabel* name = nullptr;
};
// The previous and next paging buttons low at the window's left and right edges, then the dark
// plate at the bottom centre of the map with the first area's name on it.
MapPaging addPaging(WKAutoScaleView* map, const engine::Size& windowSize, const engine::Size& designSize,
                    engine::ControlSelector previous, engine::ControlSelector next);
// The 110 x 78 button at the window's bottom left that opens a map's battle history.
WKButton* historyButton(int tag, engine::Object* target, engine::ControlSelector action);
// "第%d号区域" filled with `index`.
std::string areaName(int index);
// The "RECORD" list of a data file; null (one log line) when it is missing or not valid XML.
engine::Array* plotRecords(const char* file);
// The centre of a marker of `size` whose top-left corner the record's "x" and "y" give on the
// 1000 x 600 map, counted from its top-left corner.
engine::Point markerCentre(engine::Dictionary* record, const engine::Size& size);
// The zoom a site map's scroll view takes on creation.
void zoomSiteMap(engine::ScrollView* view);
// A new site map of the window and design size, zoomed and autoreleased; null when it does not
// initialise.
template <typename Map>
Map* createSiteMap(const engine::Size& windowSize, const engine::Size& designSize)
{
    auto* map = new Map();
    if (!map->init(windowSize, designSize)) {
        map->release();
        return nullptr;
    }
    zoomSiteMap(map->getScaledContentView());
    map->autorelease();
    return map;
}
// The history rows of a map's list made ready for its history panel (`prepareHistoryRows`),
// the "[战报]" label of each report link taken out of the row's text as well, since the panel's
// button replays the report.
void prepareMapHistoryRows(engine::Dictionary* data);

}  // namespace sites
