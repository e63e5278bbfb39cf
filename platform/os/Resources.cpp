/*
 * Reads a compiled-in file through the installed backend's resource reader.
 */
#include "platform/os/Resources.h"

#include "platform/core/Backend.h"

std::string ReadResource(const std::string& path)
{
    return Backend("Reading a resource").Resources().Read(path);
}
