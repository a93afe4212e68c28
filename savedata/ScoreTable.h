// ScoreTable: the best ten games kept between runs (name, score, wave reached, date and the game's
// recording), best first; a tie keeps the older entry above the newer one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScoreEntry {
    std::string name;        // up to NameLength letters, digits and spaces; may be empty
    int score = 0;
    int wave = 1;            // the wave the game ended in
    std::int64_t date = 0;   // seconds since 1970-01-01 UTC when the game ended
    std::vector<unsigned char> recording;  // the game as recorded; opaque here, may be empty
};

// The same game: every field equal.
inline bool operator==(const ScoreEntry& a, const ScoreEntry& b)
{
    return a.score == b.score && a.wave == b.wave && a.date == b.date && a.name == b.name &&
           a.recording == b.recording;
}

class ScoreTable {
public:
    static constexpr int Size = 10;
    static constexpr int NameLength = 12;
    // A recording longer than this is not kept (the entry still is), so the file stays small.
    static constexpr std::size_t MaxRecording = 4u << 20;
    static constexpr int MaxWave = 1000000;

    // True when a game with this score would take a place in the table (a score of 0 never does).
    bool wouldEnter(int score) const;
    // Puts the entry in its place below every entry with the same or a higher score and drops the
    // eleventh entry with its recording. Returns the entry's index (0 = best), or -1 when it did not
    // enter. The name is cut to the characters a name may hold; an oversized recording is dropped.
    int insert(ScoreEntry entry);

    const std::vector<ScoreEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    // The best entry's recording (empty when the table or the recording is).
    const std::vector<unsigned char>& bestRecording() const;

    // Letters, digits and space.
    static bool nameChar(char c);
    // At most NameLength characters, each a nameChar.
    static bool validName(const std::string& name);
    // The name as kept: other characters dropped, cut to NameLength, outer spaces removed.
    static std::string cleanName(const std::string& typed);

    // Adds an entry read from the file as it stands, after the others (the reader checks the order).
    void append(ScoreEntry entry) { entries_.push_back(std::move(entry)); }
    // Takes in another table's entries (another copy of the game's): the table becomes the best
    // Size of both, an entry equal in every field counted once, placed as insert places them with
    // the older game (by date) first, so a tie keeps the older game above.
    void merge(const ScoreTable& other);

private:
    // insert's placing of an entry as it stands.
    int place(ScoreEntry entry);

    std::vector<ScoreEntry> entries_;
};
