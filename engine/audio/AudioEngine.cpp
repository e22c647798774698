/*
 * Keeps the bookkeeping of an audio player without producing sound. Music is a single slot of
 * file, loop flag and state, while effects live in a list of sounding entries found by id. Play
 * and stop calls also append to histories that are trimmed to a fixed length, so the record of an
 * effect outlives its sounding entry. One lazily created instance holds all of this until end()
 * deletes it.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

AudioEngine* instance = nullptr;

bool isNamed(const char* file)
{
    return file && file[0];
}

void addOnce(std::vector<std::string>& names, const char* file)
{
    // Compares the text of the names, not the pointers, since the list holds strings.
    if (std::find(names.begin(), names.end(), file) == names.end()) names.emplace_back(file);
}

// Drops the oldest entries beyond the history length.
template <typename T>
void keepLatest(std::vector<T>& history)
{
    // Trims from the front: with 1025 entries the first one goes and the other 1024 keep their
    // order.
    if (history.size() > AudioEngine::kHistoryLength)
        history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(AudioEngine::kHistoryLength));
}

}  // namespace

AudioEngine* AudioEngine::sharedEngine()
{
    if (!instance) {
        instance = new AudioEngine();
        // Runs for each new instance, so an engine made again after end() is registered again.
        registerSingleton(&AudioEngine::end);
    }
    return instance;
}

void AudioEngine::end()
{
    delete instance;
    instance = nullptr;
}

AudioEngine::AudioEngine() = default;

float AudioEngine::clampVolume(float volume)
{
    if (!(volume > 0)) return 0;  // also catches NaN
    return volume > 1 ? 1 : volume;
}

// --- Background music ---

void AudioEngine::preloadBackgroundMusic(const char* file)
{
    if (!isNamed(file)) {
        log("audio: music without a file name refused");
        return;
    }
    addOnce(preloadedMusic_, file);
}

void AudioEngine::playBackgroundMusic(const char* file, bool loop)
{
    if (!isNamed(file)) {
        log("audio: music without a file name refused");
        return;
    }
    musicFile_ = file;
    musicLoop_ = loop;
    // Starts playing whatever the earlier state was, so new music also replaces paused music.
    musicState_ = State::Playing;
    musicPlays_.push_back({0, musicFile_, loop});
    keepLatest(musicPlays_);
}

void AudioEngine::stopBackgroundMusic()
{
    // File name and loop flag stay readable after the stop.
    musicState_ = State::Stopped;
}

void AudioEngine::pauseBackgroundMusic()
{
    if (musicState_ == State::Playing) musicState_ = State::Paused;
}

void AudioEngine::resumeBackgroundMusic()
{
    if (musicState_ == State::Paused) musicState_ = State::Playing;
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    musicVolume_ = clampVolume(volume);
}

// --- Effects ---


AudioEngine::Sounding* AudioEngine::findSounding(unsigned id)
{
    // The returned pointer is good only until the list changes, as adding or erasing can move the
    // entries.
    for (Sounding& sounding : sounding_) {
        if (sounding.id == id) return &sounding;
    }
    return nullptr;
}

unsigned AudioEngine::playEffect(const char* file, bool loop)
{
    if (!isNamed(file)) {
        log("audio: effect without a file name refused");
        return 0;
    }
    // Incremented before use, so the first id is 1 and 0 stays free to mean a refused call.
    unsigned id = ++lastEffectId_;
    sounding_.push_back({id, State::Playing, loop});
    playedEffects_.push_back({id, file, loop});
    keepLatest(playedEffects_);
    // Each call adds one entry, so dropping one is enough. The search includes the new effect: if
    // the 256 before it all loop and it does not, it is dropped at once, yet its id is still
    // returned. A dropped effect is not entered in the stopped history.
    if (sounding_.size() > kMaxSoundingEffects) {
        // A real effect ends by itself; here the oldest one that does not loop is taken as ended.
        auto oldest = std::find_if(sounding_.begin(), sounding_.end(), [](const Sounding& s) { return !s.loop; });
        if (oldest != sounding_.end()) sounding_.erase(oldest);
    }
    return id;
}

void AudioEngine::stopEffect(unsigned id)
{
    for (auto it = sounding_.begin(); it != sounding_.end(); ++it) {
        if (it->id == id) {
            sounding_.erase(it);
            // Only an id that was still sounding is recorded, so stopping it twice leaves one
            // entry.
            stoppedEffects_.push_back(id);
            keepLatest(stoppedEffects_);
            return;
        }
    }
}

void AudioEngine::stopAllEffects()
{
    for (const Sounding& sounding : sounding_) stoppedEffects_.push_back(sounding.id);
    sounding_.clear();
    // Trimmed once after the whole batch, which keeps the latest ids.
    keepLatest(stoppedEffects_);
}

void AudioEngine::pauseEffect(unsigned id)
{
    Sounding* sounding = findSounding(id);
    if (sounding && sounding->state == State::Playing) sounding->state = State::Paused;
}

void AudioEngine::resumeEffect(unsigned id)
{
    Sounding* sounding = findSounding(id);
    if (sounding && sounding->state == State::Paused) sounding->state = State::Playing;
}

void AudioEngine::pauseAllEffects()
{
    for (Sounding& sounding : sounding_) {
        if (sounding.state == State::Playing) sounding.state = State::Paused;
    }
}

void AudioEngine::resumeAllEffects()
{
    // Also resumes effects that were paused one by one with pauseEffect().
    for (Sounding& sounding : sounding_) {
        if (sounding.state == State::Paused) sounding.state = State::Playing;
    }
}

void AudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = clampVolume(volume);
}

void AudioEngine::preloadEffect(const char* file)
{
    if (!isNamed(file)) {
        log("audio: effect without a file name refused");
        return;
    }
    addOnce(preloadedEffects_, file);
}

void AudioEngine::unloadEffect(const char* file)
{
    if (!isNamed(file)) return;
    // Only the preload list changes; an effect already sounding from this file goes on.
    preloadedEffects_.erase(std::remove(preloadedEffects_.begin(), preloadedEffects_.end(), file),
                            preloadedEffects_.end());
}

AudioEngine::State AudioEngine::getEffectState(unsigned id) const
{
    for (const Sounding& sounding : sounding_) {
        if (sounding.id == id) return sounding.state;
    }
    // Effects dropped by playEffect() to keep the limit end up here too.
    return State::Stopped;
}

}  // namespace engine
