#pragma once

#include <string>

// Files compiled into the program, read through the toolkit's resource system: a piece of the
// backend (platform/core/Backend.h).
class IResourceReader {
public:
    virtual ~IResourceReader() = default;
    // Throws Exception when there is no such resource.
    virtual std::string Read(const std::string& path) = 0;
};


// Reads a file compiled into the program (a path such as ":/layout/MainForm.lay").
// Throws Exception when there is no such resource, EInvalidOperation when no backend is installed.
std::string ReadResource(const std::string& path);
