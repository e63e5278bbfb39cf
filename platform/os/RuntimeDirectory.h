#pragma once

#include <string>

// A directory only this user can enter, for the program's lock and socket: $XDG_RUNTIME_DIR when
// the session provides a sound one, else /tmp/<program>-<uid>, made with mode 0700 and refused
// when it is a link, belongs to someone else or others may enter it. Empty, with error set, when
// neither can be used.
std::string PrivateRuntimeDirectory(const std::string& program, std::string& error);
