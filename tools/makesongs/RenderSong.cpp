// rendersong: plays an XM module once through libopenmpt and writes it as a 16-bit mono WAV,
// printing its length, peak, loudness and longest quiet stretch, to check a song by ear and eye.
// Usage: rendersong <in.xm> <out.wav> [tempo factor] [channels to hear, e.g. 0,4,5]
#include "tools/makesounds/WavFile.h"

#include <libopenmpt/libopenmpt_ext.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: rendersong <in.xm> <out.wav> [tempo factor] [channels]\n");
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    openmpt::module_ext mod(bytes);
    mod.set_repeat_count(0);
    if (argc > 3) mod.ctl_set_floatingpoint("play.tempo_factor", std::stod(argv[3]));
    if (argc > 4) {
        auto* mixer = static_cast<openmpt::ext::interactive*>(mod.get_interface(openmpt::ext::interactive_id));
        for (int c = 0; c < mod.get_num_channels(); ++c) mixer->set_channel_mute_status(c, true);
        std::istringstream list(argv[4]);
        for (std::string c; std::getline(list, c, ',');) mixer->set_channel_mute_status(std::stoi(c), false);
    }
    const int rate = 44100;
    std::vector<float> all, block(4096);
    for (size_t got; (got = mod.read(rate, block.size(), block.data())) > 0;) all.insert(all.end(), block.begin(), block.begin() + long(got));
    double peak = 0.0, sum = 0.0;
    size_t quiet = 0, longestQuiet = 0, clipped = 0;
    for (float v : all) {
        peak = std::max(peak, double(std::fabs(v)));
        sum += double(v) * v;
        clipped += std::fabs(v) >= 1.0f;
        quiet = std::fabs(v) < 0.003f ? quiet + 1 : 0;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    // The game mixes in stereo, where a panned instrument peaks higher on its side.
    mod.set_position_order_row(0, 0);
    double stereoPeak = 0.0;
    std::vector<float> pairs(2 * block.size());
    for (size_t got; (got = mod.read_interleaved_stereo(rate, block.size(), pairs.data())) > 0;)
        for (size_t i = 0; i < 2 * got; ++i) stereoPeak = std::max(stereoPeak, double(std::fabs(pairs[i])));
    std::vector<int16_t> frames(all.size());
    for (size_t i = 0; i < all.size(); ++i) frames[i] = int16_t(std::lround(std::clamp(all[i], -1.0f, 1.0f) * 32767.0f));
    WavFile::write(argv[2], frames, rate);
    std::printf("%s: %.2f s rendered (%.2f s reported), peak %.2f dBFS, rms %.1f dBFS, %zu clipped, "
                "longest quiet %.2f s, stereo peak %.2f dBFS\n",
                argv[1], double(all.size()) / rate, mod.get_duration_seconds(), 20 * std::log10(peak + 1e-12),
                10 * std::log10(sum / double(std::max<size_t>(all.size(), 1)) + 1e-24), clipped,
                double(longestQuiet) / rate, 20 * std::log10(stereoPeak + 1e-12));
    return 0;
}
