// ScoreFile: scores.bin, the kept table of the best ten, beside settings.bin. The game's own format,
// every field checked: a file that is not a table this game wrote is set aside, never trusted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "savedata/ScoreTable.h"

// Format (all numbers little-endian):
//   8 bytes "SCOLOTOP", u16 version (1), u16 entry count (0..10), then per entry
//   u8 name length (0..12) and the name, u32 score, u32 wave, i64 date, u32 recording length
//   (0..ScoreTable::MaxRecording) and the recording, entries best first;
//   last, the CRC-32 of every byte before it. Nothing may follow.
class ScoreFile {
public:
    static constexpr int Version = 1;

    static std::vector<unsigned char> encode(const ScoreTable& table);
    // True when the bytes begin as a table does (then decode's reason is the table's own).
    static bool looksLikeTable(const std::vector<unsigned char>& bytes);
    // The table in bytes; false with the reason in `problem` when the bytes are not a table.
    static bool decode(const std::vector<unsigned char>& bytes, ScoreTable& table, std::string& problem);

    struct Loaded {
        ScoreTable table;
        bool setAside = false;  // the file was damaged or foreign and now has another name
        bool writable = true;   // false when a damaged file could not be moved: it must not be replaced
        std::string asidePath;
    };
    // Reads the table at path. No file there: an empty table, nothing said. Anything else that is
    // not a whole table (cut, another version, random bytes, a folder) is renamed to
    // "<path>.damaged-<date>-<time>", a line on standard error names it, and the table is empty.
    static Loaded load(const std::string& path);
    // Writes the table to a temporary file that then replaces path in one rename; false when it
    // cannot be written (the old file is then untouched).
    static bool save(const std::string& path, const ScoreTable& table);

    // CRC-32 (the zip and PNG one, reflected polynomial 0xEDB88320).
    static std::uint32_t crc32(const unsigned char* data, std::size_t size);
    // The largest file a table can take.
    static std::size_t maxFileSize();
};

// The table of this run: read by loadHighScores (from UserFiles::pathFor("scores.bin")) when the
// state machine starts, and written by saveHighScores after each new entry.
extern ScoreTable HighScores;
void loadHighScores();
// False (with a line on standard error) when the file could not be written.
bool saveHighScores();
