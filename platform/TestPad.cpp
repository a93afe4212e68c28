// TestPad: the tests' virtual pad, its command file read without blocking, line by line.
#include "platform/TestPad.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

int fd = -1;
std::string pending;  // the part of a line read so far
bool overlong = false;  // the line being read is too long: dropped up to its end
std::string unread;   // read from the file, not yet carried out
int deviceIndex = -1;
SDL_Joystick* stick = nullptr;

const size_t LongestLine = 200;

void say(const std::string& what)
{
    std::fprintf(stderr, "scolopendra: test pad: %s\n", what.c_str());
}

} // namespace

void TestPad::start()
{
    const char* path = std::getenv("SCOLO_TEST_PAD");
    if (!path || !*path || fd >= 0) return;
    // Read-only and without blocking: a FIFO with no writer yet neither blocks nor ends the reading.
    fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        say(std::string("cannot open ") + path + ": " + std::strerror(errno));
        return;
    }
    say(std::string("commands from ") + path);
    plug();
}

void TestPad::plug()
{
    if (stick) return;
    deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
    if (deviceIndex < 0) {
        say(std::string("no virtual joystick: ") + SDL_GetError());
        return;
    }
    stick = SDL_JoystickOpen(deviceIndex);  // our own hold on it, to set its inputs
    if (!stick) {
        say(std::string("virtual joystick not opened: ") + SDL_GetError());
        SDL_JoystickDetachVirtual(deviceIndex);
        deviceIndex = -1;
        return;
    }
    // A real pad's triggers rest at the bottom of their range (a virtual one starts halfway).
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    say("plugged in");
}

void TestPad::unplug()
{
    if (!stick) return;
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(deviceIndex);
    stick = nullptr;
    deviceIndex = -1;
    say("pulled out");
}

// Every button change stands for at least one look: the commands after a button's line wait for
// the next call, so a press and its release written close together are both seen, however late
// the look comes on a busy machine.
void TestPad::apply()
{
    if (fd < 0) return;
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) unread.append(buffer, size_t(n));
    size_t used = 0;
    while (used < unread.size()) {
        char c = unread[used++];
        if (c != '\n') {
            if (overlong) continue;
            pending += c;
            if (pending.size() > LongestLine) {
                overlong = true;
                pending.clear();
            }
            continue;
        }
        bool button = pending.compare(0, 7, "button ") == 0;
        if (overlong) say("a line too long ignored");
        else command(pending);
        pending.clear();
        overlong = false;
        if (button) break;
    }
    unread.erase(0, used);
}

bool TestPad::command(const std::string& line)
{
    std::istringstream words(line);
    std::string verb, name, rest;
    long value = 0;
    words >> verb;
    if (verb.empty() || verb[0] == '#') return true;  // blank lines and comments
    bool ok = false;
    if (verb == "plug" || verb == "unplug") {
        ok = !(words >> rest);
        if (ok) verb == "plug" ? plug() : unplug();
    } else if (verb == "axis" && (words >> name >> value) && !(words >> rest)) {
        SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        ok = axis != SDL_CONTROLLER_AXIS_INVALID && value >= -32768 && value <= 32767;
        if (ok && stick) SDL_JoystickSetVirtualAxis(stick, axis, Sint16(value));
    } else if (verb == "button" && (words >> name >> value) && !(words >> rest)) {
        SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        ok = button != SDL_CONTROLLER_BUTTON_INVALID && (value == 0 || value == 1);
        if (ok && stick) SDL_JoystickSetVirtualButton(stick, button, Uint8(value));
    }
    if (!ok) say("ignored \"" + line + "\"");
    return ok;
}

void TestPad::stop()
{
    unplug();
    if (fd >= 0) close(fd);
    fd = -1;
    pending.clear();
    unread.clear();
    overlong = false;
}
