#pragma once

#include <string>
#include <string_view>

// Puts `contents` at `path` whole or not at all. The path is bytes, used as given. Only a regular
// file or a missing name is written: a symbolic link (dangling or not), a folder, a device or a pipe
// is refused, and a file this process could not open for writing is not replaced either. The bytes
// go to a new file beside the target, made there exclusively, each write checked, synced and closed,
// then renamed over the target; any failure removes that file and leaves the target as it was.
// False with the reason in one line (the system's own words for an error, with what it concerns).
bool ReplaceFileContents(const std::string& path, std::string_view contents, std::string& error);
