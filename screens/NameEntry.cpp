// NameEntry: the typing rules of the name.
#include "screens/NameEntry.h"

#include <allegro.h>

#include "savedata/ScoreTable.h"

// Nothing changes once done. Escape empties the name and ends it. A character is added only if it
// is ASCII, nameChar accepts it and the name is below NameLength; any other key is dropped.
void NameEntry::key(int scancode, int ascii)
{
    if (done_) return;
    if (scancode == KEY_ENTER || scancode == KEY_ENTER_PAD) {
        confirm();
    } else if (scancode == KEY_ESC) {
        name_.clear();
        done_ = true;
    } else if (scancode == KEY_BACKSPACE) {
        if (!name_.empty()) name_.pop_back();
    } else if (ascii > 0 && ascii < 128 && ScoreTable::nameChar(static_cast<char>(ascii)) &&
               name_.size() < static_cast<std::size_t>(ScoreTable::NameLength)) {
        name_ += static_cast<char>(ascii);
    }
}

void NameEntry::confirm()
{
    if (done_) return;
    // The kept name is the cleaned one. The done_ guard means a later confirm or Enter doesn't
    // clean it again.
    name_ = ScoreTable::cleanName(name_);
    done_ = true;
}
