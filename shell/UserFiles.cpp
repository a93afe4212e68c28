// UserFiles: paths of the files the game keeps between runs.
#include "shell/UserFiles.h"

std::string UserFiles::pathFor(const std::string& name)
{
    return name;
}
