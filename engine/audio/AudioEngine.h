// Background music and sound effects. Headless: nothing is heard, but every state the game sets
// is kept and readable, so tests can check what would be playing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    enum class State { Stopped, Playing, Paused };

    struct EffectPlay {
        unsigned id = 0;
        std::string file;
        bool loop = false;
    };

    // How many entries each history keeps (the latest ones), and how many effects may sound at
    // once before the oldest that does not loop counts as finished: a long run stays bounded.
    static constexpr size_t kHistoryLength = 1024;
    static constexpr size_t kMaxSoundingEffects = 256;

    static AudioEngine* sharedEngine();
    // Forgets every state (tests; the next `sharedEngine` starts afresh).
    static void end();

    // --- Background music ---
    void preloadBackgroundMusic(const char* file);
    // Replaces the current music; a null or empty name is refused.
    void playBackgroundMusic(const char* file, bool loop = false);
    void stopBackgroundMusic();
    // Only music that plays can pause, and only paused music can resume.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // False while paused or stopped.
    bool isBackgroundMusicPlaying() const { return musicState_ == State::Playing; }
    // Limited to 0..1 (a value that is not a number counts as 0).
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // The last music given to `playBackgroundMusic` ("" before any), its loop flag and state.
    const std::string& getBackgroundMusicFile() const { return musicFile_; }
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    State getBackgroundMusicState() const { return musicState_; }
    // The latest `playBackgroundMusic` calls, in order (the id is 0).
    const std::vector<EffectPlay>& getMusicPlays() const { return musicPlays_; }

    // --- Effects ---
    // Ids are unique and rise from 1; a null or empty name is refused and gives 0. Headless
    // effects have no length: one plays until it is stopped, or until it is the oldest of more
    // than `kMaxSoundingEffects` that do not loop.
    unsigned playEffect(const char* file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    void preloadEffect(const char* file);
    void unloadEffect(const char* file);

    // Stopped for an id that never played or was stopped already.
    State getEffectState(unsigned id) const;
    // The latest effects played, in order, and the latest ids stopped, in the order stopped.
    const std::vector<EffectPlay>& getPlayedEffects() const { return playedEffects_; }
    const std::vector<unsigned>& getStoppedEffects() const { return stoppedEffects_; }
    // Preloaded effect and music names, in the order first preloaded.
    const std::vector<std::string>& getPreloadedEffects() const { return preloadedEffects_; }
    const std::vector<std::string>& getPreloadedMusic() const { return preloadedMusic_; }

private:
    struct Sounding {
        unsigned id;
        State state;
        bool loop;
    };

    AudioEngine();
    static float clampVolume(float volume);
    Sounding* findSounding(unsigned id);

    std::string musicFile_;
    bool musicLoop_ = false;
    State musicState_ = State::Stopped;
    float musicVolume_ = 1;
    std::vector<EffectPlay> musicPlays_;

    float effectsVolume_ = 1;
    unsigned lastEffectId_ = 0;
    std::vector<Sounding> sounding_;  // effects not stopped yet, in id order
    std::vector<EffectPlay> playedEffects_;
    std::vector<unsigned> stoppedEffects_;
    std::vector<std::string> preloadedEffects_;
    std::vector<std::string> preloadedMusic_;
};

}  // namespace engine
