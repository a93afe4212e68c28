// Recipe: parser of the sound recipe text format (one keyword and its numbers per line).
#include "tools/makesounds/Recipe.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {

bool waveNamed(const std::string& name, Wave& wave)
{
    static const std::map<std::string, Wave> names = {
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"saw", Wave::Saw},   {"pulse", Wave::Pulse},       {"noise", Wave::Noise}};
    // An unknown name returns false and leaves wave unchanged.
    auto it = names.find(name);
    if (it == names.end()) return false;
    wave = it->second;
    return true;
}

FilterKind filterNamed(const std::string& name)
{
    if (name == "lowpass") return FilterKind::Lowpass;
    if (name == "highpass") return FilterKind::Highpass;
    if (name == "bandpass") return FilterKind::Bandpass;
    // Any other keyword maps to None, so voiceLine goes on to try the other keywords.
    return FilterKind::None;
}

// Reads between min and max numbers from the rest of a line.
bool numbers(std::istringstream& in, std::vector<double>& out, size_t min, size_t max)
{
    out.clear();
    double v;
    while (in >> v) out.push_back(v);
    // The whole rest of the line must be numbers. A non-numeric token such as the x in "gain 2x"
    // stops the loop before eof, so the line fails. A keyword with nothing after it reaches eof
    // with zero numbers and fails the min check.
    return in.eof() && out.size() >= min && out.size() <= max;
}

// Applies one keyword of a voice; false when unknown or badly formed.
bool voiceLine(const std::string& key, std::istringstream& in, Voice& v)
{
    std::vector<double> n;
    FilterKind kind = filterNamed(key);
    if (kind != FilterKind::None) {
        // One number fixes the cutoff and two sweep it. A third sets q; otherwise the q already
        // held by the voice is kept.
        if (!numbers(in, n, 1, 3)) return false;
        v.filter = kind;
        v.cutFrom = n[0];
        v.cutTo = n.size() > 1 ? n[1] : n[0];
        if (n.size() > 2) v.q = n[2];
        // All three must be positive, since Filter divides by q and sweep takes powers of the
        // cutoff ratio.
        return v.cutFrom > 0 && v.cutTo > 0 && v.q > 0;
    }
    if (key == "freq") {
        if (!numbers(in, n, 1, 3)) return false;
        v.freqFrom = n[0];
        v.freqTo = n.size() > 1 ? n[1] : n[0];
        // A missing glide becomes 0, which Synth treats as a glide over the whole voice.
        v.glide = n.size() > 2 ? n[2] : 0.0;
        return v.freqFrom >= 0 && v.freqTo >= 0 && v.glide >= 0;
    }
    if (key == "tremolo" || key == "vibrato") {
        // Both keywords take exactly two numbers, and only the rate is checked for sign.
        if (!numbers(in, n, 2, 2)) return false;
        (key == "tremolo" ? v.tremoloRate : v.vibratoRate) = n[0];
        (key == "tremolo" ? v.tremoloDepth : v.vibratoCents) = n[1];
        return n[0] >= 0;
    }
    // Maps each one-number keyword to the Voice member it sets, so one lookup handles all seven.
    static const std::map<std::string, double Voice::*> single = {
        {"start", &Voice::start},     {"length", &Voice::length}, {"gain", &Voice::gain},
        {"duty", &Voice::duty},       {"attack", &Voice::attack}, {"decay", &Voice::decay},
        {"release", &Voice::release}};
    auto it = single.find(key);
    if (it == single.end() || !numbers(in, n, 1, 1)) return false;
    v.*(it->second) = n[0];
    // Gain may be negative; every other single value must be zero or more.
    return key == "gain" || n[0] >= 0;
}

// Applies one keyword of the sound itself; false when unknown or badly formed.
bool soundLine(const std::string& key, std::istringstream& in, Recipe& r)
{
    std::vector<double> n;
    // Each branch reads numbers only when its keyword matches. A matching keyword with the wrong
    // count of numbers falls through to the final false.
    if (key == "length" && numbers(in, n, 1, 1)) return (r.length = n[0]) >= 0;
    if (key == "peak" && numbers(in, n, 1, 1)) return (r.peakDb = n[0]) <= 0;
    // The number is truncated to unsigned, so 2.9 gives seed 2; seed 0 is rejected.
    if (key == "seed" && numbers(in, n, 1, 1)) return (r.seed = unsigned(n[0])) != 0;
    if (key == "fade" && numbers(in, n, 2, 2)) {
        r.fadeIn = n[0];
        r.fadeOut = n[1];
        return n[0] >= 0 && n[1] >= 0;
    }
    return false;
}

}  // namespace

bool Recipe::parse(const std::string& text, Recipe& out, std::string& error)
{
    // Resetting out first keeps values from an earlier recipe from surviving into this one.
    out = Recipe();
    error.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Everything from '#' on is dropped, so comment-only and blank lines yield no key and are
        // skipped below.
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::string key;
        if (!(in >> key)) continue;
        bool ok;
        // Lines before the first voice set the sound, and later lines set the most recent voice.
        // So "length" is the sound's length before any voice line and that voice's length after
        // one.
        if (key == "voice") {
            out.voices.emplace_back();
            std::string wave;
            ok = (in >> wave) && waveNamed(wave, out.voices.back().wave);
        } else if (out.voices.empty()) {
            ok = soundLine(key, in, out);
        } else {
            ok = voiceLine(key, in, out.voices.back());
        }
        if (!ok) {
            // The line number counts from 1 and includes blank lines; the quoted text has its
            // comment already cut off.
            error = "line " + std::to_string(number) + ": cannot use \"" + line + "\"";
            return false;
        }
    }
    // A recipe with no voices, or with no explicit length and only zero-length voices starting at
    // 0, fails.
    if (out.voices.empty()) error = "no voice in the recipe";
    else if (out.totalLength() <= 0) error = "the sound has no length";
    return error.empty();
}

double Recipe::totalLength() const
{
    // An explicit length wins. Otherwise the end of the latest voice is used: voices (start 0,
    // length 0.3) and (start 0.2, length 0.5) give 0.7. A voice of length 0 adds only its start.
    if (length > 0) return length;
    double end = 0.0;
    for (const Voice& v : voices) end = std::max(end, v.start + v.length);
    return end;
}
