// NoteName: note names such as C4, F#5 or Bb2 as XM note numbers (C0 = 1, C4 = 49 = middle C).
#pragma once

#include <string>

namespace notename {

// The XM note of a name, or 0 when the text is not a note name.
int parse(const std::string& text);

}  // namespace notename
