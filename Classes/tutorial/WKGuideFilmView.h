// The intro film shown to a new player on the war map: eight big pictures, each with its short
// animation, that land one by one as thumbnails on a comic page, then the fight button. Its
// timings, scales and positions come from "datafiles/guideMovieConfig.plist" and the word
// pictures of the first step from "datafiles/guideMovieWordPos.plist". The film's state is shared:
// the touch dispatch, the map scenes and the HUD ask it while the film plays.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class FiniteTimeAction;
class LayerColor;
class Sprite;
}  // namespace engine

class WKGuideFilmView : public WKView {
public:
    static constexpr int kStateNotShown = 0;
    static constexpr int kStatePlaying = 1;
    static constexpr int kStateFinished = 2;
    static constexpr int kFightButtonTag = 100;
    static constexpr int kLoadingTag = 101;

    // 0 not shown, 1 created and playing, 2 finished; 0 when the program starts.
    static int getState();
    static void setState(int state);

    // The film, playing from its first step; null when it cannot be built.
    static WKGuideFilmView* create();
    WKGuideFilmView();
    ~WKGuideFilmView() override;
    bool init() override;
    const char* getClassName() const override;
    // Every touch that begins on the film is the film's.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual engine::Dictionary* getConfig() const;
    virtual void setConfig(engine::Dictionary* config);
    virtual engine::Array* getWordPos_1() const;
    virtual void setWordPos_1(engine::Array* positions);
    virtual int getWordIndex_1() const { return wordIndex_1_; }
    virtual void setWordIndex_1(int index) { wordIndex_1_ = index; }
    virtual int getMoNum_1() const { return moNum_1_; }
    virtual void setMoNum_1(int count) { moNum_1_ = count; }
    virtual int getMoIndex_1() const { return moIndex_1_; }
    virtual void setMoIndex_1(int index) { moIndex_1_ = index; }
    virtual engine::LayerColor* getBoard() const;
    virtual void setBoard(engine::LayerColor* board);
    virtual engine::Array* getBgs() const;
    virtual void setBgs(engine::Array* pictures);
    virtual engine::Array* getBlacks() const;
    virtual void setBlacks(engine::Array* pictures);
    virtual engine::Sprite* getBg() const;
    virtual void setBg(engine::Sprite* background);

    // Values of the configuration: a missing section or key reads as 0, 0.0 or "".
    int readConfigInt(const char* section, const char* key) const;
    float readConfigFloat(const char* section, const char* key) const;
    std::string readConfigString(const char* section, const char* key) const;
    // The top-left corner of thumbnail slot `slot` (1 to 8) on the board.
    static engine::Point slotCorner(int slot);

    void movie_step_1();
    void movie_step_2();
    void movie_step_3();
    void movie_step_4();
    void movie_step_5();
    void movie_step_6();
    void movie_step_7();
    void movie_step_8();
    void schedule_word_1(float dt);
    void schedule_mo_1(float dt);
    void dongzhuo_2();
    void shou_2();
    void bixia_2();
    void sha2_8();
    void a_8();
    void end_2();
    void end_3();
    void end_4();
    void end_5();
    void end_6();
    void end_7();
    void end_8();

    // A finished step's fade: a pause of "big_small_delay", then a fade-out of "bg_fadeout_time".
    engine::FiniteTimeAction* getBigFadeoutAction();
    // Run by the film: fades the step's big picture, removes it, makes the black pictures opaque
    // again and lands thumbnail n + 1 (n 0 to 7; after the last, the ending).
    engine::FiniteTimeAction* getEndAction(engine::Node* picture, int n);
    // "1": every black picture opaque and shown; anything else: they fade out.
    void setBlacksVisible(engine::Object* flag);
    // Lands thumbnail n + 1 and its black picture in their slot; n is a decimal string object.
    void addSmallPic(engine::Object* n);
    // Big picture n + 2 flies in from the right, lands in its slot and zooms to the centre.
    void aniNextPic(engine::Object* n);
    void smallPicMoveOver();
    void all_end();
    void detechAnalyzeGeneralInfoOver(float dt);
    void addFightBtn();
    void scaleFightBtn();
    void fight(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    // The big picture of step k (1 to 8), or null.
    engine::Sprite* bigPicture(int step) const;
    // A piece of a step: a picture on a big picture, placed with y from its top edge.
    engine::Sprite* addPiece(engine::Node* picture, const char* file, int tag, const char* section, int z = 0);
    void startStep(int step);
    void fadeOutPieces(engine::Node* picture, int lastTag);
    void fadeBigPicture(engine::Object* picture);
    void removeBigPicture(engine::Object* picture);
    void callStep(engine::Object* step);
    void backAndForth(engine::Node* piece, const char* section, int times);

    engine::Ref<engine::Dictionary> config_;
    engine::Ref<engine::Array> wordPos_1_;
    int wordIndex_1_ = 0;
    int moNum_1_ = 0;
    int moIndex_1_ = 0;
    engine::Ref<engine::LayerColor> board_;
    engine::Ref<engine::Array> bgs_;
    engine::Ref<engine::Array> blacks_;
    engine::Ref<engine::Sprite> bg_;
};
