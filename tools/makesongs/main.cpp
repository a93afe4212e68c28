// makesongs: compiles a song text into an XM module. Usage: makesongs <song.txt> <out.xm>
#include "tools/makesongs/Arrangement.h"
#include "tools/makesongs/SampleMaker.h"
#include "tools/makesongs/SongText.h"
#include "tools/makesongs/XmWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Prints the message with the file it concerns and returns 1 for main to return as the exit
// status.
int fail(const char* file, const std::string& message)
{
    std::fprintf(stderr, "makesongs: %s: %s\n", file, message.c_str());
    return 1;
}

// "songs/a.txt" gives "songs"; a path with no slash gives ".", the current folder.
std::string folderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makesongs <song.txt> <out.xm>\n");
        return 1;
    }
    std::ifstream in(argv[1]);
    if (!in) return fail(argv[1], "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    Song song;
    Arrangement arrangement;
    std::string error;
    // Recipe paths are resolved against the song text's folder.
    if (!SongText::parse(text.str(), folderOf(argv[1]), song, error)) return fail(argv[1], error);
    if (!Arrangement::build(song, arrangement, error)) return fail(argv[1], error);
    // Each instrument's samples cover the note range the arrangement reports for it, so they are
    // made only after the arrangement is built.
    std::vector<InstrumentSamples> samples(song.instruments.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        int low, high;
        arrangement.noteRange(int(i), low, high);
        if (!SampleMaker::make(song.instruments[i], low, high, samples[i], error)) return fail(argv[1], error);
    }
    std::vector<uint8_t> bytes = XmWriter::write(song, arrangement, samples);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The stream is checked after close, so a failure to open, write or close is reported as
    // cannot be written.
    out.close();
    if (!out) return fail(argv[2], "cannot be written");
    return 0;
}
