// SongModule: one XM song played once through libopenmpt, with its own volume, tempo and pause.
#include "sound/SongModule.h"

#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

SongModule* SongModule::load(const char* file)
{
    if (!file) return nullptr;
    FILE* f = std::fopen(file, "rb");
    if (!f) return nullptr;
    std::vector<char> bytes;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(f);
    if (bytes.empty()) return nullptr;
    // The silent log and ignore-error callbacks keep libopenmpt off the terminal; an unparsable
    // file gives null, and bytes frees itself.
    openmpt_module* module = openmpt_module_create_from_memory2(bytes.data(), bytes.size(), openmpt_log_func_silent,
                                                                nullptr, openmpt_error_func_ignore, nullptr, nullptr,
                                                                nullptr, nullptr);
    if (!module) return nullptr;
    // With no repeats and play.at_end set to stop, the read in mixInto comes back short at the
    // song's end, which is how the end is noticed.
    openmpt_module_set_repeat_count(module, 0);  // the game restarts the song itself
    openmpt_module_ctl_set_text(module, "play.at_end", "stop");
    return new SongModule(module);
}

SongModule::SongModule(openmpt_module* module) : module_(module) {}

SongModule::~SongModule()
{
    openmpt_module_destroy(module_);
}

void SongModule::play()
{
    // Rewinding to order 0, row 0 makes play start from the top even after the song has ended.
    openmpt_module_set_position_order_row(module_, 0, 0);
    playing_ = true;
    finished_ = false;
    paused_ = false;
}

void SongModule::stop()
{
    playing_ = false;
    finished_ = false;
}

void SongModule::setVolume(int volume)
{
    volume_ = std::clamp(volume, 0, 255);
}

void SongModule::setSpeed(float speed)
{
    // A NaN would pass std::clamp unchanged, so it is turned into normal tempo first; 2.0 becomes
    // 1.0 and 0.25 becomes 0.5.
    speed_ = std::isnan(speed) ? 1.0f : std::clamp(speed, 0.5f, 1.0f);
    openmpt_module_ctl_set_floatingpoint(module_, "play.tempo_factor", speed_);
}

double SongModule::durationSeconds() const
{
    return openmpt_module_get_duration_seconds(module_);
}

void SongModule::mixInto(int32_t* acc, int frames, int rate, int16_t* scratch)
{
    if (!playing_ || paused_ || frames <= 0) return;
    // got counts stereo frames, so 2 * got interleaved values are added below.
    size_t got = openmpt_module_read_interleaved_stereo(module_, rate, size_t(frames), scratch);
    if (volume_ > 0) {
        for (size_t i = 0; i < 2 * got; ++i) acc[i] += int32_t(scratch[i]) * volume_ / 255;
    }
    // A short read is the only way the end is detected; playing_ false then keeps later calls from
    // reading further.
    if (got < size_t(frames)) {  // the song has played to its end
        playing_ = false;
        finished_ = true;
    }
}
