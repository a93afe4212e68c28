// Synth: band-limited oscillators (polyBLEP edges), sample-and-hold noise, envelopes and sweeps.
#include "tools/makesounds/Synth.h"

#include "tools/makesounds/Filter.h"
#include "tools/makesounds/Noise.h"

#include <algorithm>
#include <cmath>

namespace {

const double Pi = 3.14159265358979323846;

// Correction that rounds off a step at phase 0 (phase and step in cycles).
double polyBlep(double t, double dt)
{
    // A zero or negative step, as at frequency 0, needs no correction.
    if (dt <= 0.0) return 0.0;
    // Just after the wrap, t/dt in [0, 1) gives -(1 - t)^2, rising from -1 to 0. Just before it,
    // (t - 1)/dt in (-1, 0] gives (t + 1)^2, rising from 0 to 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double fraction(double x) { return x - std::floor(x); }

}  // namespace

std::vector<double> Synth::render(const Recipe& recipe)
{
    // The buffer holds round(totalLength x Rate) samples, so 0.5 s gives 22050.
    std::vector<double> mix(size_t(std::lround(recipe.totalLength() * Rate)), 0.0);
    unsigned seed = recipe.seed;
    for (const Voice& voice : recipe.voices) {
        addVoice(voice, seed, mix);
        // The next voice gets a seed derived from this one by an unsigned linear congruential
        // step, which wraps without overflow.
        seed = seed * 1103515245u + 12345u;
    }
    return mix;
}

// Every wave starts at 0 and rises, so a voice begins without a step.
double Synth::oscillator(Wave wave, double phase, double step, double duty)
{
    switch (wave) {
    case Wave::Sine:
        return std::sin(2.0 * Pi * phase);
    case Wave::Triangle:
        // At phase 0, fraction(0.75) is 0.75, so the value is 4 x 0.25 - 1 = 0, and it rises from
        // there.
        return 4.0 * std::fabs(fraction(phase + 0.75) - 0.5) - 1.0;
    case Wave::Saw: {
        // The half-cycle shift makes the saw start at 0. Its drop falls where q wraps, at phase
        // 0.5, and polyBlep rounds off that drop.
        double q = fraction(phase + 0.5);
        return 2.0 * q - 1.0 - polyBlep(q, step);
    }
    case Wave::Square:
        duty = 0.5;
        [[fallthrough]];
    case Wave::Pulse: {
        double v = phase < duty ? 1.0 : -1.0;
        // The rising edge sits at phase 0 and the falling edge at phase duty. The second
        // correction shifts the phase so that the falling edge looks like a wrap to polyBlep.
        return v + polyBlep(phase, step) - polyBlep(fraction(phase + 1.0 - duty), step);
    }
    case Wave::Noise:
        // Noise samples are made in addVoice, so this case gives 0.
        break;
    }
    return 0.0;
}

double Synth::sweep(double from, double to, double amount)
{
    amount = std::clamp(amount, 0.0, 1.0);
    // An exponential sweep needs both ends positive; otherwise the sweep is linear. For example,
    // 200 to 800 at amount 0.5 gives 400.
    if (from <= 0.0 || to <= 0.0) return from + (to - from) * amount;
    return from * std::pow(to / from, amount);
}

double Synth::envelope(const Voice& voice, double t, double length)
{
    // Attack is a linear ramp and decay an exponential. Release ramps the level down over the last
    // release seconds, about 88 samples for 0.002 s.
    double level = voice.attack > 0.0 ? std::min(1.0, t / voice.attack) : 1.0;
    if (voice.decay > 0.0) level *= std::exp(-t / voice.decay);
    if (voice.release > 0.0) level *= std::clamp((length - t) / voice.release, 0.0, 1.0);
    // At t = 0 the cosine is 1, so the level starts at 1 - depth and the tremolo begins at its
    // quietest point.
    if (voice.tremoloDepth > 0.0)
        level *= 1.0 - voice.tremoloDepth * (0.5 + 0.5 * std::cos(2.0 * Pi * voice.tremoloRate * t));
    return level * voice.gain;
}

void Synth::addVoice(const Voice& voice, unsigned seed, std::vector<double>& mix)
{
    size_t first = size_t(std::lround(voice.start * Rate));
    // A voice starting at or after the end of the sound adds nothing.
    if (first >= mix.size()) return;
    // A length of 0 runs to the end of the sound, and any length is cut off there.
    size_t count = voice.length > 0.0 ? size_t(std::lround(voice.length * Rate)) : mix.size() - first;
    count = std::min(count, mix.size() - first);
    double length = double(count) / Rate;
    // The glide time comes from the voice length after it has been cut off at the end of the
    // sound.
    double glide = voice.glide > 0.0 ? voice.glide : length;
    Filter filter(voice.filter, voice.q, Rate);
    Noise noise(seed);
    // The held noise value is drawn before the loop, so the first sample already has one.
    double phase = 0.0, held = noise.next();
    for (size_t i = 0; i < count; ++i) {
        double t = double(i) / Rate;
        double freq = sweep(voice.freqFrom, voice.freqTo, t / glide);
        // Vibrato scales the frequency by 2^(cents/1200 x sin); at 100 cents the peak factor is
        // about 1.0595.
        if (voice.vibratoCents != 0.0)
            freq *= std::pow(2.0, voice.vibratoCents / 1200.0 * std::sin(2.0 * Pi * voice.vibratoRate * t));
        double step = freq / Rate;
        double v;
        if (voice.wave == Wave::Noise) {
            // freq 0 is white noise; otherwise each value is held for one period (a crunchier grain).
            if (freq <= 0.0 || phase + step >= 1.0) held = noise.next();
            v = held;
        } else {
            v = oscillator(voice.wave, phase, step, voice.duty);
        }
        // The phase is kept in [0, 1), as oscillator and polyBlep expect.
        phase = fraction(phase + step);
        // The cutoff sweeps over the voice's own length. Each voice gets a new Filter, so its
        // state never carries over from one voice to the next.
        v = filter.process(v, sweep(voice.cutFrom, voice.cutTo, t / length));
        // Voices are added into the mix, so the sum may exceed 1; Mastering scales it later.
        mix[first + i] += v * envelope(voice, t, length);
    }
}
