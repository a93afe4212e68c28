// SampleMaker: additive synthesis of looped periods with a soft band limit, and recipe samples.
#include "tools/makesongs/SampleMaker.h"

#include "tools/makesounds/Mastering.h"
#include "tools/makesounds/Recipe.h"
#include "tools/makesounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {
const double Pi = 3.14159265358979323846;
const double MiddleC = 261.6255653;
const double XmBaseRate = 8363.0;  // the rate of XM note C4 with no tuning
const double Highest = 19000.0;    // no harmonic above this, at the top note of its octave
}  // namespace

// Sine amplitudes of harmonics 1..n, n at most limit; a sigma taper keeps the top from ringing.
std::vector<double> SampleMaker::harmonics(const InstrumentDef& inst, int limit)
{
    if (inst.wave == "partials")
        return std::vector<double>(inst.partials.begin(),
                                   inst.partials.begin() + std::min<long>(limit, long(inst.partials.size())));
    int count = inst.wave == "sine" ? 1 : std::min(inst.harmonics, limit);
    std::vector<double> amps(size_t(count), 0.0);
    for (int n = 1; n <= count; ++n) {
        double a = 0.0;
        if (inst.wave == "sine") a = 1.0;
        if (inst.wave == "saw") a = 1.0 / n;
        if (inst.wave == "square") a = n % 2 ? 1.0 / n : 0.0;
        if (inst.wave == "triangle") a = n % 2 ? ((n / 2) % 2 ? -1.0 : 1.0) / (double(n) * n) : 0.0;
        if (inst.wave == "pulse") a = std::sin(Pi * n * inst.duty) / n;
        double x = Pi * n / (count + 1);
        amps[size_t(n - 1)] = a * (count > 1 ? std::sin(x) / x : 1.0);
    }
    return amps;
}

// Sum of voices, each running the given number of periods over the frames.
std::vector<double> SampleMaker::additive(const std::vector<double>& amps, const std::vector<double>& cycles,
                                          size_t frames)
{
    std::vector<double> wave(frames, 0.0);
    for (size_t v = 0; v < cycles.size(); ++v) {
        double offset = 0.37 * double(v);  // voices start apart so they do not add up into a spike
        for (size_t h = 0; h < amps.size(); ++h) {
            if (amps[h] == 0.0) continue;
            double k = 2.0 * Pi * double(h + 1) * cycles[v] / double(frames);
            for (size_t i = 0; i < frames; ++i) wave[i] += amps[h] * std::sin(k * double(i) + 2.0 * Pi * offset * (h + 1));
        }
    }
    return wave;
}

std::vector<int16_t> SampleMaker::toFrames(const std::vector<double>& wave)
{
    double peak = 0.0;
    for (double v : wave) peak = std::max(peak, std::fabs(v));
    std::vector<int16_t> frames(wave.size());
    for (size_t i = 0; i < wave.size(); ++i) frames[i] = int16_t(std::lround(peak > 0 ? wave[i] / peak * 30000.0 : 0.0));
    return frames;
}

void SampleMaker::tune(SampleData& out, double rateAtBaseNote, int baseNote)
{
    double semitones = 12.0 * std::log2(rateAtBaseNote / XmBaseRate) - (baseNote - 49);
    out.relativeNote = int(std::lround(semitones));
    out.fineTune = std::clamp(int(std::lround((semitones - out.relativeNote) * 128.0)), -128, 127);
}

bool SampleMaker::fromRecipe(const InstrumentDef& inst, SampleData& out, std::string& error)
{
    std::ifstream in(inst.soundFile);
    if (!in) {
        error = "cannot read " + inst.soundFile;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    Recipe recipe;
    if (!Recipe::parse(text.str(), recipe, error)) {
        error = inst.soundFile + ": " + error;
        return false;
    }
    out.frames = Mastering::finish(Synth::render(recipe), recipe, Synth::Rate);
    tune(out, Synth::Rate, inst.baseNote);
    return true;
}

int SampleMaker::harmonicLimit(const InstrumentDef& inst, int topNote)
{
    double top = MiddleC * std::pow(2.0, (topNote - 49) / 12.0);
    if (inst.source == SampleSource::Chorus) top *= std::pow(2.0, inst.detuneCents / 1200.0);
    int count = inst.wave == "partials" ? int(inst.partials.size()) : inst.wave == "sine" ? 1 : inst.harmonics;
    return std::clamp(int(Highest / top), 1, count);
}

void SampleMaker::makeLooped(const InstrumentDef& inst, int limit, SampleData& out)
{
    std::vector<double> cycles = {1.0};
    size_t frames = Period;
    if (inst.source == SampleSource::Chorus) {
        // k - 1, k and k + 1 periods in one loop: the outer voices are detuned by about the cents asked.
        double k = std::round(1.0 / (std::pow(2.0, inst.detuneCents / 1200.0) - 1.0));
        cycles = {k - 1.0, k, k + 1.0};
        frames = size_t(k) * Period;
    }
    out.frames = toFrames(additive(harmonics(inst, limit), cycles, frames));
    out.loop = true;
    out.loopLength = uint32_t(frames);
    tune(out, MiddleC * Period, 49);
}

bool SampleMaker::make(const InstrumentDef& inst, int lowNote, int highNote, InstrumentSamples& out,
                       std::string& error)
{
    out = InstrumentSamples();
    if (inst.source == SampleSource::Sound) {
        out.samples.emplace_back();
        return fromRecipe(inst, out.samples.back(), error);
    }
    // Octaves from the lowest to the highest note played; notes outside use the nearest one.
    int firstOctave = (std::clamp(lowNote, 1, 96) - 1) / 12, lastOctave = (std::clamp(highNote, 1, 96) - 1) / 12;
    std::vector<int> limits;
    for (int octave = 0; octave < 8; ++octave) {
        int used = std::clamp(octave, firstOctave, lastOctave);
        int limit = harmonicLimit(inst, used * 12 + 12);
        if (limits.empty() || limits.back() != limit) {
            limits.push_back(limit);
            out.samples.emplace_back();
            makeLooped(inst, limit, out.samples.back());
        }
        for (int n = 0; n < 12; ++n) out.keymap[octave * 12 + n] = uint8_t(out.samples.size() - 1);
    }
    return true;
}
