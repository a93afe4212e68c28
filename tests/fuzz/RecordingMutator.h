// RecordingMutator: hand-made damage to recorded games and score tables, as a fuzzer makes it: bits
// flipped, bytes set, put in or taken out, numbers far too large, cut ends, pieces of other files
// spliced in, long runs of repeats; the checksum mostly made right again so the damage gets past it.
#pragma once

#include <random>
#include <vector>

class RecordingMutator {
public:
    using Bytes = std::vector<unsigned char>;

    explicit RecordingMutator(unsigned seed);
    // One to four changes to bytes, with others taken from the corpus.
    Bytes mutate(const Bytes& bytes, const std::vector<Bytes>& corpus);
    // A recording's own checksum made right (most of the time).
    void resealRecording(Bytes& bytes);
    // A table's CRC made right (most of the time).
    void resealTable(Bytes& bytes);
    int below(int n) { return n <= 0 ? 0 : int(rng_() % unsigned(n)); }

private:
    void changeOnce(Bytes& bytes, const std::vector<Bytes>& corpus);
    Bytes bigNumber();

    std::mt19937 rng_;
};
