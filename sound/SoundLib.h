// SoundLib: the game's small sound library. Effect samples play on numbered channels through our
// own mixer; the two XM songs play through libopenmpt; everything is mixed on SDL2's audio thread.
// With no audio device it plays silently and still keeps time. Before FSOUND_Init, after
// FSOUND_Close and with null or unknown samples and songs, every call does nothing and answers
// false, -1 or null.
#pragma once

#include "sound/ChannelCodes.h"

struct SoundSample;  // a loaded 16-bit mono effect
class SongModule;    // a loaded XM song

constexpr unsigned FSOUND_16BIT_MONO_SIGNED = 304;  // sample mode the game loads with
constexpr unsigned FSOUND_LOOP_NORMAL = 2;          // mode flag: the sample repeats until stopped

// Opens the output (mix rate in Hz, number of effect channels); falls back to a silent clock, so
// the answer is true even with no sound card. Already open: true, nothing changes.
bool FSOUND_Init(int mixRate, int maxChannels, unsigned flags);
// Stops everything, frees every sample and song still loaded, closes the output.
void FSOUND_Close();
// What the mix goes to: "sdl:<driver>" (a device, or SDL's "dummy" when there is none), "clock"
// (our own silent clock), or "" before FSOUND_Init.
const char* FSOUND_GetOutputName();

// Loads a WAV file (16-bit or 8-bit PCM, mono or stereo, mixed to mono, any rate, resampled to the
// mix rate). Of the mode only FSOUND_LOOP_NORMAL is used; index, offset and length are not. Null
// when missing or broken.
SoundSample* FSOUND_Sample_Load(int index, const char* file, unsigned mode, int offset, int length);
void FSOUND_Sample_Free(SoundSample* sample);
// Plays a sample: channel FSOUND_FREE picks a free channel (the next free one after the last one
// picked, so kinds of effect that remember their channels keep apart), a channel number reuses that
// channel (cutting what it played). The sound starts unpaused. Returns the channel used, or -1.
int FSOUND_PlaySound(int channel, SoundSample* sample);
bool FSOUND_StopSound(int channel);
// True while the channel is playing (paused counts as playing); false once its sample has ended.
bool FSOUND_IsPlaying(int channel);
// The sample a channel is playing (paused counts as playing); null when it plays nothing.
SoundSample* FSOUND_GetCurrentSample(int channel);
// Pauses or resumes one channel, or every channel with FSOUND_ALL, where it stands.
bool FSOUND_SetPaused(int channel, bool paused);
// Master volume of all effects, 0..255.
void FSOUND_SetSFXMasterVolume(int volume);

// Loads an XM song; null when missing or broken.
SongModule* FMUSIC_LoadSong(const char* file);
bool FMUSIC_FreeSong(SongModule* song);
// Starts the song from its beginning, unpaused, at its current volume and speed.
bool FMUSIC_PlaySong(SongModule* song);
bool FMUSIC_StopSong(SongModule* song);
// True from PlaySong until StopSong or the song's end (paused counts as playing).
bool FMUSIC_IsPlaying(SongModule* song);
// True once the song has played to its end (it never repeats by itself), until the next PlaySong.
bool FMUSIC_IsFinished(SongModule* song);
bool FMUSIC_SetMasterVolume(SongModule* song, int volume);  // 0..255
int FMUSIC_GetMasterVolume(SongModule* song);
// Tempo factor 0.5..1.0 (values outside are clamped); the pitch does not change.
bool FMUSIC_SetMasterSpeed(SongModule* song, float speed);
bool FMUSIC_SetPaused(SongModule* song, bool paused);
