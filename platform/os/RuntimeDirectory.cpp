/*
 * Chooses the session's runtime directory if it passes the privacy check, else a per-user one
 * under /tmp that must pass the same check.
 */
#include "platform/os/RuntimeDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Private(const std::string& path, std::string& error)
{
    struct stat info {};
    // lstat looks at a link itself, which then fails S_ISDIR.
    if (::lstat(path.c_str(), &info) != 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    // 077 covers every group and other bit: 0700 passes, 0750 does not.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        error = path + ": not a directory of this user's alone";
        return false;
    }
    return true;
}

} // namespace

std::string PrivateRuntimeDirectory(const std::string& program, std::string& error)
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/') {
        // A rejected session directory only leads to the fallback, so its message is dropped.
        std::string ignored;
        if (Private(runtime, ignored))
            return runtime;
    }
    const std::string fallback = "/tmp/" + program + "-" + std::to_string(::getuid());
    // An existing directory keeps its owner and mode, so it is checked below.
    if (::mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) {
        error = fallback + ": " + std::strerror(errno);
        return {};
    }
    return Private(fallback, error) ? fallback : std::string();
}
