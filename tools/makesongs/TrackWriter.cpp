// TrackWriter: token expansion with phrases, lengths, chords over channels and effects.
#include "tools/makesongs/TrackWriter.h"

#include "tools/makesongs/NoteName.h"

#include <cstdlib>
#include <sstream>

namespace {

// Parses a whole decimal or hex number; false on anything else.
bool number(const std::string& text, int base, int& out)
{
    // Through strtol a leading sign is allowed, as in "+2"; true only when every character was
    // consumed, and out is set even when false.
    if (text.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, base);
    out = int(v);
    return *end == '\0';
}

// Digits give 0..9 and capitals go on from 10, so 'F' is 15; anything else, lower case included,
// gives -1.
int effectNumber(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return -1;
}

}  // namespace

TrackWriter::TrackWriter(const Song& song, const ChannelGroup& group, int transpose, Grid& grid, int firstRow, int rows)
    : song_(song), group_(group), transpose_(transpose), grid_(grid), firstRow_(firstRow), rows_(rows),
      instrument_(group.instrument)
{
}

// Keeps the first message, so the innermost failure is the one reported.
bool TrackWriter::fail(const std::string& message)
{
    if (error_.empty()) error_ = message;
    return false;
}

bool TrackWriter::write(const std::string& tokens, std::string& error)
{
    std::istringstream in(tokens);
    std::string text;
    bool ok = true;
    while (ok && in >> text) ok = token(text, transpose_, 0);
    // Tokens must fill the pattern exactly; with 64 rows, ending at row 60 fails.
    if (ok && row_ != rows_)
        ok = fail("the track fills " + std::to_string(row_) + " of " + std::to_string(rows_) + " rows");
    error = error_;
    return ok;
}

bool TrackWriter::token(const std::string& text, int transpose, int depth)
{
    if (text == "|") {
        // With bar 16, a bar line at row 32 passes and one at row 20 fails.
        if (row_ % song_.bar != 0) return fail("bar line at row " + std::to_string(row_) + ", not on a bar");
        return true;
    }
    if (text[0] == '$') return phrase(text, transpose, depth);
    if (text[0] == '[' && text.back() == ']') {
        instrument_ = song_.instrumentIndex(text.substr(1, text.size() - 2));
        return instrument_ >= 0 || fail("no instrument " + text);
    }
    return event(text, transpose);
}

bool TrackWriter::phrase(const std::string& text, int transpose, int depth)
{
    // "$bass-12" names phrase bass with shift -12; the shift adds to the transposition already in
    // force, so nested phrases sum their shifts.
    size_t sign = text.find_first_of("+-");
    std::string name = text.substr(1, sign == std::string::npos ? std::string::npos : sign - 1);
    int shift = 0;
    if (sign != std::string::npos && !number(text.substr(sign), 10, shift)) return fail("bad phrase shift " + text);
    auto it = song_.phrases.find(name);
    if (it == song_.phrases.end()) return fail("no phrase " + name);
    // Nesting is capped, so a phrase that names itself fails once it passes 8 levels instead of
    // recursing without end.
    if (depth > 8) return fail("phrase " + name + " uses itself");
    std::istringstream in(it->second);
    std::string inner;
    while (in >> inner)
        if (!token(inner, transpose + shift, depth + 1)) return false;
    return true;
}

// Each modifier runs from its sign to the next: ":8@40" gives length 8 and volume 40, "!F06"
// effect 15 with param 6. Length goes into length_ and carries on to later tokens.
bool TrackWriter::modifiers(const std::string& text, int& volume, int& arp, int& effect, int& param)
{
    size_t at = 0;
    while (at < text.size()) {
        char kind = text[at];
        size_t end = text.find_first_of(":@~!", at + 1);
        std::string value = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        bool ok = false;
        if (kind == ':') ok = number(value, 10, length_) && length_ >= 1;
        if (kind == '@') ok = number(value, 10, volume) && volume >= 0 && volume <= 64;
        if (kind == '~') ok = value.size() == 2 && number(value, 16, arp);
        if (kind == '!') ok = value.size() == 3 && (effect = effectNumber(value[0])) >= 0 &&
                              number(value.substr(1), 16, param);
        if (!ok) return fail("bad modifier in " + text);
        at = end == std::string::npos ? text.size() : end;
    }
    return true;
}

bool TrackWriter::event(const std::string& text, int transpose)
{
    size_t cut = text.find_first_of(":@~!");
    std::string slots = text.substr(0, cut);
    int volume = -1, arp = -1, effect = -1, param = 0;
    if (cut != std::string::npos && !modifiers(text.substr(cut), volume, arp, effect, param)) return false;
    // Checked before any cell is written: at row 60 of 64, a token of length 8 fails.
    if (row_ + length_ > rows_) return fail("\"" + text + "\" runs past the end of the pattern");
    std::istringstream parts(slots);
    std::string part;
    // Each '+' part goes to the next channel: "C4+E4+G4" fills the group's first three channels,
    // and channels past the parts are left untouched.
    for (int channel = 0; std::getline(parts, part, '+'); ++channel) {
        if (channel >= group_.count) return fail("more notes than channels in " + text);
        if (!slot(part, group_.first + channel, transpose, volume)) return false;
        for (int r = 0; r < length_; ++r) {
            Cell& cell = grid_[firstRow_ + row_ + r][group_.first + channel];
            // The arpeggio goes into param on every row of the token, leaving effect 0; an
            // explicit effect then overwrites the first row's effect and param.
            if (arp >= 0) cell.param = uint8_t(arp);
            if (effect >= 0 && r == 0) {
                cell.effect = uint8_t(effect);
                cell.param = uint8_t(param);
            }
        }
    }
    row_ += length_;
    return true;
}

bool TrackWriter::slot(const std::string& text, int channel, int transpose, int volume)
{
    Cell& cell = grid_[firstRow_ + row_][channel];
    // 0x10 + v is the XM volume-column set-volume command, so @40 stores 0x38; it is written even
    // for an "r" or "." slot.
    if (volume >= 0) cell.volume = uint8_t(0x10 + volume);
    if (text == "." || text == "_") return true;
    if (text == "r") {
        cell.note = KeyOff;
        return true;
    }
    int note = notename::parse(text), instrument = instrument_;
    if (note > 0) {
        note += transpose;
    } else if ((instrument = song_.instrumentIndex(text)) >= 0) {
        note = song_.instruments[size_t(instrument)].baseNote;
    } else {
        return fail("\"" + text + "\" is neither a note nor an instrument");
    }
    if (note < 1 || note > 96) return fail(text + " transposed out of range");
    cell.note = uint8_t(note);
    // XM instruments count from 1, with 0 meaning none, so the index is shifted by one.
    cell.instrument = uint8_t(instrument + 1);
    return true;
}
