// RecordingMutator: the mutations, each a few lines; positions and sizes drawn at random.
#include "tests/fuzz/RecordingMutator.h"

#include "recording/RecordingCodec.h"
#include "savedata/ScoreFile.h"

RecordingMutator::RecordingMutator(unsigned seed) : rng_(seed) {}

// A variable-length number near a limit of the format or anywhere up to 64 bits.
RecordingMutator::Bytes RecordingMutator::bigNumber()
{
    static const std::uint64_t near[] = {1u << 16, 1u << 23, 1u << 24, 1u << 29, 1u << 30, 1u << 31,
                                         0xFFFFFFFFu, ~std::uint64_t(0), std::uint64_t(1) << 63};
    std::uint64_t n = near[below(9)];
    if (below(2)) n += std::uint64_t(below(5)) - 2;
    if (below(4) == 0) n = (std::uint64_t(rng_()) << 32) | rng_();
    Bytes out;
    RecordingCodec::putNumber(out, n);
    return out;
}

void RecordingMutator::changeOnce(Bytes& bytes, const std::vector<Bytes>& corpus)
{
    const int size = int(bytes.size());
    const int at = below(size + 1);
    switch (below(9)) {
    case 0:  // a bit flipped
        if (size > 0) bytes[std::size_t(below(size))] ^= static_cast<unsigned char>(1u << below(8));
        break;
    case 1:  // a byte set
        if (size > 0) bytes[std::size_t(below(size))] = static_cast<unsigned char>(rng_());
        break;
    case 2: {  // bytes put in
        Bytes more(std::size_t(1 + below(8)));
        for (auto& b : more) b = static_cast<unsigned char>(rng_());
        bytes.insert(bytes.begin() + at, more.begin(), more.end());
        break;
    }
    case 3: {  // bytes taken out
        int n = std::min(size - at, 1 + below(16));
        bytes.erase(bytes.begin() + at, bytes.begin() + at + n);
        break;
    }
    case 4: {  // a number far too large
        Bytes n = bigNumber();
        bytes.insert(bytes.begin() + at, n.begin(), n.end());
        break;
    }
    case 5:  // cut short
        bytes.resize(std::size_t(at));
        break;
    case 6: {  // another file's tail from some place on
        const Bytes& other = corpus[std::size_t(below(int(corpus.size())))];
        int from = below(int(other.size()) + 1);
        bytes.resize(std::size_t(at));
        bytes.insert(bytes.end(), other.begin() + from, other.end());
        break;
    }
    case 7: {  // a piece copied to another place
        int from = below(size + 1);
        int n = std::min(size - from, 1 + below(64));
        Bytes piece(bytes.begin() + from, bytes.begin() + from + n);
        bytes.insert(bytes.begin() + at, piece.begin(), piece.end());
        break;
    }
    default: {  // a long run of repeats of the last move
        std::size_t n = std::size_t(1) << below(20);
        bytes.insert(bytes.begin() + at, n, RecordingCodec::event(RecordingCodec::Repeat, 15));
        break;
    }
    }
}

RecordingMutator::Bytes RecordingMutator::mutate(const Bytes& bytes, const std::vector<Bytes>& corpus)
{
    Bytes out = bytes;
    for (int n = 1 + below(4); n > 0; --n) changeOnce(out, corpus);
    return out;
}

void RecordingMutator::resealRecording(Bytes& bytes)
{
    if (bytes.size() < 9 || below(10) == 0) return;
    bytes.resize(bytes.size() - 4);
    RecordingCodec::putWord(bytes, RecordingCodec::checksum(bytes.data(), bytes.size()));
}

void RecordingMutator::resealTable(Bytes& bytes)
{
    if (bytes.size() < 16 || below(10) == 0) return;
    bytes.resize(bytes.size() - 4);
    std::uint32_t crc = ScoreFile::crc32(bytes.data(), bytes.size());
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(crc >> (8 * i)));
}
