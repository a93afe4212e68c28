// Arrangement: one long grid over the whole order, so an echo carries across pattern ends.
#include "tools/makesongs/Arrangement.h"

#include <algorithm>

namespace {

bool sameCell(const Cell& a, const Cell& b)
{
    return a.note == b.note && a.instrument == b.instrument && a.volume == b.volume && a.effect == b.effect &&
           a.param == b.param;
}

bool sameGrid(const Grid& a, const Grid& b)
{
    // Only the row counts are compared; build widens every row to out.channels first, so the
    // columns line up.
    if (a.size() != b.size()) return false;
    for (size_t r = 0; r < a.size(); ++r)
        for (size_t c = 0; c < a[r].size(); ++c)
            if (!sameCell(a[r][c], b[r][c])) return false;
    return true;
}

}  // namespace

bool Arrangement::writePattern(const Song& song, const OrderEntry& entry, Grid& all, std::string& error)
{
    const PatternDef& p = *song.pattern(entry.pattern);
    // The pattern's rows are appended blank, song.channels wide, and first is the row where this
    // order position begins in the long grid.
    int first = int(all.size());
    all.resize(all.size() + size_t(p.rows), std::vector<Cell>(size_t(song.channels)));
    for (const auto& track : p.tracks) {
        const ChannelGroup& group = *song.group(track.first);
        // A group that is an echo must have no track of its own; otherwise TrackWriter fills the
        // rows and reports any problem through why.
        std::string why = group.echoOf.empty() ? "" : "an echo group takes no notes";
        if (why.empty()) TrackWriter(song, group, entry.transpose, all, first, p.rows).write(track.second, why);
        if (!why.empty()) {
            error = "pattern " + p.name + " (line " + std::to_string(p.line) + "), " + group.name + ": " + why;
            return false;
        }
    }
    return true;
}

// The source's first channel, delay rows later, at a share of its volume.
void Arrangement::addEcho(const Song& song, const ChannelGroup& echo, Grid& all)
{
    const ChannelGroup& source = *song.group(echo.echoOf);
    // Starting at echoDelay keeps r - echoDelay in range: with a delay of 3, row 3 copies row 0.
    for (size_t r = size_t(echo.echoDelay); r < all.size(); ++r) {
        Cell in = all[r - size_t(echo.echoDelay)][size_t(source.first)];
        if (in.empty()) continue;
        // The volume column holds 0x10 plus the level, with 0 meaning none: 0x30 gives 32, and no
        // volume gives -1.
        int volume = in.volume ? in.volume - 0x10 : -1;
        if (in.note && in.note != KeyOff) {
            // Cells number instruments from 1, so the source's default volume comes from index
            // instrument - 1.
            if (volume < 0) volume = song.instruments[size_t(in.instrument - 1)].volume;
            in.instrument = uint8_t(echo.instrument + 1);
        }
        // Example: level 32 at echoPercent 50 gives 0x10 + 16 = 0x20.
        if (volume >= 0) in.volume = uint8_t(0x10 + volume * echo.echoPercent / 100);
        all[r][size_t(echo.first)] = in;
    }
}

// A note with an instrument resets the panning to the sample's, so every note sets it again.
void Arrangement::addPans(const ChannelGroup& group, Grid& all)
{
    for (size_t c = 0; c < group.pans.size() && int(c) < group.count; ++c)
        for (auto& row : all) {
            Cell& cell = row[size_t(group.first) + c];
            // Only cells that carry an instrument and have no effect get effect 8 with the
            // channel's pan; existing effects are kept.
            if (cell.instrument && cell.effect == 0 && cell.param == 0) {
                cell.effect = 8;
                cell.param = uint8_t(group.pans[c]);
            }
        }
}

bool Arrangement::build(const Song& song, Arrangement& out, std::string& error)
{
    out = Arrangement();
    // Odd channel counts round up by one: 5 channels become 6.
    out.channels = song.channels + song.channels % 2;
    Grid all;
    for (const OrderEntry& entry : song.order)
        if (!writePattern(song, entry, all, error)) return false;
    // Echoes are added after every pattern is written so they can reach across pattern ends, and
    // pans come last so echo cells get panned too.
    for (const ChannelGroup& g : song.groups)
        if (!g.echoOf.empty()) addEcho(song, g, all);
    for (const ChannelGroup& g : song.groups) addPans(g, all);
    size_t row = 0;
    for (const OrderEntry& entry : song.order) {
        size_t rows = size_t(song.pattern(entry.pattern)->rows);
        // Cuts this order position's rows back out of the long grid.
        Grid part(all.begin() + long(row), all.begin() + long(row + rows));
        for (auto& cells : part) cells.resize(size_t(out.channels));
        row += rows;
        size_t index = 0;
        while (index < out.patterns.size() && !sameGrid(out.patterns[index], part)) ++index;
        if (index == out.patterns.size()) out.patterns.push_back(part);
        out.order.push_back(int(index));
    }
    return true;
}

void Arrangement::noteRange(int instrument, int& low, int& high) const
{
    low = high = 0;
    for (const Grid& g : patterns)
        for (const auto& row : g)
            for (const Cell& c : row) {
                // Cells store instrument + 1, and the range 1 to 96 leaves out key-off and empty
                // notes.
                if (c.instrument != instrument + 1 || c.note < 1 || c.note > 96) continue;
                // A low of 0 means no note has been seen yet, so the first match sets it directly.
                low = low ? std::min(low, int(c.note)) : c.note;
                high = std::max(high, int(c.note));
            }
}
