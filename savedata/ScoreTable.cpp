// ScoreTable: placing a new score among the best ten.
#include "savedata/ScoreTable.h"

#include <algorithm>
#include <cctype>

// A score enters only when it is above 0 and either the table has fewer than Size entries or the
// score beats the last entry outright; with the tenth at 500, a new 500 stays out so the older
// game keeps its place, while 501 enters.
bool ScoreTable::wouldEnter(int score) const
{
    if (score <= 0) return false;
    return entries_.size() < static_cast<std::size_t>(Size) || score > entries_.back().score;
}

int ScoreTable::insert(ScoreEntry entry)
{
    // Checked before any cleaning, so an entry that cannot enter costs nothing.
    if (!wouldEnter(entry.score)) return -1;
    entry.name = cleanName(entry.name);
    // Only the recording is dropped; the entry itself is still placed.
    if (entry.recording.size() > MaxRecording) entry.recording.clear();
    return place(std::move(entry));
}

void ScoreTable::merge(const ScoreTable& other)
{
    // Entries are collected ours first, then the other table's, and a duplicate is found through
    // operator==, so only a game equal in every field is skipped.
    std::vector<ScoreEntry> all;
    const std::vector<ScoreEntry>& ours = entries_;
    for (const std::vector<ScoreEntry>* from : {&ours, &other.entries_})
        for (const ScoreEntry& e : *from)
            if (std::find(all.begin(), all.end(), e) == all.end()) all.push_back(e);
    // Placed oldest first, each lands below the entries of its score already placed.
    std::stable_sort(all.begin(), all.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.date < b.date; });
    // The table is rebuilt from scratch by place, which drops whatever falls below the tenth.
    entries_.clear();
    for (ScoreEntry& e : all) place(std::move(e));
}

int ScoreTable::place(ScoreEntry entry)
{
    // Checked again because merge calls place directly, not through insert.
    if (!wouldEnter(entry.score)) return -1;
    // Below every entry with the same score: the older one stays above.
    std::size_t at = 0;
    while (at < entries_.size() && entries_[at].score >= entry.score) ++at;
    // With scores 900, 500, 500 and a new 500, the scan stops at 3, so the new entry goes below
    // both older 500s.
    entries_.insert(entries_.begin() + static_cast<long>(at), std::move(entry));
    // wouldEnter guarantees the returned index survives this pop.
    if (entries_.size() > static_cast<std::size_t>(Size)) entries_.pop_back();
    return static_cast<int>(at);
}

const std::vector<unsigned char>& ScoreTable::bestRecording() const
{
    // A static empty vector, so the returned reference stays valid after the call.
    static const std::vector<unsigned char> none;
    return entries_.empty() ? none : entries_.front().recording;
}

bool ScoreTable::nameChar(char c)
{
    // isalnum is given an unsigned value, and bytes of 128 and above, such as the pieces of UTF-8
    // letters, are refused.
    unsigned char u = static_cast<unsigned char>(c);
    return u < 128 && (std::isalnum(u) || c == ' ');
}

bool ScoreTable::validName(const std::string& name)
{
    if (name.size() > static_cast<std::size_t>(NameLength)) return false;
    for (char c : name)
        if (!nameChar(c)) return false;
    return true;
}

std::string ScoreTable::cleanName(const std::string& typed)
{
    std::string kept;
    for (char c : typed)
        if (nameChar(c)) kept += c;
    // The name is cut after filtering and before trimming, so "  Ann!! Lee  " becomes "  Ann Lee
    // " and then "Ann Lee".
    kept = kept.substr(0, NameLength);
    std::size_t first = kept.find_first_not_of(' ');
    // An empty or all-space name becomes "".
    if (first == std::string::npos) return "";
    return kept.substr(first, kept.find_last_not_of(' ') - first + 1);
}
