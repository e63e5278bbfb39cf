// Replacing a file whole or not at all, against the real file system: what is written, what is
// refused (links above all), and what a failing write leaves.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/FileReplacement.h"

namespace {

// Gives each test an empty folder of its own under /tmp, so that Entries can show exactly which
// files a replacement left behind.
class FileReplacement : public testing::Test {
protected:
    void SetUp() override
    {
        // A writable array and not a string constant, since mkdtemp writes the name it chose over
        // the X's.
        char pattern[] = "/tmp/file-replacement-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        Folder = pattern;
    }
    void TearDown() override { ASSERT_EQ(std::system(("rm -rf '" + Folder + "'").c_str()), 0); }

    std::string At(const std::string& name) const { return Folder + "/" + name; }
    // The folder's entries, as bytes.
    std::set<std::string> Entries() const
    {
        // The names are kept as raw bytes and in a set, so comparisons do not depend on the order
        // in which readdir returns them.
        std::set<std::string> names;
        DIR* dir = ::opendir(Folder.c_str());
        while (const dirent* entry = ::readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.insert(entry->d_name);
        ::closedir(dir);
        return names;
    }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::string& path, const std::string& contents)
    {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and complete for whatever follows.
        std::ofstream(path, std::ios::binary) << contents;
    }

    std::string Folder;
};

TEST_F(FileReplacement, ANewFileGetsEveryByteAndTheUsualModeAndNothingElseIsLeft)
{
    std::string contents(3 << 20, '\0'); // more than one write's worth
    // Since 7 is odd, i * 7 runs through all 256 byte values, zero and line ends included, so text
    // handling on the way would change the contents.
    for (size_t i = 0; i < contents.size(); ++i)
        contents[i] = static_cast<char>(i * 7);
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(At("sheet.pdf"), contents, error)) << error;
    EXPECT_EQ(Contents(At("sheet.pdf")), contents);
    EXPECT_EQ(Entries(), std::set<std::string>{"sheet.pdf"});
    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the expected mode is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat entry {};
    ASSERT_EQ(::stat(At("sheet.pdf").c_str(), &entry), 0);
    EXPECT_EQ(entry.st_mode & 0777, 0666 & ~mask);
}

TEST_F(FileReplacement, AnOldFileIsReplacedByANewOneWithItsMode)
{
    Write(At("old.pdf"), "old contents");
    // A mode a new file would not get under the common mask of 022, so finding it afterwards shows
    // that it was taken from the old file.
    ASSERT_EQ(::chmod(At("old.pdf").c_str(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(::stat(At("old.pdf").c_str(), &before), 0);
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(At("old.pdf"), "new", error)) << error;
    struct stat after {};
    ASSERT_EQ(::stat(At("old.pdf").c_str(), &after), 0);
    EXPECT_EQ(Contents(At("old.pdf")), "new");
    EXPECT_EQ(after.st_mode & 0777, 0640u);
    // The old file still holds its inode while the new one is written, so a different number
    // proves that a second file took its place.
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place, not renamed over";
    EXPECT_EQ(Entries(), std::set<std::string>{"old.pdf"});
}

TEST_F(FileReplacement, TheNameIsKeptByteForByte)
{
    // The bytes ff and fe never occur in valid UTF-8, so any conversion of the name would alter or
    // reject it.
    const std::string name = "bad\xff\xfename.pdf";
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(At(name), "pdf", error)) << error;
    EXPECT_EQ(Entries(), std::set<std::string>{name});
}

TEST_F(FileReplacement, WhatIsNotARegularFileIsRefusedAndLeftAsItWas)
{
    ASSERT_EQ(::mkdir(At("elsewhere").c_str(), 0700), 0);
    Write(At("elsewhere/precious"), "precious");
    ASSERT_EQ(::symlink((Folder + "/elsewhere/precious").c_str(), At("link.pdf").c_str()), 0);
    // The target is missing but its folder exists, so a write that followed the link would succeed
    // and create the file.
    ASSERT_EQ(::symlink((Folder + "/elsewhere/created").c_str(), At("dangling.pdf").c_str()), 0);
    ASSERT_EQ(::symlink("loop.pdf", At("loop.pdf").c_str()), 0);
    // Opening a pipe for writing normally blocks until someone reads from it, so a careless open
    // would hang the test here.
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
    Write(At("plain"), "plain");
    const struct {
        std::string Path;
        std::string Reason;
    } cases[] = {
        {At("link.pdf"), "it is a symbolic link"},
        {At("dangling.pdf"), "it is a symbolic link"},
        {At("loop.pdf"), "it is a symbolic link"},
        {At("elsewhere"), "it is a folder"},
        {At("pipe"), "it is not a regular file"}, // and does not wait for a reader
        {At("missing/x.pdf"), "No such file or directory"},
        {At("plain/x.pdf"), "Not a directory"},
        {"", "No such file or directory"},
    };
    // Taken once everything is set up; each refusal must leave exactly these names, with no
    // temporary file added.
    const std::set<std::string> entries = Entries();
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplaceFileContents(c.Path, "new", error)) << c.Path;
        // Only the beginning is compared, so a message may say more after the reason.
        EXPECT_EQ(error.substr(0, c.Reason.size()), c.Reason) << c.Path;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(Entries(), entries) << c.Path;
    }
    EXPECT_EQ(Contents(At("elsewhere/precious")), "precious");
    EXPECT_FALSE(std::ifstream(At("elsewhere/created")).is_open()) << "the dangling link's target was made";
    char target[256] = {};
    // readlink fails with -1 on anything but a link, so a positive length shows that the link is
    // still there.
    EXPECT_GT(::readlink(At("loop.pdf").c_str(), target, sizeof target - 1), 0) << "the loop is no longer a link";
}

TEST_F(FileReplacement, AFileOfTheKernelIsRefusedWithTheRealReason)
{
    std::string error;
    EXPECT_FALSE(ReplaceFileContents("/proc/version", "new", error));
    // Root may open it for writing but not make a file beside it; others may not open it.
    EXPECT_TRUE(error == "its folder takes no new files" || error == "Permission denied") << error;
}

// The kernel cuts the writes short at a file size limit, then refuses them: the old file stays
// byte for byte, nothing is left beside it, and the reason is the system's.
TEST_F(FileReplacement, AWriteCutShortLeavesTheOldFileAndNoTemporaryFile)
{
    const std::string old(1000, 'o');
    Write(At("old.pdf"), old);
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. When it is ignored, the write beyond the limit fails
    // with the error that is checked below.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // The limit lies between the old file's 1000 bytes and the new 100000, so writing starts well
    // and then fails. Only the soft limit is lowered, which lets the process raise it again.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string error;
    // The result is kept and checked later, because the limit holds for the whole process and has
    // to be lifted before anything else writes a file.
    const bool written = ReplaceFileContents(At("old.pdf"), std::string(100000, 'n'), error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Contents(At("old.pdf")), old);
    EXPECT_EQ(Entries(), std::set<std::string>{"old.pdf"});
}

} // namespace
