// SoundLib: the game's sound calls on top of SoundEngine (what sounds) and SoundOutput (what pulls
// the mix). Every call is a harmless no-op before FSOUND_Init and after FSOUND_Close.
#include "sound/SoundLib.h"

#include "sound/SongModule.h"
#include "sound/SoundEngine.h"
#include "sound/SoundOutput.h"
#include "sound/SoundSample.h"
#include "sound/WavLoader.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

// Engine and Output are created together in FSOUND_Init and reset together in FSOUND_Close, so a
// non-null Engine means a non-null Output, which holdOutput relies on.
std::unique_ptr<SoundEngine> Engine;
std::unique_ptr<SoundOutput> Output;

// Keeps the output from rendering while the game thread changes what it renders.
std::unique_lock<std::mutex> holdOutput()
{
    // The caller keeps the returned lock until it returns, so each call's check and change happen
    // while no render runs.
    return std::unique_lock<std::mutex>(Output->mutex());
}

bool knownSong(SongModule* song)
{
    // Only pointers the engine owns are ever dereferenced, so a freed or foreign song is refused
    // rather than used.
    return Engine && Engine->owns(song);
}

}  // namespace

bool FSOUND_Init(int mixRate, int maxChannels, unsigned flags)
{
    // A second Init changes nothing, even with another rate or channel count.
    if (Engine) return true;
    // A rate of zero or less means 44100; others are held in range, so 4000 becomes 8000 and
    // 300000 becomes 192000.
    int rate = mixRate > 0 ? std::clamp(mixRate, 8000, 192000) : 44100;
    Engine = std::make_unique<SoundEngine>(rate, std::clamp(maxChannels, 1, 4096));
    Output = std::make_unique<SoundOutput>();
    // When the output cannot open, Close tears down the engine and output just made, leaving the
    // library as before Init.
    if (!Output->open(rate, SoundEngine::renderInto, Engine.get())) {
        FSOUND_Close();
        return false;
    }
    return true;
}

void FSOUND_Close()
{
    if (!Engine) return;
    // The output is closed before the engine is freed, so renderInto is never called on a freed
    // engine.
    Output->close();  // no render runs after this
    Output.reset();
    Engine.reset();
}

const char* FSOUND_GetOutputName()
{
    return Output ? Output->name().c_str() : "";
}

SoundSample* FSOUND_Sample_Load(int index, const char* file, unsigned mode, int offset, int length)
{
    if (!Engine) return nullptr;
    // The file is loaded and resampled before the lock is taken, so the audio thread does not wait
    // on disk; only adding it to the engine is locked.
    SoundSample* sample = WavLoader::load(file, Engine->rate());
    if (!sample) return nullptr;
    sample->loops = (mode & FSOUND_LOOP_NORMAL) != 0;
    auto hold = holdOutput();
    Engine->keep(sample);
    return sample;
}

void FSOUND_Sample_Free(SoundSample* sample)
{
    if (!Engine) return;
    auto hold = holdOutput();
    Engine->release(sample);
}

int FSOUND_PlaySound(int channel, SoundSample* sample)
{
    if (!Engine) return -1;
    auto hold = holdOutput();
    // Checked under the lock, so a sample freed or never loaded is refused instead of handed to
    // the mixer.
    if (!Engine->owns(sample)) return -1;
    return Engine->mixer().play(channel, sample);
}

bool FSOUND_StopSound(int channel)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    return Engine->mixer().stop(channel);
}

bool FSOUND_IsPlaying(int channel)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    return Engine->mixer().isPlaying(channel);
}

SoundSample* FSOUND_GetCurrentSample(int channel)
{
    if (!Engine) return nullptr;
    auto hold = holdOutput();
    // The mixer hands out const pointers; the game's calls take a mutable one, and it is the same
    // sample the game loaded.
    return const_cast<SoundSample*>(Engine->mixer().sampleOn(channel));
}

bool FSOUND_SetPaused(int channel, bool paused)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    return Engine->mixer().setPaused(channel, paused);
}

void FSOUND_SetSFXMasterVolume(int volume)
{
    if (!Engine) return;
    auto hold = holdOutput();
    Engine->mixer().setMasterVolume(volume);
}

SongModule* FMUSIC_LoadSong(const char* file)
{
    if (!Engine) return nullptr;
    // As with samples, the song is read and parsed outside the lock.
    SongModule* song = SongModule::load(file);
    if (!song) return nullptr;
    auto hold = holdOutput();
    Engine->keep(song);
    return song;
}

bool FMUSIC_FreeSong(SongModule* song)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    return Engine->release(song);
}

bool FMUSIC_PlaySong(SongModule* song)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    if (!knownSong(song)) return false;
    song->play();
    return true;
}

bool FMUSIC_StopSong(SongModule* song)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    if (!knownSong(song)) return false;
    song->stop();
    return true;
}

bool FMUSIC_IsPlaying(SongModule* song)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    // A song the engine does not hold answers false rather than being read.
    return knownSong(song) && song->isPlaying();
}

bool FMUSIC_IsFinished(SongModule* song)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    return knownSong(song) && song->isFinished();
}

bool FMUSIC_SetMasterVolume(SongModule* song, int volume)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    if (!knownSong(song)) return false;
    song->setVolume(volume);
    return true;
}

int FMUSIC_GetMasterVolume(SongModule* song)
{
    if (!Engine) return -1;
    auto hold = holdOutput();
    // -1 marks an unknown song, since a real volume is always 0..255.
    return knownSong(song) ? song->volume() : -1;
}

bool FMUSIC_SetMasterSpeed(SongModule* song, float speed)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    if (!knownSong(song)) return false;
    song->setSpeed(speed);
    return true;
}

bool FMUSIC_SetPaused(SongModule* song, bool paused)
{
    if (!Engine) return false;
    auto hold = holdOutput();
    if (!knownSong(song)) return false;
    song->setPaused(paused);
    return true;
}
