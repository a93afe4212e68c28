// SongText: the line-by-line reader of song texts.
#include "tools/makesongs/SongText.h"

#include "tools/makesongs/NoteName.h"

#include <set>
#include <sstream>

namespace {

// Where indented lines go: into the last instrument or the last pattern.
enum class Section { None, Instrument, Pattern };

// State shared by the handlers of one parse: section decides where an indented statement lands,
// and error holds the specific message that parse puts after the line number.
struct Reader {
    Song& song;
    std::string baseDir;
    Section section = Section::None;
    int lineNumber = 0;
    std::string error;

    bool line(std::istringstream& in, const std::string& key);
    bool header(std::istringstream& in, const std::string& key);
    bool instrumentLine(std::istringstream& in, const std::string& key, InstrumentDef& inst);
    bool sampleLine(std::istringstream& in, const std::string& key, InstrumentDef& inst);
    bool channel(std::istringstream& in, bool echo);
    bool order(std::istringstream& in);
};

// Records the message and returns false; handlers that return false without it get parse's generic
// "cannot use" text.
bool fail(Reader& r, const std::string& message)
{
    r.error = message;
    return false;
}

// A comment starts at a '#' that begins a word, so sharps such as F#4 stay notes.
std::string withoutComment(const std::string& line)
{
    // Example: "C4 F#4 # lead" keeps both notes and cuts at the '#' after the space, giving "C4
    // F#4 ".
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// Everything left on the line with leading spaces and tabs removed, or empty when nothing is left;
// used where a value may contain spaces.
std::string rest(std::istringstream& in)
{
    std::string text;
    std::getline(in, text);
    size_t start = text.find_first_not_of(" \t");
    return start == std::string::npos ? "" : text.substr(start);
}

bool Reader::line(std::istringstream& in, const std::string& key)
{
    // Top-level keywords are matched first, whatever the indentation, so a setting or track line
    // can never use one of these names; any other key goes to the open section.
    static const std::set<std::string> top = {"title", "speed", "bpm", "bar", "instrument", "channel",
                                              "echo", "phrase", "pattern", "order"};
    if (top.count(key)) return header(in, key);
    if (section == Section::Instrument) return instrumentLine(in, key, song.instruments.back());
    if (section == Section::Pattern) {
        // Groups must be declared before a pattern refers to them.
        if (!song.group(key)) return fail(*this, "no channel group \"" + key + "\"");
        auto& tracks = song.patterns.back().tracks;
        std::string tokens = rest(in);
        for (auto& t : tracks)
            if (t.first == key) {
                t.second += " " + tokens;  // a second line for the same group goes on from the first
                return true;
            }
        tracks.emplace_back(key, tokens);
        return true;
    }
    return fail(*this, "unknown statement \"" + key + "\"");
}

bool Reader::header(std::istringstream& in, const std::string& key)
{
    // Any header closes the open instrument or pattern, so indented lines after it are not
    // attached to the earlier one.
    section = Section::None;
    if (key == "title") return !(song.title = rest(in)).empty();
    if (key == "speed") return (in >> song.speed) && song.speed >= 1 && song.speed <= 31;
    if (key == "bpm") return (in >> song.bpm) && song.bpm >= 32 && song.bpm <= 255;
    if (key == "bar") return (in >> song.bar) && song.bar >= 1;
    if (key == "channel" || key == "echo") return channel(in, key == "echo");
    if (key == "order") return order(in);
    std::string name;
    if (!(in >> name)) return fail(*this, key + " needs a name");
    if (key == "phrase") {
        song.phrases[name] += " " + rest(in);
        return true;
    }
    if (key == "instrument") {
        if (song.instrumentIndex(name) >= 0) return fail(*this, "instrument " + name + " given twice");
        song.instruments.push_back(InstrumentDef());
        song.instruments.back().name = name;
        section = Section::Instrument;
        return true;
    }
    if (song.pattern(name)) return fail(*this, "pattern " + name + " given twice");
    PatternDef p;
    p.name = name;
    p.line = lineNumber;
    // The row count is optional; after a failed read rows is set back to 64, so a word that is not
    // a number also gives 64.
    if (!(in >> p.rows)) p.rows = 64;
    song.patterns.push_back(p);
    section = Section::Pattern;
    // The pattern is stored before the range check, but a false result ends the whole parse.
    return p.rows >= 1 && p.rows <= 256;
}

bool Reader::sampleLine(std::istringstream& in, const std::string& key, InstrumentDef& inst)
{
    if (key == "partials") {
        inst.source = SampleSource::Cycle;
        inst.wave = "partials";
        double a;
        while (in >> a) inst.partials.push_back(a);
        return !inst.partials.empty();
    }
    if (key == "sound") {
        inst.source = SampleSource::Sound;
        std::string note;
        // The recipe path is joined to the song text's folder: drums/kick.txt beside songs/a.txt
        // becomes songs/drums/kick.txt.
        if (!(in >> inst.soundFile)) return false;
        inst.soundFile = baseDir + "/" + inst.soundFile;
        // The note is optional: with none the result is true and baseNote keeps its default; if
        // given, it must parse to a positive XM note.
        return !(in >> note) || (inst.baseNote = notename::parse(note)) > 0;
    }
    inst.source = key == "cycle" ? SampleSource::Cycle : SampleSource::Chorus;
    if (!(in >> inst.wave)) return false;
    // Only a pulse wave takes a duty value before the harmonics.
    if (inst.wave == "pulse" && !(in >> inst.duty)) return false;
    // A chorus needs both harmonics and detune, with more than half a cent of spread.
    if (key == "chorus") return (in >> inst.harmonics >> inst.detuneCents) && inst.detuneCents > 0.5;
    in >> inst.harmonics;
    return inst.harmonics >= 1 && inst.harmonics <= 100;
}

bool Reader::instrumentLine(std::istringstream& in, const std::string& key, InstrumentDef& inst)
{
    if (key == "cycle" || key == "partials" || key == "chorus" || key == "sound") return sampleLine(in, key, inst);
    if (key == "volume") return (in >> inst.volume) && inst.volume >= 0 && inst.volume <= 64;
    if (key == "pan") return (in >> inst.pan) && inst.pan >= 0 && inst.pan <= 255;
    if (key == "fadeout") return (in >> inst.fadeout) && inst.fadeout >= 0 && inst.fadeout <= 4095;
    if (key == "sustain") return (in >> inst.sustain) && inst.sustain >= 0;
    if (key == "vibrato") return bool(in >> inst.vibType >> inst.vibSweep >> inst.vibDepth >> inst.vibRate);
    if (key == "env") {
        int t, v;
        while (in >> t >> v) inst.envelope.emplace_back(t, v);
        // At most 12 points, the number of envelope slots XmWriter::instrument writes.
        return !inst.envelope.empty() && inst.envelope.size() <= 12;
    }
    return fail(*this, "unknown instrument setting \"" + key + "\"");
}

bool Reader::channel(std::istringstream& in, bool echo)
{
    ChannelGroup g;
    std::string instrument, word;
    if (!(in >> g.name >> instrument)) return false;
    g.instrument = song.instrumentIndex(instrument);
    if (g.instrument < 0) return fail(*this, "no instrument " + instrument);
    if (song.group(g.name)) return fail(*this, "channel group " + g.name + " given twice");
    if (echo && !(in >> g.echoOf >> g.echoDelay >> g.echoPercent)) return false;
    if (echo && !song.group(g.echoOf)) return fail(*this, "no channel group " + g.echoOf + " to echo");
    // A plain group may give a count; a word that is neither a number nor pan makes stoi throw,
    // which parse reports as a bad line. For an echo group word stays empty, so the next test
    // reads on.
    if (!echo && in >> word && word != "pan") g.count = std::stoi(word);
    if (word == "pan" || (in >> word && word == "pan"))
        for (int p; in >> p;) g.pans.push_back(p);
    // Groups take channels in declaration order: a group of 3 then a group of 2 get first 0 and 3,
    // and channels becomes 5.
    g.first = song.channels;
    song.channels += g.count;
    song.groups.push_back(g);
    return g.count >= 1 && song.channels <= 32;
}

bool Reader::order(std::istringstream& in)
{
    std::string word;
    while (in >> word) {
        OrderEntry e;
        size_t sign = word.find_first_of("+-");
        e.pattern = word.substr(0, sign);
        // "verse+2" plays verse two semitones up, "verse-12" an octave down; several order lines
        // add to one list.
        if (sign != std::string::npos) e.transpose = std::stoi(word.substr(sign));
        if (!song.pattern(e.pattern)) return fail(*this, "no pattern " + e.pattern + " to play");
        song.order.push_back(e);
    }
    return song.order.size() <= 256;
}

}  // namespace

bool SongText::parse(const std::string& text, const std::string& baseDir, Song& song, std::string& error)
{
    song = Song();
    error.clear();
    Reader reader{song, baseDir, Section::None, 0, ""};
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        reader.lineNumber = number;
        std::istringstream in(withoutComment(raw));
        std::string key;
        if (!(in >> key)) continue;
        bool ok;
        // std::stoi throws on a non-numeric word; catching here reports the line as bad instead of
        // ending the program.
        try {
            ok = reader.line(in, key);
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": " + (reader.error.empty() ? "cannot use \"" + raw + "\"" : reader.error);
            return false;
        }
    }
    // A text that parses but has no order line is still an error.
    if (song.order.empty()) error = "no order: the song plays nothing";
    return error.empty();
}
