// Paging buttons, area names and plots of the site maps.
#include "resources/siteMapParts.h"

#include "core/WKResourceManager.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKAutoScaleView.h"
#include "framework/WKButton.h"
#include "resources/siteHistory.h"
#include "resources/siteRequests.h"
#include "framework/WKLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"

#include <cstdio>

namespace sites {

// Returns null when the button cannot be created, so callers test the result before adding it. The
// highlighted state reuses the normal picture, but through a second sprite, as each state is given
// its own.
WKButton* pagingButton(const char* normal, const char* disabled, const engine::Point& position,
                       engine::Object* target, engine::ControlSelector action)
{
    WKButton* button = WKButton::create();
    if (!button) return nullptr;
    button->setPreferredSize(engine::Size(130, 58));
    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(normal), engine::kControlStateNormal);
    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(normal), engine::kControlStateHighlighted);
    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(disabled), engine::kControlStateDisabled);
    button->setPreferredSize(engine::Size(130, 58));
    button->setPosition(position);
    button->setScale(getMinWinScaleSize());
    button->setTag(1);
    button->addTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
    return button;
}

// Creates each part independently: one that fails leaves its field in the returned MapPaging null,
// and the others are still added. Callers therefore have to test a field before using it.
MapPaging addPaging(WKAutoScaleView* map, const engine::Size& windowSize, const engine::Size& designSize,
                    engine::ControlSelector previous, engine::ControlSelector next)
{
    MapPaging paging;
    const float sx = getWinScaleX();
    const float sy = getWinScaleY();
    // Button positions are scaled by the window factors, while the plate below is placed in
    // unscaled design coordinates and added as a scalable child. With both factors at 0.5, this
    // button stands at (50, 76).
    if (WKButton* button = pagingButton("ui/ccbResources/diqu/diqu_btn_shangyige.png",
                                        "ui/ccbResources/diqu/diqu_btn_shangyige1.png",
                                        engine::Point(100 * sx, 152 * sy), map, previous)) {
        paging.previous = button;
        map->addChild(button, 2);
    }
    if (WKButton* button = pagingButton("ui/ccbResources/diqu/diqu_btn_xiayige.png",
                                        "ui/ccbResources/diqu/diqu_btn_xiayige1.png",
                                        engine::Point(windowSize.width - 100 * sx, 152 * sy), map, next)) {
        paging.next = button;
        map->addChild(button, 2);
    }
    engine::Sprite* plate =
        WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("tiankuang_pic_shijianheidi.png");
    // An empty sprite stands in for a missing picture, so the name label still has a parent to be
    // added to.
    if (!plate) plate = engine::Sprite::create();
    plate->setPosition(engine::Point(designSize.width / 2, 50));
    map->addScalableChild(plate, 2);
    // The text starts at area 1; showing another area means setting a new text on the label
    // returned in paging.name.
    if (WKLabel* name = WKLabel::create(areaName(1), "Helvetica", 20)) {
        name->setAnchorPoint(engine::Point(0.5f, 0.5f));
        name->setPosition(engine::Point(plate->getContentSize().width / 2, plate->getContentSize().height / 2));
        plate->addChild(name);
        paging.name = name;
    }
    return paging;
}

// Uses one picture for the normal and highlighted states and sets none for the disabled state. The
// caller's tag is stored on the button, so an action shared by several buttons can tell them
// apart.
WKButton* historyButton(int tag, engine::Object* target, engine::ControlSelector action)
{
    WKButton* history = WKButton::create();
    if (!history) return nullptr;
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    history->setPreferredSize(engine::Size(110, 78));
    history->setBackgroundSpriteForState(resources->getCCScale9SpriteFromSpriteFrames("tiankuang_btn_xiangqing.png"),
                                         engine::kControlStateNormal);
    history->setBackgroundSpriteForState(resources->getCCScale9SpriteFromSpriteFrames("tiankuang_btn_xiangqing.png"),
                                         engine::kControlStateHighlighted);
    history->setPreferredSize(engine::Size(110, 78));
    history->setPosition(engine::Point(100 * getWinScaleX(), 50 * getWinScaleY()));
    history->setScale(getMinWinScaleSize());
    history->setTag(tag);
    history->addTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
    return history;
}

std::string areaName(int index)
{
    // 48 bytes are enough for any index: the four fixed characters take 12 bytes in UTF-8 and an
    // int takes at most 11, plus the closing zero.
    char text[48];
    std::snprintf(text, sizeof text, "第%d号区域", index);
    return text;
}

// Reads and parses the file anew on each call, so a caller that needs the plots repeatedly does
// better to keep the result.
engine::Array* plotRecords(const char* file)
{
    // The flag tells a missing file from an empty one, which would give the same empty string.
    bool found = false;
    const std::string xml = engine::FileUtils::sharedFileUtils()->getStringFromFile(file, &found);
    if (!found) {
        engine::log("site map: data file missing (%s)", file);
        return nullptr;
    }
    XmlParser parser;
    if (!parser.parse(xml)) {
        engine::log("site map: data file does not parse (%s)", file);
        return nullptr;
    }
    return arrayForKey(parser.getDictionary(), "RECORD");
}

// Turns the record's top-left, downward-counting coordinates into the upward-counting ones of the
// scene. A record at x 100, y 50 with a 40 x 60 marker gives (100 + 20, 600 - 50 - 30), that is
// (120, 520).
engine::Point markerCentre(engine::Dictionary* record, const engine::Size& size)
{
    const float x = static_cast<float>(intAt(record, "x"));
    const float y = static_cast<float>(intAt(record, "y"));
    return engine::Point(x + size.width / 2, kMapHeight - y - size.height / 2);
}

void zoomSiteMap(engine::ScrollView* view)
{
    if (!view) return;
    // Multiplies the zoom the view already has, so a second call on the same view would scale it
    // again. createSiteMap calls this once, after init has succeeded.
    const double zoom = static_cast<double>(view->getZoomScale()) * getSceneWinScaleSize(1.3f) * 0.65;
    view->setZoomScale(static_cast<float>(zoom));
}

// Works on the rows after prepareHistoryRows has finished with them. The order matters: the report
// id is located by its distance from the label, so the label has to stay in the text until
// "fightStr" is set.
void prepareMapHistoryRows(engine::Dictionary* data)
{
    engine::Array* rows = prepareHistoryRows(data);
    if (!rows) return;
    const std::string label = "[战报]";
    for (engine::Object* object : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        // Rows without a usable report link keep their text unchanged, even if it contains the
        // label.
        if (!row || textAt(row, "isFight") != "1") continue;
        std::string content = textAt(row, "content");
        const size_t at = content.find(label);
        if (at == std::string::npos) continue;
        // Erases by byte length, which covers the multi-byte characters of the label whole. Only
        // the first occurrence goes.
        content.erase(at, label.size());
        row->setObject(engine::String::create(content), "content");
    }
}

}  // namespace sites
