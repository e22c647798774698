// The secretary's bubble: texts by type, a ten-second life on the picture, the tap by type.
#include "hud/WKBubbleView.h"

#include "framework/WKButton.h"
#include "hud/hudActions.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/Random.h"

namespace {
// Builds a hidden picture that carries both labels and the tap button, so showing or hiding the
// picture governs the whole bubble. Setting a type records it, changes the texts where that type
// has its own and restarts the timer on the picture; a later tap acts on the recorded type. The
// timer's end only hides the picture. Initialisation must come first, because the picture and
// labels are used without null checks.
constexpr const char* kPicture = "ui/ccbResources/xiaomishu/tishi_pic_duihua.png";
constexpr const char* kGreetingTitle = "主公，欢迎进入凌岳风云";
// The count is tied to the mask in `setInfo`, which keeps the low three bits of a random number:
// 13 & 7 picks entry 5. Another number of greetings needs another way of choosing.
const char* const kGreetings[8] = {
    "如今国家兴盛，政务繁多，快来处理一下吧",
    "一日不见，又堆积了好多政务呢",
    "妾身可把您盼来了，好多政务等着您处理呢",
    "国不可一日无君，政务不可一日不理啊",
    "内政加外交，妾身可攒了一堆政务待您处理呢",
    "您治国有方，百姓争相纳税投军，主公快来看看吧",
    "是不是又忘记处理政务了？妾身都为您记上了哦",
    "今日要事妾身都为您记上了，一定要来看看哦",
};
}  // namespace

WKBubbleView* WKBubbleView::create()
{
    auto* view = new WKBubbleView();
    if (!view->init()) {
        // Drops the reference that `new` gave; on success the autorelease pool takes it over
        // instead, so the caller must retain or add the view to keep it.
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool WKBubbleView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 502, 156))) return false;
    // A see-through strip: touches between its own buttons reach what lies below.
    setSwallowsTouches(false);
    const engine::Size& size = getContentSize();

    engine::Sprite* image = engine::Sprite::create(kPicture);
    // Without the picture the bubble keeps its texts and tap on an image of no size.
    if (!image) image = engine::Sprite::create();
    image->setPosition(engine::Point(size.width / 2, size.height / 2));
    image->setVisible(false);
    addChild(image);
    setBgImg(image);
    // The children are placed in the picture's own coordinates, measured down from its top edge.
    // The title starts 10 below the top and is 30 high, so it ends at 40, exactly where the
    // message begins; moving or resizing one means adjusting the other.
    const engine::Size imageSize = image->getContentSize();

    WKLabel* title = WKLabel::create();
    title->setAnchorPoint(engine::Point(0.5f, 1));
    title->setPosition(engine::Point(imageSize.width / 2, imageSize.height - 10));
    title->setDimensions(engine::Size(350, 30));
    title->setFontSize(22);
    title->setString("主公，欢迎进入凌岳风云。");
    image->addChild(title);
    setTitleLabel(title);

    WKLabel* info = WKLabel::create();
    info->setAnchorPoint(engine::Point(0, 1));
    info->setPosition(engine::Point(18, imageSize.height - 40));
    info->setDimensions(engine::Size(350, 90));
    info->setHorizontalAlignment(engine::TextAlignment::Left);
    info->setVerticalAlignment(engine::VerticalTextAlignment::Top);
    info->setFontSize(22);
    info->setString(kGreetings[0]);
    image->addChild(info);
    setInfoLabel(info);

    if (WKButton* button = WKButton::create()) {
        // The button covers the full picture, so a tap anywhere on it counts.
        button->setPreferredSize(imageSize);
        button->setPosition(engine::Point(imageSize.width / 2, imageSize.height / 2));
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKBubbleView::infoButtonFun),
            engine::kControlEventTouchUpInside);
        image->addChild(button);
    }
    return true;
}

void WKBubbleView::setInfo(BubbleType type)
{
    const bool warWithoutTexts =
        type == BubbleTypeMinerWar || type == BubbleTypeResWar || type == BubbleTypeBowlderWar;
    // With the area war (5) on screen, a call with type 3 leaves the recorded type at 5, so the
    // tap still enters the area war. With the picture hidden, type 3 is recorded although nothing
    // appears.
    if (!(warWithoutTexts && bgImg_->isVisible() && bubbleType_ == BubbleTypeAreaWar)) setBubbleType(type);

    switch (type) {
    case BubbleTypePromotion:
        bgImg_->setVisible(true);
        titleLabel_->setString("升官");
        infoLabel_->setString("恭喜主公，吏部发来文书，主公即刻便可升官加爵，赶快前往查看吧");
        break;
    case BubbleTypeGreeting:
        bgImg_->setVisible(true);
        titleLabel_->setString(kGreetingTitle);
        infoLabel_->setString(kGreetings[engine::Random::nextU32() & 7u]);
        break;
    case BubbleTypeAreaWar:
        bgImg_->setVisible(true);
        titleLabel_->setString("主公，地区战开启了。");
        infoLabel_->setString("三国大战，生死存亡，主公快去征战沙场吧！");
        break;
    // Types without texts change neither the wording nor the visibility; a bubble already on
    // screen keeps its old message.
    default:
        break;
    }

    // A hidden bubble gets no timer.
    if (!bgImg_->isVisible()) return;
    // The former countdown must go first: a bubble shown at second 0 and renewed at second 8 would
    // otherwise vanish at 10 instead of 18.
    bgImg_->stopActionByTag(kLifeActionTag);
    engine::Sequence* life = engine::Sequence::create(
        engine::DelayTime::create(kLifeSeconds),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKBubbleView::endBackCall)),
        nullptr);
    // The tag is what lets the next `setInfo` find and stop this countdown.
    life->setTag(kLifeActionTag);
    bgImg_->runAction(life);
}

void WKBubbleView::infoButtonFun(engine::Object*, unsigned)
{
    // Goes by the recorded type, not by the text on screen; with no type recorded the tap does
    // nothing.
    switch (bubbleType_) {
    case BubbleTypePromotion:
        openHudTabPanel("policy.shengguan");
        break;
    case BubbleTypeGreeting:
        openHudTabPanel("secretary.zhengwu");
        break;
    case BubbleTypeMinerWar:
        enterHudWar("enterMiner");
        break;
    case BubbleTypeResWar:
        enterHudWar("enterResWar");
        break;
    case BubbleTypeAreaWar:
        enterHudWar("enterAreaWar");
        break;
    case BubbleTypeBowlderWar:
        enterHudWar("enterBowlderResWar");
        break;
    default:
        break;
    }
}

void WKBubbleView::endBackCall()
{
    // Labels and button vanish with their parent. The recorded type survives, which is why
    // `setInfo` tests visibility too before it lets an area war keep its place.
    bgImg_->setVisible(false);
}
