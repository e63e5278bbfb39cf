#include "platform/os/FileReplacement.h"

#include "platform/core/Translation.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

std::string Reason(int code)
{
    char text[256];
    return strerror_r(code, text, sizeof text);
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Why an existing entry is not replaced, or empty when it may be.
std::string RefusalOf(const std::string& path, const struct stat& entry)
{
    if (S_ISLNK(entry.st_mode))
        return Tr("TFileReplacement", "it is a symbolic link, which is not followed; only a regular file is replaced");
    if (S_ISDIR(entry.st_mode))
        return Tr("TFileReplacement", "it is a folder");
    if (!S_ISREG(entry.st_mode))
        return Tr("TFileReplacement", "it is not a regular file");
    // What the shell's `>` would refuse is not replaced behind its back. Opening neither truncates
    // nor blocks, and the name cannot have become a link in between.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Reason(errno);
    ::close(fd);
    return {};
}

// A new file beside the target that nobody else can have made or linked: the name is fresh and
// O_EXCL fails on anything already there. Its mode is the target's, or a new file's under the umask.
int CreateTemporary(const std::string& path, const struct stat* old, std::string& temporary, std::string& error)
{
    const std::string folder = FolderOf(path);
    const size_t slash = path.rfind('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    std::random_device random;
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, ' ');
        for (char& c : suffix)
            c = letters[random() % (sizeof letters - 1)];
        temporary = (folder == "/" ? "" : folder) + "/." + name.substr(0, 200) + "." + suffix;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (old != nullptr) {
                // The owner and mode of the file replaced, as far as this process may give them;
                // where it may not, the new file keeps its own.
                if (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
                    std::ignore = ::fchown(fd, old->st_uid, old->st_gid);
                std::ignore = ::fchmod(fd, old->st_mode & 0777);
            }
            return fd;
        }
        if (errno == EEXIST)
            continue;
        const int code = errno;
        struct stat place {};
        if (::stat(folder.c_str(), &place) != 0)
            error = Reason(errno); // the folder is missing, or cannot be reached
        else if (code == ENOENT)
            error = Tr("TFileReplacement", "its folder takes no new files"); // a folder of the kernel's, such as /proc
        else
            error = Substitute(Tr("TFileReplacement", "cannot make a file in its folder: %1"), {Reason(code)});
        return -1;
    }
    error = Substitute(Tr("TFileReplacement", "cannot make a file in its folder: %1"), {Reason(EEXIST)});
    return -1;
}

bool WriteAll(int fd, std::string_view contents, std::string& error)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), std::min<size_t>(contents.size(), 1 << 20));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing without an error is a full disk by another name.
            error = Reason(written < 0 ? errno : ENOSPC);
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

bool ReplaceFileContents(const std::string& path, std::string_view contents, std::string& error)
{
    if (path.empty()) {
        error = Reason(ENOENT);
        return false;
    }
    struct stat old {};
    bool exists = true;
    if (::lstat(path.c_str(), &old) != 0) {
        if (errno != ENOENT) {
            error = Reason(errno);
            return false;
        }
        exists = false;
    }
    if (exists) {
        error = RefusalOf(path, old);
        if (!error.empty())
            return false;
    }
    std::string temporary;
    int fd = CreateTemporary(path, exists ? &old : nullptr, temporary, error);
    if (fd < 0)
        return false;
    const auto fail = [&](const std::string& reason) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        error = reason;
        return false;
    };
    if (!WriteAll(fd, contents, error))
        return fail(error);
    if (::fsync(fd) != 0)
        return fail(Reason(errno));
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(Reason(errno));
    // rename() replaces the name itself: had the target become a link meanwhile, the link would be
    // replaced, never what it points to.
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(Reason(errno));
    // The new name lasts once the folder is on the disk too.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const bool synced = ::fsync(folder) == 0 || errno == EINVAL;
        const int code = errno;
        ::close(folder);
        if (!synced) {
            error = Substitute(Tr("TFileReplacement", "written, but its folder could not be synced: %1"), {Reason(code)});
            return false;
        }
    }
    return true;
}
