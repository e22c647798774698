/*
 * Drives the shared audio engine through its music and effect calls and checks the states, ids and
 * histories it reports. Music is a single slot with a playing, paused or stopped state, while each
 * effect play gets an id by which it is later paused, resumed, stopped or queried. Every test goes
 * through the same shared engine pointer, fetched after the harness is set up. A second,
 * parameterized fixture feeds a table of volumes to both volume setters.
 */
#include "engine/audio/AudioEngine.h"

#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::AudioEngine;
using State = engine::AudioEngine::State;
using testing::ElementsAre;

class AudioEngineTest : public testing::Test {
protected:
    support::Harness harness_;
    // Fetched once the harness above is built, since members are initialized in declaration order.
    // The pointer is not refreshed, so a test that calls end() has to fetch the engine again.
    AudioEngine* audio_ = AudioEngine::sharedEngine();
};

TEST_F(AudioEngineTest, MusicGoesThroughPlayPauseResumeStop)
{
    audio_->playBackgroundMusic("music/city_bgm.mp3", true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(audio_->getBackgroundMusicFile(), "music/city_bgm.mp3");
    EXPECT_TRUE(audio_->isBackgroundMusicLooping());

    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(audio_->getBackgroundMusicState(), State::Paused);

    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());

    audio_->stopBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(audio_->getBackgroundMusicState(), State::Stopped);
}

TEST_F(AudioEngineTest, ResumeWakesOnlyPausedMusic)
{
    // Nothing has been played yet, so there is nothing to wake.
    audio_->resumeBackgroundMusic();
    EXPECT_EQ(audio_->getBackgroundMusicState(), State::Stopped);

    audio_->playBackgroundMusic("music/fight_bgm.mp3", false);
    audio_->stopBackgroundMusic();
    // Pausing stopped music must leave it stopped. If it became paused here, the resume on the
    // next line would bring the music back.
    audio_->pauseBackgroundMusic();
    audio_->resumeBackgroundMusic();
    EXPECT_EQ(audio_->getBackgroundMusicState(), State::Stopped);
}

TEST_F(AudioEngineTest, EveryMusicPlayIsKeptInOrder)
{
    audio_->playBackgroundMusic("music/login44100dot128k.mp3", true);
    // Called without the loop argument, which means play once. The looping flag follows the latest
    // play, so it is false at the end although the first track looped.
    audio_->playBackgroundMusic("music/battleground_bgm.mp3");

    ASSERT_EQ(audio_->getMusicPlays().size(), 2u);
    EXPECT_EQ(audio_->getMusicPlays()[0].file, "music/login44100dot128k.mp3");
    EXPECT_TRUE(audio_->getMusicPlays()[0].loop);
    EXPECT_EQ(audio_->getMusicPlays()[1].file, "music/battleground_bgm.mp3");
    EXPECT_FALSE(audio_->isBackgroundMusicLooping());
}

TEST_F(AudioEngineTest, EffectIdsRiseFromOne)
{
    // An id names one play and not a file, so the same file played twice gives 1 and then 2. Ids
    // start at 1 because 0 is the answer for a refused effect.
    EXPECT_EQ(audio_->playEffect("music/anniu.mp3"), 1u);
    EXPECT_EQ(audio_->playEffect("music/anniu.mp3"), 2u);
    EXPECT_EQ(audio_->playEffect("music/win.mp3", true), 3u);

    ASSERT_EQ(audio_->getPlayedEffects().size(), 3u);
    EXPECT_EQ(audio_->getPlayedEffects()[2].file, "music/win.mp3");
    EXPECT_TRUE(audio_->getPlayedEffects()[2].loop);
    EXPECT_EQ(audio_->getEffectState(2), State::Playing);
}

TEST_F(AudioEngineTest, StoppingEffectsIsRecordedInOrder)
{
    unsigned first = audio_->playEffect("a.mp3");
    unsigned second = audio_->playEffect("b.mp3");
    unsigned third = audio_->playEffect("c.mp3");
    audio_->stopEffect(second);
    audio_->stopEffect(second);  // already stopped: nothing more
    // No effect has this id; the call must neither fail nor leave an entry in the history.
    audio_->stopEffect(99);
    audio_->stopAllEffects();

    // The explicit stop of 2 comes first, then stopAllEffects adds the two still playing in the
    // order they began, 1 and 3. It does not list 2 a second time.
    EXPECT_THAT(audio_->getStoppedEffects(), ElementsAre(2u, 1u, 3u));
    EXPECT_EQ(audio_->getEffectState(first), State::Stopped);
    EXPECT_EQ(audio_->getEffectState(third), State::Stopped);
}

TEST_F(AudioEngineTest, PauseAndResumeAllTouchOnlyLiveEffects)
{
    unsigned kept = audio_->playEffect("a.mp3");
    unsigned stopped = audio_->playEffect("b.mp3");
    // Stopped before the pause, so this effect must be skipped by both calls below; a resume that
    // touched every id would set it playing again.
    audio_->stopEffect(stopped);
    audio_->pauseAllEffects();
    EXPECT_EQ(audio_->getEffectState(kept), State::Paused);

    audio_->resumeAllEffects();
    EXPECT_EQ(audio_->getEffectState(kept), State::Playing);
    EXPECT_EQ(audio_->getEffectState(stopped), State::Stopped);
}

TEST_F(AudioEngineTest, OneEffectPausesAndResumesAlone)
{
    unsigned paused = audio_->playEffect("a.mp3");
    unsigned other = audio_->playEffect("b.mp3");
    audio_->pauseEffect(paused);

    EXPECT_EQ(audio_->getEffectState(paused), State::Paused);
    // The other effect is checked while the first is paused, which shows that the pause reached a
    // single id.
    EXPECT_EQ(audio_->getEffectState(other), State::Playing);
    audio_->resumeEffect(paused);
    EXPECT_EQ(audio_->getEffectState(paused), State::Playing);
}

TEST_F(AudioEngineTest, NamelessSoundsAreRefusedWithOneLogLineEach)
{
    // A null name and an empty one are treated alike: the answer is 0, no play is recorded and one
    // line is logged.
    EXPECT_EQ(audio_->playEffect(nullptr), 0u);
    EXPECT_EQ(audio_->playEffect(""), 0u);
    audio_->playBackgroundMusic(nullptr, true);

    EXPECT_TRUE(audio_->getPlayedEffects().empty());
    // A refused track leaves the music state as it was, here stopped.
    EXPECT_EQ(audio_->getBackgroundMusicState(), State::Stopped);
    EXPECT_THAT(harness_.logLines(), ElementsAre("audio: effect without a file name refused",
                                                 "audio: effect without a file name refused",
                                                 "audio: music without a file name refused"));
}

TEST_F(AudioEngineTest, PreloadKeepsEachNameOnceUntilUnloaded)
{
    audio_->preloadEffect("music/anniu.mp3");
    // The second preload adds no entry and no count, so the single unload further down removes the
    // name completely.
    audio_->preloadEffect("music/anniu.mp3");
    audio_->preloadEffect("music/win.mp3");
    audio_->unloadEffect("music/anniu.mp3");
    audio_->preloadBackgroundMusic("music/city_bgm.mp3");

    // Effects and music are kept in separate lists; the music preload does not show up here.
    EXPECT_THAT(audio_->getPreloadedEffects(), ElementsAre("music/win.mp3"));
    EXPECT_THAT(audio_->getPreloadedMusic(), ElementsAre("music/city_bgm.mp3"));
}

// A long host run plays effects without end: the histories keep the latest 1024 entries.
TEST_F(AudioEngineTest, HistoriesKeepTheLatest1024Entries)
{
    for (int i = 0; i < 1030; ++i) {
        // Stopping each effect at once fills both effect histories at the same pace and keeps the
        // number of sounding effects at one, far from the limit on those.
        audio_->stopEffect(audio_->playEffect("sfx/click.mp3"));
        audio_->playBackgroundMusic("music/city_bgm.mp3");
    }
    ASSERT_EQ(audio_->getPlayedEffects().size(), 1024u);
    // 1030 plays less the 1024 kept means that the oldest 6 are dropped, so the first remaining id
    // is 7. Ids go on rising and are not reused when entries fall out.
    EXPECT_EQ(audio_->getPlayedEffects().front().id, 7u);
    EXPECT_EQ(audio_->getPlayedEffects().back().id, 1030u);
    ASSERT_EQ(audio_->getStoppedEffects().size(), 1024u);
    EXPECT_EQ(audio_->getStoppedEffects().front(), 7u);
    EXPECT_EQ(audio_->getStoppedEffects().back(), 1030u);
    EXPECT_EQ(audio_->getMusicPlays().size(), 1024u);
}

TEST_F(AudioEngineTest, OldestEffectThatDoesNotLoopEndsPast256Sounding)
{
    // This takes id 1 and the clicks take 2 to 257, which makes 257 sounding effects, one more
    // than allowed. Id 1 is the oldest but loops, so it is passed over and id 2 is ended instead.
    const unsigned looping = audio_->playEffect("sfx/rain.mp3", true);
    for (int i = 0; i < 256; ++i) audio_->playEffect("sfx/click.mp3");

    EXPECT_EQ(audio_->getEffectState(looping), State::Playing);
    EXPECT_EQ(audio_->getEffectState(2), State::Stopped);
    EXPECT_EQ(audio_->getEffectState(3), State::Playing);
    EXPECT_EQ(audio_->getEffectState(257), State::Playing);
    EXPECT_TRUE(audio_->getStoppedEffects().empty());  // the game stopped none of them
}

TEST_F(AudioEngineTest, EndForgetsEveryState)
{
    audio_->playBackgroundMusic("music/city_bgm.mp3", true);
    audio_->playEffect("a.mp3");
    // Any value other than the default of 1 would do; it makes the reset visible below.
    audio_->setEffectsVolume(0.3f);
    AudioEngine::end();

    // audio_ still holds the pointer from before end(), so the checks use a newly fetched one.
    // Effect ids start from 1 again as well.
    AudioEngine* fresh = AudioEngine::sharedEngine();
    EXPECT_FALSE(fresh->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(fresh->getEffectsVolume(), 1.0f);
    EXPECT_EQ(fresh->playEffect("b.mp3"), 1u);
}

// One row of the volume table: the value passed to the setters and the value the getters must then
// return.
struct VolumeCase {
    const char* name;
    float given;
    float kept;
};

// Values outside 0 to 1 are pulled to the nearer end. Not-a-number needs its own row because every
// ordered comparison with it is false, so a clamp built on comparisons alone could let it through;
// it has to become 0.
const VolumeCase kVolumes[] = {
    {"Silent", 0.0f, 0.0f},
    {"Quarter", 0.25f, 0.25f},
    {"Full", 1.0f, 1.0f},
    {"BelowZero", -0.5f, 0.0f},
    {"AboveOne", 1.5f, 1.0f},
    {"NotANumber", std::nanf(""), 0.0f},
};

class AudioEngineVolumeTest : public testing::TestWithParam<VolumeCase> {
protected:
    support::Harness harness_;
    AudioEngine* audio_ = AudioEngine::sharedEngine();
};

TEST_P(AudioEngineVolumeTest, BothVolumesStayWithinZeroAndOne)
{
    audio_->setBackgroundMusicVolume(GetParam().given);
    audio_->setEffectsVolume(GetParam().given);

    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), GetParam().kept);
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), GetParam().kept);
}

// Rows print as their names in test output.
void PrintTo(const VolumeCase& row, std::ostream* out)
{
    *out << row.name;
}

// The last argument names each test after its row. GoogleTest needs these names to be unique and
// made of letters and digits, so a new row must follow that.
INSTANTIATE_TEST_SUITE_P(Volumes, AudioEngineVolumeTest, testing::ValuesIn(kVolumes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
