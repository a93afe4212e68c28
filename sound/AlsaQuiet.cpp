// AlsaQuiet: snd_lib_error_set_handler through dlopen, so the game needs no ALSA headers or link.
#include "sound/AlsaQuiet.h"

#include <dlfcn.h>

namespace {

using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(ErrorHandler);

void silent(const char*, int, const char*, int, const char*, ...) {}

bool tryInstall()
{
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return false;
    auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
    if (!set || set(silent) != 0) return false;
    return true;  // the handle is kept for the life of the game: the handler must stay reachable
}

} // namespace

bool AlsaQuiet::install()
{
    static const bool installed = tryInstall();
    return installed;
}
