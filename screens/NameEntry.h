// NameEntry: the name typed for a new entry in the best ten: letters, digits and spaces up to
// twelve, Backspace takes the last one back, Enter confirms, Escape leaves the name empty.
#pragma once

#include <string>

class NameEntry {
public:
    // One key from the keyboard buffer: its scancode (KEY_*) and the character it types (0 if none).
    void key(int scancode, int ascii);
    // Ends the entry with what has been typed, as Enter does (the game is quitting).
    void confirm();

    bool done() const { return done_; }
    // What is typed so far; once done, the name as kept (outer spaces removed; empty after Escape).
    const std::string& name() const { return name_; }

private:
    std::string name_;
    bool done_ = false;
};
