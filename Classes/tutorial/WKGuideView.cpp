/*
 * Builds the bubble in init, then types str_ into word_ from a timer that animateWord starts. Each
 * tick moves wordIndex_, a byte offset into str_, past one UTF-8 character, so the prefix shown
 * does not cut a character in half. The arrow's visibility doubles as the mark that typing is
 * over: the last tick sets it, and ccTouchEnded reads it to choose between completing the text and
 * reporting the bubble to WKGuideManager. The text must be set before typing starts, or the first
 * tick finds it empty and ends.
 */
#include "tutorial/WKGuideView.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/nodeFactories.h"
#include "core/textHelpers.h"
#include "tutorial/WKGuideManager.h"

namespace {

// Layout of one style and side: content size, text box and its top-left corner, portrait
// centre, name-plate top-left corner, arrow bottom-left corner.
struct BubbleLayout {
    engine::Size content;
    const char* background;
    engine::Size text;
    engine::Point textCorner;
    engine::Point portrait;
    engine::Point namePlate;
    engine::Point arrow;
};

// Points are in the bubble's own coordinates, y upwards. Style 1 wins over the side; otherwise
// only right == 1 picks the mirrored layout. The left text box ends at x 118 + 390 = 508 of 558,
// and at y 153 - 130 = 23.
const BubbleLayout& layoutFor(int style, int right)
{
    static const BubbleLayout kLeft{{558, 202}, "general/guidetalkbg.png", {390, 130}, {118, 153},
                                    {58, 130},  {-2, 83},                  {470, 0}};
    static const BubbleLayout kRight{{558, 202}, "general/guidetalkbg2.png", {390, 130}, {80, 153},
                                     {500, 130}, {438, 83},                  {88, 0}};
    static const BubbleLayout kGold{{572, 170}, "general/guidetalk_goldbg.png", {474, 130}, {52, 150},
                                    {0, 0},     {0, 0},                         {470, 0}};
    if (style == 1) return kGold;
    return right == 1 ? kRight : kLeft;
}

// A missing picture becomes a blank sprite, so callers can place it and add children without a
// null test.
engine::Sprite* pictureOrEmpty(const char* file)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

// Bytes of the UTF-8 character whose lead byte is `lead`: 1 to 4.
unsigned characterLength(unsigned char lead)
{
    // Tested from the longest down, since each bound also admits the longer leads: 0xE6, the first
    // byte of "曹", fails 0xF0 and gives 3. ASCII, 0 and stray continuation bytes give 1, so typing
    // still advances.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

WKGuideView* WKGuideView::create(int right, int waits, int style)
{
    auto* view = new WKGuideView();
    if (view->init(right, waits, style)) {
        view->autorelease();
        return view;
    }
    view->release();
    return nullptr;
}

std::string WKGuideView::parseWord(const std::string& text)
{
    std::string result = text;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    auto textOf = [](engine::String* value) { return value ? value->getString() : std::string(); };
    // Without a player record both names are empty and nation 0 picks "刘备", so the marks still
    // vanish from the text.
    const std::string general = player ? textOf(player->getGeneralname()) : std::string();
    const std::string name = player ? textOf(player->getPlayername()) : std::string();
    const int nation = player ? player->getNation() : 0;
    const char* ruler = nation == 1 ? "曹操" : nation == 3 ? "孙权" : "刘备";
    replace_all(result, "$wu", general);
    replace_all(result, "$me", name);
    replace_all(result, "$nation", ruler);
    return result;
}

WKGuideView::WKGuideView() = default;

WKGuideView::~WKGuideView() = default;

const char* WKGuideView::getClassName() const
{
    return "WKGuideView";
}

bool WKGuideView::init(int right, int waits, int style)
{
    const BubbleLayout& layout = layoutFor(style, right);
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0), layout.content.width, layout.content.height))
        return false;
    // Set before createWordLabel below, which picks its layout from these two fields and not from
    // the arguments.
    style_ = style;
    right_ = right;
    setSwallowsTouches(true);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    array_ = engine::Array::create();
    str_ = engine::String::create("");

    engine::Sprite* background = pictureOrEmpty(layout.background);
    background->setPosition(engine::Point(layout.content.width / 2, layout.content.height / 2));
    addChild(background, 0);

    word_ = createWordLabel();
    addChild(word_, 2);

    // The gold style makes the portrait and name label too but leaves them out of the scene; the
    // Refs keep them, so code that fills them through the getters needs no special case.
    avator_ = engine::Sprite::create();
    avator_->setScale(1.1f);
    engine::Sprite* plate = pictureOrEmpty("general/guide_name.png");
    avatorName_ = createLabel(engine::Size(124, 40), 20, engine::TextAlignment::Center);
    avatorName_->setAnchorPoint(engine::Point(0, 0));
    avatorName_->setPosition(engine::Point(0, 2));
    plate->addChild(avatorName_);
    if (style != 1) {
        avator_->setPosition(layout.portrait);
        addChild(avator_, 0);
        plate->setAnchorPoint(engine::Point(0, 1));
        plate->setPosition(layout.namePlate);
        addChild(plate, 0);
    }

    if (waits == 1) {
        engine::Sprite* arrow = pictureOrEmpty("general/guideskipbutton1.png");
        arrow->setAnchorPoint(engine::Point(0, 0));
        // kGold serves both sides, so its right-hand arrow place, the same x 88 as in kRight, is
        // chosen here.
        arrow->setPosition(style == 1 && right == 1 ? engine::Point(88, 0) : layout.arrow);
        // Only a waiting bubble gets this tag; the tick and tap handlers look it up and take null
        // to mean there is no arrow.
        arrow->setTag(kArrowTag);
        arrow->setVisible(false);
        addChild(arrow, 0);
        // The moves of -8 and +8 cancel out, so the endless repeat does not drift.
        arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, engine::Point(0, -8)), engine::MoveBy::create(0.5f, engine::Point(0, 8)),
            nullptr)));
    }
    return true;
}

engine::LabelTTF* WKGuideView::getWord() const
{
    return word_;
}

void WKGuideView::setWord(engine::LabelTTF* word)
{
    word_ = word;
}

engine::Sprite* WKGuideView::getAvator() const
{
    return avator_;
}

void WKGuideView::setAvator(engine::Sprite* avator)
{
    avator_ = avator;
}

engine::LabelTTF* WKGuideView::getAvatorName() const
{
    return avatorName_;
}

void WKGuideView::setAvatorName(engine::LabelTTF* name)
{
    avatorName_ = name;
}

engine::String* WKGuideView::getStr() const
{
    return str_;
}

void WKGuideView::setStr(engine::String* text)
{
    // Null becomes an empty string because the tick and tap handlers read str_ untested.
    // wordIndex_ is left alone, so a new text is typed from the old offset unless setWordIndex
    // resets it.
    str_ = text ? text : engine::String::create("");
}

void WKGuideView::setStr(const std::string& text)
{
    str_ = engine::String::create(text);
}

engine::Array* WKGuideView::getArray() const
{
    return array_;
}

void WKGuideView::setArray(engine::Array* labels)
{
    // An empty list replaces null, as addCopy and the handlers use array_ untested. Labels of the
    // former list stay on the bubble.
    array_ = labels ? labels : engine::Array::create();
}

engine::LabelTTF* WKGuideView::createWordLabel()
{
    const BubbleLayout& layout = layoutFor(style_, right_);
    engine::LabelTTF* label = createLabel(layout.text, 23, engine::TextAlignment::Left);
    label->setVerticalAlignment(engine::VerticalTextAlignment::Top);
    label->setColor(engine::Color3B(255, 255, 255));
    // Anchored at the top-left corner, so lines run down from textCorner and a copy lies exactly
    // in line with word_.
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(layout.textCorner);
    return label;
}

void WKGuideView::animateWord()
{
    schedule(engine::selector<engine::ScheduleSelector>(&WKGuideView::animateWordUpdate), kTypingInterval);
}

void WKGuideView::addCopy(const std::string& text)
{
    engine::LabelTTF* copy = createWordLabel();
    copy->setString(text);
    // Depth 0 puts the copy beneath word_, which is at 2; the list remembers it so that it can be
    // taken off later.
    addChild(copy, 0);
    array_->addObject(copy);
}

void WKGuideView::animateWordUpdate(float)
{
    const std::string& text = str_->getString();
    const int length = static_cast<int>(text.size());
    // At or past the end, as with an empty text, the lead is 0 and the step 1; the clamp below
    // then gives length and typing ends on this tick.
    const unsigned char lead = wordIndex_ < length ? static_cast<unsigned char>(text[wordIndex_]) : 0;
    const int step = static_cast<int>(characterLength(lead));
    // For "a曹", 4 bytes, the index goes to 1, then 4. The clamp also covers a last character that
    // is cut short.
    wordIndex_ = wordIndex_ + step > length ? length : wordIndex_ + step;
    const std::string shown = text.substr(0, static_cast<size_t>(wordIndex_));
    word_->setString(shown);
    addCopy(shown);
    // Each tick adds one copy, so from the third on the oldest goes. It leaves the bubble first,
    // while index 0 still names it.
    while (array_->count() > 2) {
        if (auto* oldest = dynamic_cast<engine::Node*>(array_->objectAtIndex(0))) oldest->removeFromParent();
        array_->removeObjectAtIndex(0);
    }
    if (wordIndex_ >= length) {
        if (engine::Node* arrow = getChildByTag(kArrowTag)) arrow->setVisible(true);
        unschedule(engine::selector<engine::ScheduleSelector>(&WKGuideView::animateWordUpdate));
    }
}

bool WKGuideView::ccTouchBegan(engine::Touch*, engine::Event*)
{
    // Takes the touch without testing its place, so a tap outside the box counts too.
    return true;
}

void WKGuideView::ccTouchEnded(engine::Touch*, engine::Event*)
{
    engine::Node* arrow = getChildByTag(kArrowTag);
    // A bubble without an arrow skips the completing step: its first tap reports it even while the
    // text is still being typed.
    if (arrow && !arrow->isVisible()) {
        unschedule(engine::selector<engine::ScheduleSelector>(&WKGuideView::animateWordUpdate));
        const std::string& text = str_->getString();
        wordIndex_ = static_cast<int>(text.size());
        word_->setString(text);
        // The copies typed so far give way to two of the whole text, kept in the list so that
        // they leave with the bubble's other copies.
        for (engine::Object* object : *array_)
            if (auto* label = dynamic_cast<engine::Node*>(object)) label->removeFromParent();
        array_->removeAllObjects();
        addCopy(text);
        addCopy(text);
        arrow->setVisible(true);
        return;
    }
    // Keeps the bubble alive until this method returns, even if processNode drops the last other
    // reference to it.
    engine::Ref<WKGuideView> self(this);
    WKGuideManager::sharedInstance()->processNode(this);
}
