// The HUD's top-right frame: the resource rows (food or soldiers, merit or prestige, jade or
// silver) with their bars, figures, shortcuts and switch icons, and the gold figure.
#include "hud/WKMainUIView.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "core/WKPlayerInfo.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "hud/mainUIViewParts.h"
#include "widgets/WKEffectButton.h"
#include "widgets/WKValueLabel.h"

#include <string>

using namespace mainUIViewParts;

namespace {

// Builds the HUD's top-right frame once and hands the pieces to the HUD's setters, so that later
// code can reach them. Small helpers each make one node, give up with null when creation fails,
// and otherwise attach or return it; addStockRow and addMeritRow combine them into whole rows,
// while the jade, silver and gold parts are put together directly in buildTopRightFrame. Rows are
// built in overlapping pairs at the same spot, and showSomeViews later leaves one of each pair
// visible. Everything hangs below the frame sprite, so scaling or hiding that sprite affects all
// of it.
engine::ProgressTimer* makeBar(const char* frame, const engine::Point& anchor, const engine::Point& midpoint)
{
    engine::ProgressTimer* bar = engine::ProgressTimer::create(makeSprite(frame));
    if (!bar) return nullptr;
    bar->setType(engine::ProgressTimerType::Bar);
    // A change rate of (1, 0) lets the bar grow in width only, at full height. Together with a
    // midpoint x of 1, which the callers pass, it fills from the right edge towards the left. No
    // percentage is set while building.
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setMidpoint(midpoint);
    bar->setAnchorPoint(anchor);
    return bar;
}

// The figure labels of the resource rows: centred, one line, tapped for the value tip.
WKValueLabel* figureLabel(WKMainUIView* hud, int tag, const engine::Size* size)
{
    // The label starts empty and without a parent; the caller still has to give it a position, a
    // text and a node to live in.
    WKValueLabel* label = WKValueLabel::create("", kFont, 30);
    if (!label) return nullptr;
    label->setHorizontalAlignment(engine::TextAlignment::Center);
    label->setVerticalAlignment(engine::VerticalTextAlignment::Center);
    // A null size leaves the label's own size alone; the jade figure uses this, while the others
    // pass a fixed box in which the number is centred.
    if (size) label->setContentSize(*size);
    label->setLimit(1);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // All seven figures share one touch handler, so the tag is what tells them apart: gold 1,
    // silver 2, food 3, merit 5, prestige 6, soldiers 7, jade 8. A new figure needs a tag of its
    // own.
    label->setTag(tag);
    label->setTouchHandle(hud, hudAction(&WKMainUIView::effectBttonAction));
    return label;
}

// An empty container that gives a row its own coordinates. It is attached to the parent at once,
// so the callers only fill it, and hiding it hides the whole row.
WKView* makeRow(engine::Node* parent, const engine::Size& size, const engine::Point& anchor, const engine::Point& at)
{
    WKView* row = WKView::create();
    if (!row) return nullptr;
    row->setContentSize(size);
    // The anchor must count for the position, otherwise the point passed in would mean the row's
    // bottom left corner rather than the corner named by the anchor.
    row->ignoreAnchorPointForPosition(false);
    row->setAnchorPoint(anchor);
    row->setPosition(at);
    parent->addChild(row, 0);
    return row;
}

// Returns the attached box so that a caller can read its size or put children into it; null means
// the picture could not be made and nothing was added.
engine::Sprite* addRowFrame(engine::Node* row, const char* picture, const engine::Point& anchor,
                            const engine::Point& at, int z)
{
    engine::Sprite* frame = makeSprite(picture);
    if (!frame) return nullptr;
    frame->setAnchorPoint(anchor);
    frame->setPosition(at);
    row->addChild(frame, z);
    return frame;
}

// The position is in row coordinates and refers to the anchor, not to the button's centre, unless
// the anchor is (0.5, 0.5). The touch handler is bound to the HUD, not to the row.
WKButton* addRowButton(engine::Node* row, WKMainUIView* hud, engine::ControlSelector handler,
                       const engine::Point& anchor, const engine::Point& at, const engine::Size& size,
                       const char* normal, const char* highlighted)
{
    WKButton* button = plainButton(WKButton::create(), hud, handler);
    if (!button) return nullptr;
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    setPictures(button, normal, highlighted);
    button->setPreferredSize(size);
    // The soldiers and merit boxes also have z 2, and nodes of equal z are drawn in the order they
    // were added. The buttons therefore have to be added after the box to lie over it.
    row->addChild(button, 2);
    return button;
}

// A button of a resource row: its handler, size and pictures.
struct RowButton {
    engine::ControlSelector handler;
    engine::Size size;
    const char* normal;
    const char* highlighted;
};

// The pieces of one resource row; each is null when it could not be made.
struct Row {
    // Null means the row was not built at all, and then the other pointers are null as well. That
    // is why the callers test this pointer alone, although the others may still be null one by one
    // when it is set.
    WKView* view = nullptr;
    engine::ProgressTimer* bar = nullptr;
    WKValueLabel* figure = nullptr;
    WKButton* open = nullptr;
    WKButton* icon = nullptr;
};

// A stock row (food, soldiers) hangs from the frame's top left: the box with its bar, the
// figure, the shortcut button on the left and the switch icon on the right.
struct StockRow {
    // The contents are placed from the row's left edge, so a different width moves neither the box
    // nor the buttons.
    float width;
    int boxZ;
    const char* bar;
    // The gap between the right edge of the box and the right end of the bar: with a box 250 wide
    // and an inset of 15 the bar ends at x 235.
    float barInset;
    int tag;
    int value;
    // Has to stay above 2, the z of the row's buttons, to keep the number on top; food uses 11 and
    // soldiers 3.
    int figureZ;
    RowButton open;
    RowButton icon;
};

// The box comes first because the bar and the figure are placed from its size. A piece that cannot
// be made is left null and the rest is still built, so one missing picture does not cost the whole
// row.
Row addStockRow(engine::Node* frame, WKMainUIView* hud, const engine::Size& figure, const StockRow& spec)
{
    Row row;
    // The row's top left corner is pinned to the frame's top left corner, at x 0 and y equal to
    // the frame's height.
    row.view = makeRow(frame, engine::Size(spec.width, 60), engine::Point(0, 1),
                       engine::Point(0, frame->getContentSize().height));
    if (!row.view) return row;
    engine::Sprite* box =
        addRowFrame(row.view, "zhuui_pic_youshangkuang2.png", engine::Point(0, 1), engine::Point(64, 54), spec.boxZ);
    // Without a box the size is zero, so the sums below still work and need no separate branch.
    const engine::Size boxSize = box ? box->getContentSize() : engine::Size();
    if ((row.bar = makeBar(spec.bar, engine::Point(1, 1), engine::Point(1, 0)))) {
        row.bar->setPosition(boxSize.width - spec.barInset, boxSize.height - 7);
        // The bar's position is in box coordinates, so the box is the only parent it may have.
        if (box) box->addChild(row.bar);
    }
    if ((row.figure = figureLabel(hud, spec.tag, &figure))) {
        // The figure is a child of the row, so this point counts from the row's bottom left, while
        // the box itself begins at x 64.
        row.figure->setPosition(boxSize.width - 40, boxSize.height / 2);
        row.figure->setString(format("%d", spec.value));
        row.view->addChild(row.figure, spec.figureZ);
    }
    row.open = addRowButton(row.view, hud, spec.open.handler, engine::Point(0, 0.5f), engine::Point(20, 27),
                            spec.open.size, spec.open.normal, spec.open.highlighted);
    // The icon's right edge sits at x 316, which is exactly the width of the food row; the
    // soldiers row, 326 wide, keeps 10 to spare on the right.
    row.icon = addRowButton(row.view, hud, spec.icon.handler, engine::Point(1, 0.5f), engine::Point(316, 27),
                            spec.icon.size, spec.icon.normal, spec.icon.highlighted);
    return row;
}

// A merit row (merit, prestige) stands at the frame's right: the box, the icon on its right,
// the figure and the bar inside the box.
struct MeritRow {
    const char* bar;
    int tag;
    int value;
    // Measured from the row's right edge to the icon's right edge: in a row 266 wide, 12 gives x
    // 254 for merit and 8 gives x 258 for prestige.
    float iconInset;
    RowButton icon;
};

// Unlike in a stock row, both the figure and the bar are children of the box, so they move with it
// and are missing from the screen if it could not be made.
Row addMeritRow(engine::Node* frame, WKMainUIView* hud, const engine::Point& place, const engine::Size& figure,
                const MeritRow& spec)
{
    Row row;
    row.view = makeRow(frame, engine::Size(266, 64), engine::Point(1, 1), place);
    if (!row.view) return row;
    // The box ends 39 short of the row's right edge, at x 227, which leaves the strip beside it
    // for the icon. 32 is the middle of the 64 high row.
    engine::Sprite* box = addRowFrame(row.view, "zhuui_pic_youshangkuang.png", engine::Point(1, 0.5f),
                                      engine::Point(266 - 39, 32), 2);
    const engine::Size boxSize = box ? box->getContentSize() : engine::Size();
    row.icon = addRowButton(row.view, hud, spec.icon.handler, engine::Point(1, 0.5f),
                            engine::Point(266 - spec.iconInset, 32), spec.icon.size, spec.icon.normal,
                            spec.icon.highlighted);
    if ((row.figure = figureLabel(hud, spec.tag, &figure))) {
        row.figure->setPosition(boxSize.width / 2, boxSize.height / 2);
        row.figure->setString(format("%d", spec.value));
        // The figure gets z 1 and the bar below keeps the default 0, so the number stays readable
        // over the bar although the bar is added later.
        if (box) box->addChild(row.figure, 1);
    }
    if ((row.bar = makeBar(spec.bar, engine::Point(1, 1), engine::Point(1, 0)))) {
        row.bar->setPosition(boxSize.width - 15, boxSize.height - 7);
        if (box) box->addChild(row.bar);
    }
    return row;
}

}  // namespace

// Must run before showSomeViews can have an effect on these rows, since that method works on the
// members stored here. The player record has to exist already, because its figures are read
// straight away.
void WKMainUIView::buildTopRightFrame()
{
    const engine::Size window = getContentSize();
    WKPlayerInfo* info = record();
    engine::Sprite* frame = makeSprite("zhuui_pic_youshangdi.png");
    // Without the frame nothing else is built and none of the members below is set.
    if (!frame) return;
    frame->setAnchorPoint(engine::Point(1, 1));
    // The scale passes on to all children, so the coordinates below are in the frame's unscaled
    // units and must not be multiplied by it again.
    frame->setScale(getMinWinScaleSize());
    frame->setPosition(window.width, window.height);
    addChild(frame, 2);
    setYouImg(frame);
    const engine::Size size = frame->getContentSize();
    const engine::Size figure(222, 54);

    // Food and soldiers occupy the same corner. Both are built here, and the food flag of the
    // scene mode decides which one is seen.
    const Row food = addStockRow(
        frame, this, figure,
        {316, 1, "zhuui_pic_tianchonglv1.png", 15, 3, info->getFood(), 11,
         {hudAction(&WKMainUIView::liangcaoOpenBtnFuc), engine::Size(64, 51), "zhuui_btn_jialv1.png",
          "zhuui_btn_jialv1_1.png"},
         {hudAction(&WKMainUIView::liangcaoIconBtnFuc), engine::Size(47, 45), "zhuui_pic_liangcaotubiao.png",
          "zhuui_pic_liangcaotubiao1.png"}});
    if (food.view) {
        setLiangcaoImg(food.view);
        setLiangcaoGress(food.bar);
        setLiangcaoLabel(food.figure);
        setLiangcaoOpenBtn(food.open);
        setLiangcaoIconButton(food.icon);
    }

    const Row soldiers = addStockRow(
        frame, this, figure,
        {326, 2, "zhuui_pic_tianchonglv.png", 20, 7, info->getForces(), 3,
         {hudAction(&WKMainUIView::shibingOpenBtnFuc), engine::Size(64, 51), "zhuui_btn_jialv1.png",
          "zhuui_btn_jialv_1.png"},
         {hudAction(&WKMainUIView::shibingIconBtnFuc), engine::Size(50, 42), "zhuui_pic_bingli.png",
          "zhuui_pic_bingli1.png"}});
    if (soldiers.view) {
        setShibingImg(soldiers.view);
        setShibingGress(soldiers.bar);
        setShibingLabel(soldiers.figure);
        setShibingOpenBtn(soldiers.open);
        setShibingIconBtn(soldiers.icon);
    }

    // Top right corner shared by the merit and prestige rows. In a frame 200 high it lies at y
    // 110, and the place for jade and silver further down at y 162.
    const engine::Point meritPlace(size.width, size.height / 2 + 10);
    const Row merit = addMeritRow(frame, this, meritPlace, figure,
                                  {"zhuui_pic_tianchonghuang1.png", 5, info->getJyungong(), 12,
                                   {hudAction(&WKMainUIView::jungongIconBtnFuc), engine::Size(39, 37),
                                    "zhuui_pic_jungong.png", "zhuui_pic_jungong1.png"}});
    if (merit.view) {
        setJungongImg(merit.view);
        setJungongIconButton(merit.icon);
        setJungongLabel(merit.figure);
        setJungongGress(merit.bar);
    }

    const Row prestige = addMeritRow(frame, this, meritPlace, figure,
                                     {"zhuui_pic_tianchonghuang.png", 6, info->getPrestige(), 8,
                                      {hudAction(&WKMainUIView::weiwangIconBtnFuc), engine::Size(39, 39),
                                       "zhuui_pic_weiwang.png", "zhuui_pic_weiwang1.png"}});
    // The icon button is not stored, unlike the merit one; it lives on as a child of the row and
    // works through its handler.
    if (prestige.view) {
        setWeiwangImg(prestige.view);
        setWeiwangLabel(prestige.figure);
        setWeiwangGress(prestige.bar);
    }
    if (engine::Sprite* gold = makeSprite("zhuui_pic_jinbi.png")) {
        gold->setAnchorPoint(engine::Point(0, 0));
        gold->setPosition(189, 25);
        frame->addChild(gold, 2);
    }
    // The button's right edge at x 174 leaves 15 units before the coin picture, whose left edge is
    // at 189.
    if (WKEffectButton* buy = plainButton(WKEffectButton::create(), this, hudAction(&WKMainUIView::jinbiBuyAction))) {
        buy->setAnchorPoint(engine::Point(1, 0));
        buy->setPosition(174, 21);
        setPictures(buy, "zhuui_btn_jia1.png", "zhuui_btn_jia1_p.png");
        buy->setPreferredSize(engine::Size(42, 42));
        frame->addChild(buy, 2);
        setJinbiByButton(buy);
    }
    const engine::Size goldSize(120, 35);
    if (WKValueLabel* label = figureLabel(this, 1, &goldSize)) {
        label->ignoreAnchorPointForPosition(false);
        // Replaces the centre anchor set by figureLabel, so that (260, 27) is the bottom left
        // corner of the 120 by 35 box.
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(260, 27);
        label->setString(format("%d", goldTotal(info)));
        frame->addChild(label, 2);
        setJinbiLabel(label);
    }

    const engine::Point jadePlace(size.width, size.height / 2 + 62);
    if (WKView* row = makeRow(frame, engine::Size(296, 64), engine::Point(1, 1), jadePlace)) {
        setYushiImg(row);
        // The box is not kept, because nothing here depends on its size: the other pieces are
        // placed from the row's right edge.
        addRowFrame(row, "zhuui_pic_youshangkuang2.png", engine::Point(1, 0.5f), engine::Point(296 - 39, 32), 1);
        addRowButton(row, this, hudAction(&WKMainUIView::yushiOpenBtnFuc), engine::Point(0.5f, 0.5f),
                     engine::Point(296 - 280, 32), engine::Size(64, 51), "zhuui_btn_jiayin1.png", "zhuui_btn_jiayin1_1.png");
        addRowButton(row, this, hudAction(&WKMainUIView::yushiIconBtnFuc), engine::Point(0.5f, 0.5f),
                     engine::Point(296 - 28, 32), engine::Size(50, 50), "zhuui/zhuui_btn_yushi1.png",
                     "zhuui/zhuui_btn_yushi1.png");
        if (engine::ProgressTimer* bar = makeBar("zhuui_pic_tianchongyin1.png", engine::Point(1, 0.5f), engine::Point(1, 0.5f))) {
            bar->setPosition(296 - 60, 32);
            // z 7 puts the bar above the box (1) and the buttons (2), and the figure at z 8 goes
            // above the bar.
            row->addChild(bar, 7);
            setYushiGress(bar);
        }
        if (WKValueLabel* label = figureLabel(this, 8, nullptr)) {
            // Anchored by its right middle at x 216, so a longer number extends to the left and
            // its end stays put.
            label->setAnchorPoint(engine::Point(1, 0.5f));
            label->setPosition(296 - 80, 32);
            label->setString(format("%d", info->getBowlder()));
            row->addChild(label, 8);
            setYushiLabel(label);
        }
    }

    // Shares its top right corner with the jade row but is 24 wider, so equal distances from the
    // right edge line up in both rows.
    if (WKView* row = makeRow(frame, engine::Size(320, 64), engine::Point(1, 1), jadePlace)) {
        setYinbiImg(row);
        addRowFrame(row, "zhuui_pic_youshangkuang2.png", engine::Point(1, 0.5f), engine::Point(320 - 39, 32), 1);
        if (WKValueLabel* label = figureLabel(this, 2, &figure)) {
            label->setPosition(320 - 150, 32);
            label->setString(format("%d", info->getCopper()));
            row->addChild(label, 8);
            setYinbiLabel(label);
        }
        if (engine::ProgressTimer* bar = makeBar("zhuui_pic_tianchongyin.png", engine::Point(1, 0.5f), engine::Point(1, 0))) {
            bar->setPosition(320 - 59, 32);
            row->addChild(bar, 7);
            setYinbiGress(bar);
        }
        setYinbiOpenButton(addRowButton(row, this, hudAction(&WKMainUIView::yinbiOpenBtnFuc), engine::Point(0.5f, 0.5f),
                                        engine::Point(320 - 280, 32), engine::Size(64, 51), "zhuui_btn_jiayin.png",
                                        "zhuui_btn_jialv1_1.png"));
        // Read once while building: a later change of this flag does not change the icon pictures
        // by itself.
        const bool newArea = info->getInnewarea() != 0;
        WKButton* icon = addRowButton(row, this, hudAction(&WKMainUIView::yinbiIconBtnFuc), engine::Point(0.5f, 0.5f),
                                      engine::Point(320 - 30, 32), engine::Size(40, 40),
                                      newArea ? "zhuui_pic_yinbiyushi.png" : "zhuui_pic_yinbitubiao.png",
                                      newArea ? "zhuui_pic_yinbiyushi1.png" : "zhuui_pic_yinbitubiao.png");
        // The ordinary silver icon has the same picture for both states, so the zoom is what shows
        // the touch there.
        if (icon) icon->setZoomOnTouchDown(true);
        setyinbiIconButton(icon);
    }
}
