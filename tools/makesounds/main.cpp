// makesounds: builds sound effects from recipes. Usage: makesounds <recipe.txt> <out.wav>
#include "tools/makesounds/Mastering.h"
#include "tools/makesounds/Recipe.h"
#include "tools/makesounds/Synth.h"
#include "tools/makesounds/WavFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    // Exactly two arguments are required: the recipe and the output path.
    if (argc != 3) {
        std::fprintf(stderr, "usage: makesounds <recipe.txt> <out.wav>\n");
        return 1;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "makesounds: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    // The whole file is read into one string, because parse works on text rather than on a stream.
    text << in.rdbuf();
    Recipe recipe;
    std::string error;
    if (!Recipe::parse(text.str(), recipe, error)) {
        std::fprintf(stderr, "makesounds: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // Rendering, mastering and writing all use Synth::Rate, so the sample rate in the header
    // matches the rate the samples were made at.
    std::vector<int16_t> samples = Mastering::finish(Synth::render(recipe), recipe, Synth::Rate);
    if (!WavFile::write(argv[2], samples, Synth::Rate)) {
        std::fprintf(stderr, "makesounds: cannot write %s\n", argv[2]);
        return 1;
    }
    // Every failure path returns 1; only a fully written file returns 0.
    return 0;
}
