/*
 * Plays an eight-picture opening film over the whole window and then offers a button that removes
 * it. Steps hand over through actions and timers: a finished step runs getEndAction(), which fades
 * and drops its big picture, addSmallPic() leaves a thumbnail on the board, and aniNextPic() flies
 * in the next picture, enlarges it and starts its step. bgs_ collects the big pictures in step
 * order, so bigPicture() finds the current one by number. Timings and most places come from the
 * config dictionary. After step 8, all_end() waits for a flag in the player's temp info before it
 * shows the button.
 */
#include "tutorial/WKGuideFilmView.h"

#include "core/WKPlayerDataManager.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "tutorial/guideHelpers.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/ClipIn.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Shake.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <string>

namespace {

// Kept outside the film object, so the state can still be read before a film is created and after
// it is gone.
int gState = WKGuideFilmView::kStateNotShown;
bool gRegistered = false;

// Clears the registration mark along with the state, so the next setState() registers this
// function again.
void resetState()
{
    gState = WKGuideFilmView::kStateNotShown;
    gRegistered = false;
}

constexpr const char* kAnalysisOverKey = "guide_analyzeGeneralInfo_over";
constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;

// Top-left corners of the eight thumbnails, y measured down from the page's top edge.
constexpr float kSlots[8][2] = {{0, 0},   {186, 0},   {657, 0},   {0, 226},
                                {248, 226}, {540, 226}, {0, 433}, {336, 433}};

engine::Size windowSize()
{
    return engine::Director::getInstance()->getWinSize();
}

void playEffect(const char* file)
{
    engine::AudioEngine::sharedEngine()->playEffect(file);
}

// A sprite of the picture, or an empty one when the picture is missing or not a plain path.
engine::Sprite* pictureOrEmpty(const std::string& file)
{
    engine::Sprite* sprite = isPlainPicturePath(file) ? engine::Sprite::create(file) : nullptr;
    return sprite ? sprite : engine::Sprite::create();
}

// Wraps an int as a string object, because CallFuncO can carry nothing but an engine::Object to
// its callback; numberOf() unwraps it there.
engine::String* number(int n)
{
    return engine::String::create(std::to_string(n));
}

// Gives -1 for anything that is not a string. The callbacks rely on this: -1 fails their range
// checks and matches no step.
int numberOf(engine::Object* object)
{
    auto* text = dynamic_cast<engine::String*>(object);
    return text ? text->intValue() : -1;
}

// A null dictionary, a missing key and a value that is not a string all read as "", so callers
// need no checks of their own.
std::string textValue(engine::Dictionary* dict, const char* key)
{
    auto* text = dict ? dynamic_cast<engine::String*>(dict->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

}  // namespace

int WKGuideFilmView::getState()
{
    return gState;
}

void WKGuideFilmView::setState(int state)
{
    // Registered on first change, so every test starts with the film not shown.
    if (!gRegistered) {
        gRegistered = true;
        engine::registerSingleton(&resetState);
    }
    gState = state;
}

WKGuideFilmView* WKGuideFilmView::create()
{
    auto* film = new WKGuideFilmView();
    if (!film->init()) {
        // Dropping the last reference runs the destructor, so a film that fails to start still
        // leaves the state at finished and switches to the battle music.
        film->release();
        return nullptr;
    }
    film->autorelease();
    return film;
}

WKGuideFilmView::WKGuideFilmView()
{
    // The state changes on construction, before init() has built anything.
    setState(kStatePlaying);
    // The catch-up chain may have finished already: its "1" stays.
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    if (temp && textValue(temp, kAnalysisOverKey) != "1") temp->setObject(engine::String::create("0"), kAnalysisOverKey);
}

WKGuideFilmView::~WKGuideFilmView()
{
    // Tied to destruction rather than to the fight button, so the state and the music change
    // however the film is removed.
    setState(kStateFinished);
    engine::AudioEngine::sharedEngine()->playBackgroundMusic("music/battleground_bgm.mp3", true);
}

const char* WKGuideFilmView::getClassName() const
{
    return "WKGuideFilmView";
}

bool WKGuideFilmView::init()
{
    engine::AudioEngine::sharedEngine()->playBackgroundMusic("music/kaichangdonghua_bgm.mp3", true);
    const engine::Size window = windowSize();
    if (!WKView::init(engine::Rect(0, 0, window.width, window.height))) return false;
    engine::Dictionary* config = engine::Dictionary::createWithContentsOfFile("datafiles/guideMovieConfig.plist");
    // A missing config becomes an empty dictionary. The film then still runs, but its delays,
    // places and scales read as 0.
    setConfig(config ? config : engine::Dictionary::create());
    engine::Array* words = engine::Array::createWithContentsOfFile("datafiles/guideMovieWordPos.plist");
    setWordPos_1(words ? words : engine::Array::create());
    // Both arrays must exist before movie_step_1() below, since the steps add to them without a
    // null check.
    setBgs(engine::Array::create());
    setBlacks(engine::Array::create());
    setColor(engine::Color3B(0, 0, 0));
    setFillAlpha(255);
    setSwallowsTouches(true);

    engine::Sprite* background = pictureOrEmpty("guideMovie/bg.png");
    background->setScale(getMaxWinScaleSize());
    background->setPosition(engine::Point(window.width / 2, window.height / 2));
    // Stays hidden during step 1 and is shown by addSmallPic(0), once the first big picture is
    // gone.
    background->setVisible(false);
    addChild(background);
    setBg(background);

    // The board is a fully transparent layer of 960 by 640 units that carries the thumbnails and
    // the big pictures from step 2 on. Its children are placed in design units from its lower left
    // corner, and its scale and position fit them all to the window at once.
    engine::LayerColor* board = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), kDesignWidth, kDesignHeight);
    // A layer ignores its anchor point when placed unless told otherwise; without this line the
    // board's corner instead of its centre would land in the middle of the window.
    board->ignoreAnchorPointForPosition(false);
    board->setAnchorPoint(engine::Point(0.5f, 0.5f));
    board->setScale(getPanelWinScaleSize());
    board->setPosition(engine::Point(window.width / 2, window.height / 2));
    addChild(board);
    setBoard(board);

    // Comes last because the step uses the config, the arrays and the size set up above.
    movie_step_1();
    return true;
}

bool WKGuideFilmView::ccTouchBegan(engine::Touch*, engine::Event*)
{
    // Claims the touch wherever it lands. Together with setSwallowsTouches(true) in init() this
    // keeps taps from going on to what lies beneath the film.
    return true;
}

// --- Properties ---------------------------------------------------------------------------------

engine::Dictionary* WKGuideFilmView::getConfig() const { return config_; }
void WKGuideFilmView::setConfig(engine::Dictionary* config) { config_ = config; }
engine::Array* WKGuideFilmView::getWordPos_1() const { return wordPos_1_; }
void WKGuideFilmView::setWordPos_1(engine::Array* positions) { wordPos_1_ = positions; }
engine::LayerColor* WKGuideFilmView::getBoard() const { return board_; }
void WKGuideFilmView::setBoard(engine::LayerColor* board) { board_ = board; }
engine::Array* WKGuideFilmView::getBgs() const { return bgs_; }
void WKGuideFilmView::setBgs(engine::Array* pictures) { bgs_ = pictures; }
engine::Array* WKGuideFilmView::getBlacks() const { return blacks_; }
void WKGuideFilmView::setBlacks(engine::Array* pictures) { blacks_ = pictures; }
engine::Sprite* WKGuideFilmView::getBg() const { return bg_; }
void WKGuideFilmView::setBg(engine::Sprite* background) { bg_ = background; }

// --- Configuration ------------------------------------------------------------------------------

std::string WKGuideFilmView::readConfigString(const char* section, const char* key) const
{
    auto* values = config_ ? dynamic_cast<engine::Dictionary*>(config_->objectForKey(section)) : nullptr;
    return textValue(values, key);
}

int WKGuideFilmView::readConfigInt(const char* section, const char* key) const
{
    // A section that is missing or not a dictionary reads like a missing key, so a gap in the
    // config gives 0 and not a crash.
    auto* values = config_ ? dynamic_cast<engine::Dictionary*>(config_->objectForKey(section)) : nullptr;
    auto* text = values ? dynamic_cast<engine::String*>(values->objectForKey(key)) : nullptr;
    return text ? text->intValue() : 0;
}

float WKGuideFilmView::readConfigFloat(const char* section, const char* key) const
{
    auto* values = config_ ? dynamic_cast<engine::Dictionary*>(config_->objectForKey(section)) : nullptr;
    auto* text = values ? dynamic_cast<engine::String*>(values->objectForKey(key)) : nullptr;
    return text ? text->floatValue() : 0.0f;
}

// Turns the table's top-down y into the board's bottom-up y. Slot 5 is {248, 226} in the table and
// gives (248, 414), as 640 - 226 = 414. A slot outside 1 to 8 gives (0, 640), the same corner as
// slot 1.
engine::Point WKGuideFilmView::slotCorner(int slot)
{
    if (slot < 1 || slot > 8) return engine::Point(0, kDesignHeight);
    return engine::Point(kSlots[slot - 1][0], kDesignHeight - kSlots[slot - 1][1]);
}

// --- Common transitions -------------------------------------------------------------------------

engine::Sprite* WKGuideFilmView::bigPicture(int step) const
{
    // Steps count from 1 and the array from 0. The look-up holds only while pictures are appended
    // in step order and never taken out of bgs_, even after they have left the scene.
    if (!bgs_ || step < 1 || static_cast<unsigned>(step) > bgs_->count()) return nullptr;
    return dynamic_cast<engine::Sprite*>(bgs_->objectAtIndex(static_cast<unsigned>(step - 1)));
}

// Builds a new action on every call, because a running action belongs to one node and the picture
// and its pieces all fade at the same time.
engine::FiniteTimeAction* WKGuideFilmView::getBigFadeoutAction()
{
    return engine::Sequence::create(engine::DelayTime::create(readConfigFloat("big_small_delay", "value")),
                                    engine::FadeOut::create(readConfigFloat("bg_fadeout_time", "value")), nullptr);
}

// Closes step n + 1, so callers pass the step number less one: end_2() passes 1. The sequence runs
// on the film and not on the picture, because the picture is removed halfway through and the rest
// must still happen.
engine::FiniteTimeAction* WKGuideFilmView::getEndAction(engine::Node* picture, int n)
{
    using engine::CallFuncO;
    using engine::CallFuncOSelector;
    // The same two values that make up getBigFadeoutAction(), so the picture is removed when its
    // fade is over. With a delay of 0.5 and a fade of 1 the wait is 1.5 seconds. Change both
    // places together.
    const float fade = readConfigFloat("big_small_delay", "value") + readConfigFloat("bg_fadeout_time", "value");
    engine::Array* steps = engine::Array::create();
    steps->addObject(CallFuncO::create(this, engine::selector<CallFuncOSelector>(&WKGuideFilmView::fadeBigPicture), picture));
    steps->addObject(engine::DelayTime::create(fade));
    steps->addObject(CallFuncO::create(this, engine::selector<CallFuncOSelector>(&WKGuideFilmView::removeBigPicture), picture));
    // After the last step (n = 7) no further picture flies in, so the black pictures are not
    // brought back.
    if (n < 7) {
        steps->addObject(CallFuncO::create(this, engine::selector<CallFuncOSelector>(&WKGuideFilmView::setBlacksVisible),
                                           engine::String::create("1")));
    }
    steps->addObject(CallFuncO::create(this, engine::selector<CallFuncOSelector>(&WKGuideFilmView::addSmallPic), number(n)));
    // Step 8 goes on to the ending here, after its own thumbnail has been placed by the action
    // before.
    if (n >= 7) {
        steps->addObject(engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::all_end)));
    }
    return engine::Sequence::create(steps);
}

void WKGuideFilmView::fadeBigPicture(engine::Object* picture)
{
    if (auto* node = dynamic_cast<engine::Node*>(picture)) node->runAction(getBigFadeoutAction());
}

void WKGuideFilmView::removeBigPicture(engine::Object* picture)
{
    // Takes the picture off the scene but leaves its entry in bgs_, which keeps the later pictures
    // at their positions.
    if (auto* node = dynamic_cast<engine::Node*>(picture)) node->removeFromParent();
}

// "1" brings the black pictures back at once, and any other value fades them out. The fade lasts
// small_scale_time, the time the next big picture takes to grow, so both finish together.
void WKGuideFilmView::setBlacksVisible(engine::Object* flag)
{
    const bool shown = numberOf(flag) == 1;
    for (engine::Object* object : *blacks_) {
        auto* black = dynamic_cast<engine::Sprite*>(object);
        if (!black) continue;
        if (shown) {
            // The opacity has to be restored here, because the earlier fade left it at 0; making
            // the sprite visible alone would show nothing.
            black->setOpacity(255);
            black->setVisible(true);
        } else {
            black->runAction(engine::FadeOut::create(readConfigFloat("small_scale_time", "value")));
        }
    }
}

// Places the black picture and the thumbnail of step n + 1, then starts the next picture. For n =
// 0 that is small_black_1 and small_1 at (0, 640). A value outside 0 to 7 is dropped, which ends
// the chain.
void WKGuideFilmView::addSmallPic(engine::Object* object)
{
    const int n = numberOf(object);
    if (n < 0 || n > 7) return;
    const engine::Point corner = slotCorner(n + 1);
    if (n == 0 && bg_) bg_->setVisible(true);
    engine::Sprite* black = pictureOrEmpty("guideMovie/small_black_" + std::to_string(n + 1) + ".png");
    // slotCorner() returns a top-left corner, so both sprites hang from theirs.
    black->setAnchorPoint(engine::Point(0, 1));
    black->setPosition(corner);
    board_->addChild(black);
    blacks_->addObject(black);
    engine::Sprite* thumbnail = pictureOrEmpty("guideMovie/small_" + std::to_string(n + 1) + ".png");
    thumbnail->setAnchorPoint(engine::Point(0, 1));
    thumbnail->setPosition(corner);
    thumbnail->setOpacity(255);
    // Added after the black picture of the same slot, so it is drawn over it.
    board_->addChild(thumbnail);
    thumbnail->runAction(engine::CallFuncO::create(
        this, engine::selector<engine::CallFuncOSelector>(&WKGuideFilmView::aniNextPic), number(n)));
}

// Brings in the picture of step n + 2: n = 0 loads bg_2 and aims at slot 2. For n = 7 there is no
// ninth picture, and the method returns without starting anything.
void WKGuideFilmView::aniNextPic(engine::Object* object)
{
    const int n = numberOf(object);
    if (n < 0 || n > 6) return;
    const engine::Point corner = slotCorner(n + 2);
    engine::Sprite* big = pictureOrEmpty("guideMovie/bg_" + std::to_string(n + 2) + ".png");
    // Used just to read the thumbnail's width and never added to the scene. The big picture is
    // scaled to that width so that it looks like a thumbnail while it flies in.
    engine::Sprite* measure = pictureOrEmpty("guideMovie/small_" + std::to_string(n + 2) + ".png");
    const engine::Size size = big->getContentSize();
    // A picture without width lands at scale 0 instead of dividing by nothing.
    const float s = size.width > 0 ? measure->getContentSize().width / size.width : 0.0f;
    const float panel = getPanelWinScaleSize();
    // The window's right edge in board units, measured from the board's left edge. A window 2400
    // wide at a panel scale of 2 gives 2400 / 4 + 480 = 1080, which is 120 units beyond the board.
    // The inner test avoids a division by zero.
    const float beyondRight = windowSize().width / (2 * (panel > 0 ? panel : 1)) + kDesignWidth / 2;
    big->setScale(s);
    // The position is the picture's centre, so half the scaled width puts its left edge exactly on
    // the window's edge. A picture 960 wide with a thumbnail 240 wide has s = 0.25 and starts 120
    // units further right.
    big->setPosition(engine::Point(beyondRight + s * size.width / 2, corner.y - s * size.height / 2));
    board_->addChild(big);
    // Must be appended before the step starts: the entry lands at index n + 1, where bigPicture(n
    // + 2) looks for it.
    bgs_->addObject(big);

    const float scaleTime = readConfigFloat("small_scale_time", "value");
    // The order is fly to the slot, hit sound, pause, then fade the black pictures while moving to
    // the centre and growing to big_scale. The step is called last, so its pieces are added to a
    // picture already in its final place and size.
    big->runAction(engine::Sequence::create(
        engine::MoveTo::create(readConfigFloat("small_move_time", "value"),
                               engine::Point(corner.x + s * size.width / 2, corner.y - s * size.height / 2)),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::smallPicMoveOver)),
        engine::DelayTime::create(readConfigFloat("small_big_delay", "value")),
        engine::CallFuncO::create(this, engine::selector<engine::CallFuncOSelector>(&WKGuideFilmView::setBlacksVisible),
                                  engine::String::create("0")),
        engine::Spawn::create(engine::MoveTo::create(scaleTime, engine::Point(kDesignWidth / 2, kDesignHeight / 2)),
                              engine::ScaleTo::create(scaleTime, readConfigFloat("big_scale", "value")), nullptr),
        engine::CallFuncO::create(this, engine::selector<engine::CallFuncOSelector>(&WKGuideFilmView::callStep),
                                  number(n + 2)),
        nullptr));
}

void WKGuideFilmView::callStep(engine::Object* object)
{
    startStep(numberOf(object));
}

// Takes 2 to 8. Step 1 is started by init() directly, and any other number, such as the -1 of a
// failed numberOf(), does nothing.
void WKGuideFilmView::startStep(int step)
{
    switch (step) {
    case 2: movie_step_2(); break;
    case 3: movie_step_3(); break;
    case 4: movie_step_4(); break;
    case 5: movie_step_5(); break;
    case 6: movie_step_6(); break;
    case 7: movie_step_7(); break;
    case 8: movie_step_8(); break;
    default: break;
    }
}

void WKGuideFilmView::smallPicMoveOver()
{
    playEffect("music/hit_zhanfa01.mp3");
}

// Puts a piece on a big picture at the section's "x" and "y", with y counted from the top edge: y
// = 100 on a picture 640 high becomes 540. The tag is what the end methods later use to find the
// piece for fading.
engine::Sprite* WKGuideFilmView::addPiece(engine::Node* picture, const char* file, int tag, const char* section, int z)
{
    engine::Sprite* piece = pictureOrEmpty(file);
    // Without a picture the piece is returned unattached, so callers can go on setting it up
    // without a null check.
    if (!picture) return piece;
    const float height = picture->getContentSize().height;
    piece->setPosition(engine::Point(readConfigFloat(section, "x"), height - readConfigFloat(section, "y")));
    picture->addChild(piece, z, tag);
    return piece;
}

// Fades the pieces tagged 1 to lastTag with the same action as the picture itself, so they vanish
// together. Tags with no child are skipped, so a piece that was not added yet gets no fade.
void WKGuideFilmView::fadeOutPieces(engine::Node* picture, int lastTag)
{
    if (!picture) return;
    for (int tag = 1; tag <= lastTag; ++tag)
        if (engine::Node* piece = picture->getChildByTag(tag)) piece->runAction(getBigFadeoutAction());
}

void WKGuideFilmView::backAndForth(engine::Node* piece, const char* section, int times)
{
    const float t = readConfigFloat(section, "time");
    const engine::Point by(readConfigFloat(section, "delta_x"), readConfigFloat(section, "delta_y"));
    engine::Array* moves = engine::Array::create();
    // Each round is a move out and the exact opposite move back, so the piece ends where it began.
    // Two rounds make four moves and last 4 * t.
    for (int i = 0; i < times; ++i) {
        moves->addObject(engine::MoveBy::create(t, by));
        moves->addObject(engine::MoveBy::create(t, engine::Point(-by.x, -by.y)));
    }
    piece->runAction(engine::Sequence::create(moves));
}

// --- Step 1: the words, then the marks ----------------------------------------------------------

void WKGuideFilmView::movie_step_1()
{
    const engine::Size window = windowSize();
    engine::Sprite* picture = pictureOrEmpty("guideMovie/bg_1.png");
    picture->setScale(getPanelWinScaleSize());
    picture->setPosition(engine::Point(window.width / 2, window.height / 2));
    // This picture sits on the film itself and not on the board, so it needs the panel scale and
    // the window's centre of its own. Later pictures inherit both from the board.
    addChild(picture);
    // Becomes the first entry, which bigPicture(1) returns.
    bgs_->addObject(picture);
    schedule(engine::selector<engine::ScheduleSelector>(&WKGuideFilmView::schedule_word_1),
             readConfigFloat("movie_step_1_scheduleTime", "value"));
}

// Shows one word per tick and moves on to the marks in the tick of the last word. With three
// words, ticks 1 and 2 return early while tick 3 shows the word and then runs the rest of the
// method.
void WKGuideFilmView::schedule_word_1(float)
{
    engine::Sprite* picture = bigPicture(1);
    const unsigned count = wordPos_1_ ? wordPos_1_->count() : 0;
    if (picture && static_cast<unsigned>(wordIndex_1_) < count) {
        auto* word = dynamic_cast<engine::Dictionary*>(wordPos_1_->objectAtIndex(static_cast<unsigned>(wordIndex_1_)));
        playEffect("music/kaichangdonghua_daziji.mp3");
        // An entry that is not a dictionary still uses up its turn, with picture 0 at the top-left
        // corner, so the index goes on and the step cannot stall on it.
        const int pic = word ? std::atoi(textValue(word, "pic").c_str()) : 0;
        engine::Sprite* sprite = pictureOrEmpty("guideMovie/donghuazi_pic_" + std::to_string(pic) + ".png");
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setPosition(engine::Point(0, 0));
        engine::ClippingNode* clip = engine::ClippingNode::create(engine::DrawNode::create());
        clip->ignoreAnchorPointForPosition(false);
        // Hanging the clip from its top-left corner lets the configured x and y mean the word's
        // upper left, with y again counted from the top.
        clip->setAnchorPoint(engine::Point(0, 1));
        clip->setContentSize(sprite->getContentSize());
        clip->addChild(sprite);
        const float x = word ? static_cast<float>(std::atof(textValue(word, "x").c_str())) : 0;
        const float y = word ? static_cast<float>(std::atof(textValue(word, "y").c_str())) : 0;
        clip->setPosition(engine::Point(x, picture->getContentSize().height - y));
        picture->addChild(clip);
        // The reveal lasts as long as the timer's interval, so a word is fully shown when the next
        // one starts.
        clip->runAction(engine::ClipIn::create(readConfigFloat("movie_step_1_scheduleTime", "value"), engine::Point(0, -1)));
        ++wordIndex_1_;
    }
    if (static_cast<unsigned>(wordIndex_1_) < count) return;

    // The word timer has to stop before the marks begin; left running, it would reach this point
    // again at each tick and start the marks or the ending anew.
    unschedule(engine::selector<engine::ScheduleSelector>(&WKGuideFilmView::schedule_word_1));
    moNum_1_ = readConfigInt("movie_step_1_moNum", "value");
    if (moNum_1_ >= 1) {
        schedule(engine::selector<engine::ScheduleSelector>(&WKGuideFilmView::schedule_mo_1),
                 readConfigFloat("movie_step_1_moScheduleTime", "value"));
    } else if (picture) {
        // No marks: the step ends after its words.
        runAction(getEndAction(picture, 0));
    }
}

void WKGuideFilmView::schedule_mo_1(float)
{
    engine::Sprite* picture = bigPicture(1);
    // The ending waits for one more tick after the last mark. With three marks, ticks 1 to 3 show
    // them and tick 4 stops the timer and closes the step, which leaves the last mark a full
    // interval on screen.
    if (moIndex_1_ >= moNum_1_ || !picture) {
        unschedule(engine::selector<engine::ScheduleSelector>(&WKGuideFilmView::schedule_mo_1));
        if (picture) runAction(getEndAction(picture, 0));
        return;
    }
    // The index counts from 0 and the config sections from 1, so the first mark reads
    // movie_step_1_mo1.
    const std::string section = "movie_step_1_mo" + std::to_string(moIndex_1_ + 1);
    const char* name = section.c_str();
    engine::Sprite* mark = pictureOrEmpty("guideMovie/" + readConfigString(name, "pic") + ".png");
    mark->setPosition(
        engine::Point(readConfigFloat(name, "x"), picture->getContentSize().height - readConfigFloat(name, "y")));
    mark->setScale(readConfigFloat(name, "scale_begin"));
    // Starts transparent at scale_begin; the spawn below fades it in while it changes to
    // scale_end, both over the same time.
    mark->setOpacity(0);
    picture->addChild(mark);
    playEffect("music/kaichangdonghua1.mp3");
    const float time = readConfigFloat(name, "time");
    mark->runAction(engine::Spawn::create(engine::ScaleTo::create(time, readConfigFloat(name, "scale_end")),
                                          engine::FadeIn::create(time), nullptr));
    // The whole picture shakes, and the words and marks on it move along because they are its
    // children. The delay lets the mark come down first.
    picture->runAction(engine::Sequence::create(
        engine::DelayTime::create(readConfigFloat("movie_step_1_shakeDelayTime", "value")),
        engine::Shake::create(readConfigFloat("movie_step_1_shakeTime", "value"),
                              readConfigFloat("movie_step_1_shakeStrength", "value")),
        nullptr));
    ++moIndex_1_;
}

// --- Steps 2 to 8 -------------------------------------------------------------------------------

namespace {

// Calls a method of the target after a delay. The steps run it on the film, so several of these
// can wait side by side without holding each other up.
engine::FiniteTimeAction* after(float delay, engine::Object* target, engine::CallFuncSelector call)
{
    return engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(target, call), nullptr);
}

}  // namespace

// The other three pieces start on independent delays, and the step ends with the swing of
// bixia_2(). The configured delays must bring the others in before that, since end_2() fades just
// the pieces already on the picture.
void WKGuideFilmView::movie_step_2()
{
    engine::Sprite* picture = bigPicture(2);
    engine::Sprite* mo = addPiece(picture, "guideMovie/2_mo.png", 1, "mo_2");
    mo->setScale(readConfigFloat("mo_2", "start_scale"));
    mo->setOpacity(0);
    const float time = readConfigFloat("mo_2", "time");
    mo->runAction(engine::Spawn::create(engine::ScaleTo::create(time, readConfigFloat("mo_2", "end_scale")),
                                        engine::FadeIn::create(time), nullptr));
    runAction(after(readConfigFloat("dongzhuo_2", "delay"), this,
                    engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::dongzhuo_2)));
    runAction(after(readConfigFloat("shou_2", "delay"), this,
                    engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::shou_2)));
    runAction(after(readConfigFloat("bixia_2", "delay"), this,
                    engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::bixia_2)));
}

void WKGuideFilmView::dongzhuo_2()
{
    engine::Sprite* piece = addPiece(bigPicture(2), "guideMovie/2_dongzhuo.png", 2, "dongzhuo_2");
    piece->runAction(engine::Shake::create(readConfigFloat("dongzhuo_2", "time"), readConfigFloat("dongzhuo_2", "strength")));
}

void WKGuideFilmView::shou_2()
{
    engine::Sprite* picture = bigPicture(2);
    engine::Sprite* piece = addPiece(picture, "guideMovie/2_shou.png", 3, "shou_2");
    piece->setAnchorPoint(engine::Point(1, 1));
    // addPiece() has already set the final place. It is saved here, before the piece is moved out
    // to its starting point.
    const engine::Point target = piece->getPosition();
    const float panel = getPanelWinScaleSize();
    const float width = picture ? picture->getContentSize().width : 0;
    // The window's left edge in the picture's own units, exact when big_scale is 1. A picture 960
    // wide in a window 2400 wide at panel scale 2 gives 480 - 600 = -120. As the anchor is the
    // right edge, the piece starts wholly out of sight.
    piece->setPosition(engine::Point(width / 2 - windowSize().width / (2 * (panel > 0 ? panel : 1)), target.y));
    piece->runAction(engine::MoveTo::create(readConfigFloat("shou_2", "time"), target));
    playEffect("music/kaichangdonghua2.mp3");
}

void WKGuideFilmView::bixia_2()
{
    engine::Sprite* piece = addPiece(bigPicture(2), "guideMovie/2_bixia.png", 4, "bixia_2");
    const float t = readConfigFloat("bixia_2", "time");
    const float a = readConfigFloat("bixia_2", "angle");
    // RotateTo takes absolute angles, so one swing goes to a, upright, -a and upright again in 4 *
    // t. Three swings take 12 * t, for example 1.2 seconds at t = 0.1, and leave the piece
    // straight for the fade.
    engine::FiniteTimeAction* swing =
        engine::Sequence::create(engine::RotateTo::create(t, a), engine::RotateTo::create(t, 0),
                                 engine::RotateTo::create(t, -a), engine::RotateTo::create(t, 0), nullptr);
    piece->runAction(engine::Sequence::create(
        engine::Repeat::create(swing, 3),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::end_2)), nullptr));
}

void WKGuideFilmView::end_2()
{
    engine::Sprite* picture = bigPicture(2);
    // The highest tag of this step is 4; raise this number when a piece is added, or the new piece
    // will not fade with the rest.
    fadeOutPieces(picture, 4);
    if (picture) runAction(getEndAction(picture, 1));
}

void WKGuideFilmView::movie_step_3()
{
    engine::Sprite* piece = addPiece(bigPicture(3), "guideMovie/3_haha.png", 1, "haha_3");
    piece->setScale(readConfigFloat("haha_3", "start_scale"));
    // Anchored at its lower right corner, so it grows up and to the left while it moves.
    piece->setAnchorPoint(engine::Point(1, 0));
    playEffect("music/kaichangdonghua3.mp3");
    const float time = readConfigFloat("haha_3", "time");
    // ScaleBy multiplies the current scale, so here end_scale is a factor: a start_scale of 0.5
    // and an end_scale of 2 finish at 1. Step 2 uses ScaleTo, where the same key is the final
    // scale.
    piece->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::MoveBy::create(time, engine::Point(readConfigFloat("haha_3", "delta_x"), readConfigFloat("haha_3", "delta_y"))),
            engine::ScaleBy::create(time, readConfigFloat("haha_3", "end_scale")), nullptr),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::end_3)), nullptr));
}

void WKGuideFilmView::end_3()
{
    engine::Sprite* picture = bigPicture(3);
    fadeOutPieces(picture, 1);
    if (picture) runAction(getEndAction(picture, 2));
}

void WKGuideFilmView::movie_step_4()
{
    engine::Sprite* picture = bigPicture(4);
    engine::Sprite* piece = addPiece(picture, "guideMovie/4_dongzeiganzheng.png", 1, "dongzeiganzheng_4");
    // This piece's y counts from the bottom edge.
    piece->setPositionY(readConfigFloat("dongzeiganzheng_4", "y"));
    piece->setOpacity(0);
    // The step has no other timer, so the end of this fade-in is what closes it.
    piece->runAction(engine::Sequence::create(
        engine::FadeIn::create(readConfigFloat("dongzeiganzheng_4", "time")),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::end_4)), nullptr));
}

void WKGuideFilmView::end_4()
{
    engine::Sprite* picture = bigPicture(4);
    fadeOutPieces(picture, 1);
    if (picture) runAction(getEndAction(picture, 3));
}

void WKGuideFilmView::movie_step_5()
{
    playEffect("music/kaichangdonghua5.mp3");
    engine::Sprite* piece = addPiece(bigPicture(5), "guideMovie/5_canhaibaixin.png", 1, "canhaibaixin_5");
    // Overrides the place set by addPiece(): as in step 4, this y counts from the bottom edge.
    piece->setPositionY(readConfigFloat("canhaibaixin_5", "y"));
    piece->setOpacity(0);
    piece->runAction(engine::Sequence::create(
        engine::FadeIn::create(readConfigFloat("canhaibaixin_5", "time")),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::end_5)), nullptr));
}

void WKGuideFilmView::end_5()
{
    engine::Sprite* picture = bigPicture(5);
    fadeOutPieces(picture, 1);
    if (picture) runAction(getEndAction(picture, 4));
}

void WKGuideFilmView::movie_step_6()
{
    playEffect("music/kaichangdonghua6.mp3");
    engine::Sprite* picture = bigPicture(6);
    // Order 2 keeps the text piece above the flag, which is added later at order 0.
    engine::Sprite* piece = addPiece(picture, "guideMovie/6_siyizhengzhan.png", 1, "siyizhengzhan_6", 2);
    piece->setOpacity(0);
    piece->runAction(engine::Sequence::create(
        engine::FadeIn::create(readConfigFloat("siyizhengzhan_6", "time")),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::end_6)), nullptr));

    // The flag gets its image from the animation frames below; addPiece() is used here for its
    // place, order and tag.
    engine::Sprite* flag = addPiece(picture, "", 2, "qizi_6", 0);
    engine::Array* frames = engine::Array::create();
    // A frame that does not load is left out, and the animation runs with those that remain. The
    // cut-out is 173 by 331 for all frames, so new pictures must keep that size.
    for (int i = 1; i <= 8; ++i) {
        const std::string file = "guideMovie/6_qizi" + std::to_string(i) + ".png";
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file))
            frames->addObject(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 173, 331)));
    }
    if (frames->count() > 0) {
        // Sets the first frame at once, so the flag has an image before the animation's first
        // update.
        flag->setDisplayFrame(static_cast<engine::SpriteFrame*>(frames->objectAtIndex(0)));
        // The "time" is that of one frame and not of the loop: 0.1 with all eight frames makes a
        // loop of 0.8 seconds.
        flag->runAction(engine::RepeatForever::create(engine::Animate::create(
            engine::Animation::createWithSpriteFrames(frames, readConfigFloat("qizi_6", "time")))));
    }
}

void WKGuideFilmView::end_6()
{
    engine::Sprite* picture = bigPicture(6);
    // Fades the text piece alone, since the flag with tag 2 needs its endless animation stopped
    // first and is handled below.
    fadeOutPieces(picture, 1);
    if (engine::Node* flag = picture ? picture->getChildByTag(2) : nullptr) {
        flag->stopAllActions();
        flag->runAction(getBigFadeoutAction());
    }
    if (picture) runAction(getEndAction(picture, 5));
}

void WKGuideFilmView::movie_step_7()
{
    playEffect("music/kaichangdonghua7.mp3");
    playEffect("music/kaichangdonghua_daziji2.mp3");
    engine::Sprite* picture = bigPicture(7);
    // Built by hand instead of through addPiece(), because the picture must sit inside a clip to
    // be uncovered gradually, as the words in step 1 are.
    engine::Sprite* sprite = pictureOrEmpty("guideMovie/7_zhongyu.png");
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setPosition(engine::Point(0, 0));
    engine::ClippingNode* clip = engine::ClippingNode::create(engine::DrawNode::create());
    clip->ignoreAnchorPointForPosition(false);
    clip->setAnchorPoint(engine::Point(0, 1));
    clip->setContentSize(sprite->getContentSize());
    clip->addChild(sprite, 0, 1);
    const float height = picture ? picture->getContentSize().height : 0;
    clip->setPosition(engine::Point(readConfigFloat("zhongyu_7", "x"), height - readConfigFloat("zhongyu_7", "y")));
    // The clip has tag 1 in the picture and the sprite has tag 1 in the clip; end_7() follows the
    // same two tags down.
    if (picture) picture->addChild(clip, 0, 1);
    clip->runAction(engine::Sequence::create(
        engine::ClipIn::create(readConfigFloat("zhongyu_7", "time"), engine::Point(0, -1)),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::end_7)), nullptr));
}

void WKGuideFilmView::end_7()
{
    engine::Sprite* picture = bigPicture(7);
    engine::Node* clip = picture ? picture->getChildByTag(1) : nullptr;
    // The fade goes to the sprite inside, which is what is drawn; the clip merely limits the
    // visible part.
    if (engine::Node* sprite = clip ? clip->getChildByTag(1) : nullptr) sprite->runAction(getBigFadeoutAction());
    if (picture) runAction(getEndAction(picture, 6));
}

// Three pieces overlap in time here, and the step is closed by a_8(). The delay of sha2_8 has to
// end before that for its piece to join the common fade.
void WKGuideFilmView::movie_step_8()
{
    playEffect("music/kaichangdonghua8.mp3");
    engine::Sprite* piece = addPiece(bigPicture(8), "guideMovie/8_sha1.png", 1, "sha1_8");
    backAndForth(piece, "sha1_8", 2);
    runAction(after(readConfigFloat("sha2_8", "delay"), this,
                    engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::sha2_8)));
    runAction(after(readConfigFloat("a_8", "delay"), this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::a_8)));
}

void WKGuideFilmView::sha2_8()
{
    engine::Sprite* piece = addPiece(bigPicture(8), "guideMovie/8_sha2.png", 2, "sha2_8");
    backAndForth(piece, "sha2_8", 2);
}

void WKGuideFilmView::a_8()
{
    engine::Sprite* piece = addPiece(bigPicture(8), "guideMovie/8_a.png", 3, "a_8");
    piece->setAnchorPoint(engine::Point(1, 0.5f));
    // Replaces the y from addPiece() with one counted from the bottom edge, as in steps 4 and 5.
    piece->setPositionY(readConfigFloat("a_8", "y"));
    piece->setScale(readConfigFloat("a_8", "scale1"));
    const float t = readConfigFloat("a_8", "time");
    // The piece pulses through 1, scale2, 1, scale3 and 1, so it ends at its natural size after 5
    // * t, and only then is the step closed.
    piece->runAction(engine::Sequence::create(
        engine::ScaleTo::create(t, 1), engine::ScaleTo::create(t, readConfigFloat("a_8", "scale2")),
        engine::ScaleTo::create(t, 1), engine::ScaleTo::create(t, readConfigFloat("a_8", "scale3")),
        engine::ScaleTo::create(t, 1),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::end_8)), nullptr));
}

void WKGuideFilmView::end_8()
{
    engine::Sprite* picture = bigPicture(8);
    fadeOutPieces(picture, 3);
    // Passing 7 makes getEndAction() finish with all_end() in place of another picture.
    if (picture) runAction(getEndAction(picture, 7));
}

// --- The ending ---------------------------------------------------------------------------------

void WKGuideFilmView::all_end()
{
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    // A missing value or "0" both read as 0 here and lead to the waiting picture. A "1" set while
    // the film was playing skips the wait.
    if (std::atoi(textValue(temp, kAnalysisOverKey).c_str()) == 1) {
        addFightBtn();
        return;
    }
    const engine::Size window = windowSize();
    engine::Sprite* loading = pictureOrEmpty("guideMovie/loading.png");
    loading->setAnchorPoint(engine::Point(1, 0));
    loading->setPosition(engine::Point(window.width, 0));
    loading->setScale(getMinWinScaleSize());
    addChild(loading, 100, kLoadingTag);
    // Dims to about half and back in one second, for as long as the loading picture is there.
    loading->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.5f, 127), engine::FadeTo::create(0.5f, 255), nullptr)));
    // Polls every 5 seconds, so the button can appear up to that long after the flag has turned to
    // "1".
    schedule(engine::selector<engine::ScheduleSelector>(&WKGuideFilmView::detechAnalyzeGeneralInfoOver), 5.0f);
}

void WKGuideFilmView::detechAnalyzeGeneralInfoOver(float)
{
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    if (std::atoi(textValue(temp, kAnalysisOverKey).c_str()) != 1) return;
    removeChildByTag(kLoadingTag, true);
    // Stopping the poll before adding the button ensures that a later tick does not add a second
    // one.
    unschedule(engine::selector<engine::ScheduleSelector>(&WKGuideFilmView::detechAnalyzeGeneralInfoOver));
    addFightBtn();
}

void WKGuideFilmView::addFightBtn()
{
    const engine::Size window = windowSize();
    const float scale = getMinWinScaleSize();
    const float moveTime = readConfigFloat("small_move_time", "value");
    engine::Sprite* fire = pictureOrEmpty("guideMovie/fight_fire.png");
    fire->setAnchorPoint(engine::Point(1, 0));
    fire->setPosition(engine::Point(window.width, 0));
    fire->setScale(scale);
    fire->setOpacity(0);
    addChild(fire, 100);
    // The delay equals the button's travel time, so the fire begins to fade in when the button has
    // arrived.
    fire->runAction(engine::Sequence::create(engine::DelayTime::create(moveTime), engine::FadeIn::create(1.0f), nullptr));

    WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
    if (!button) return;
    button->setAnchorPoint(engine::Point(1, 0));
    button->setPreferredSize(engine::Size(333, 130));
    // Each state gets a sprite of its own, because a node can have just one parent. A picture that
    // does not load is replaced by an empty sprite.
    for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted,
                                       engine::kControlStateDisabled}) {
        engine::Scale9Sprite* picture = engine::Scale9Sprite::create("guideMovie/fight.png");
        button->setBackgroundSpriteForState(picture ? picture : engine::Scale9Sprite::create(), state);
    }
    button->setScale(scale);
    // The anchor is the lower right corner, so the button starts one scaled width beyond the
    // window's right edge. It is fully hidden as long as the scale used above is no larger than
    // getWinScaleX().
    button->setPosition(engine::Point(window.width + getWinScaleX() * 333, 0));
    button->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKGuideFilmView::fight),
                                                engine::kControlEventTouchUpInside);
    addChild(button, 100, kFightButtonTag);
    // The pulsing starts from a callback after the slide because it repeats forever, and a
    // sequence could not go past it.
    button->runAction(engine::Sequence::create(
        engine::MoveTo::create(moveTime, engine::Point(window.width, 0)),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGuideFilmView::scaleFightBtn)),
        nullptr));
}

void WKGuideFilmView::scaleFightBtn()
{
    engine::Node* button = getChildByTag(kFightButtonTag);
    if (!button) return;
    const float scale = getMinWinScaleSize();
    // ScaleTo is absolute, so both values include the window scale: at a scale of 2 the button
    // swings between 2.04 and 2. Plain 1.02 and 1 would lose the fit to the window.
    button->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.5f, 1.02f * scale), engine::ScaleTo::create(0.5f, scale), nullptr)));
}

void WKGuideFilmView::fight(engine::Object*, unsigned)
{
    playEffect("music/gongji.mp3");
    // Keeps the film alive until this method returns, since removeFromParent() may drop the last
    // other reference while its own button is still calling it. The destructor then marks the film
    // finished and changes the music.
    engine::Ref<WKGuideFilmView> self(this);
    removeFromParent();
}
