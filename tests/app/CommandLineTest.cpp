// The command line: --help and --version answer and end the program, --sheet asks for the bench
// sheet as a PDF, anything else is refused with status 2, and no argument starts the guide.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Identity.h"

namespace {

// Gives a row's words to ReadCommandLine in the form main would receive them, with the program
// name in front. The vector is taken by value so that the insertion changes a copy and the
// caller's table row stays as written. An empty list still reaches the reader as a count of 1.
TCommandLineReply Read(std::vector<const char*> arguments)
{
    // The name takes index 0, so {"--help"} arrives as a count of 2 with "--help" at index 1.
    arguments.insert(arguments.begin(), "setup-guide");
    // Unlike main's argv, this array has no null pointer after its last word, so the reader has to
    // stop at the count.
    return ReadCommandLine(int(arguments.size()), arguments.data());
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

// Each row lists the words after the program name and the whole reply expected for them. Answers
// leave the error empty and refusals leave the output empty, so no row expects text in both.
TEST(CommandLine, EachArgumentItsAnswerAndStatus)
{
    // Built from the program's own version constant, so a new version number needs no edit here.
    const std::string version = std::string("setup-guide ") + ProgramIdentity::Version + "\n";
    // Kept without a line end because it serves twice: as the first line of the help, where the
    // rows add the newline, and as the tail of each refusal.
    const std::string usage = "usage: setup-guide [--help | --version | --sheet FILE.pdf]";
    const struct {
        std::vector<const char*> arguments;
        bool start;
        int status;
        std::string output;  // the whole answer, or a part of it when partOnly
        bool partOnly;
        std::string error;
    } cases[] = {
        {{}, true, 0, "", false, ""},
        {{"--version"}, false, 0, version, false, ""},
        {{"-v"}, false, 0, version, false, ""},
        {{"--help"}, false, 0, usage + "\n", true, ""},
        {{"-h"}, false, 0, usage + "\n", true, ""},
        {{"-h", "-v"}, false, 0, usage + "\n", true, ""},  // the first question is answered
        {{"--foo"}, false, 2, "", false, "setup-guide: unknown argument '--foo'; " + usage + "\n"},
        {{"--help", "extra"}, false, 2, "", false, "setup-guide: unknown argument 'extra'; " + usage + "\n"},
        // The toolkit's own options are not offered.
        {{"-platform", "offscreen"}, false, 2, "", false, "setup-guide: unknown argument '-platform'; " + usage + "\n"},
        {{"-style=fusion"}, false, 2, "", false, "setup-guide: unknown argument '-style=fusion'; " + usage + "\n"},
        {{"-hv"}, false, 2, "", false, "setup-guide: unknown argument '-hv'; " + usage + "\n"},
        {{"--"}, false, 2, "", false, "setup-guide: unknown argument '--'; " + usage + "\n"},
        {{""}, false, 2, "", false, "setup-guide: unknown argument ''; " + usage + "\n"},
        // Terminal controls and malformed bytes are shown, never sent; other text stays as typed.
        {{"\x1b]0;x\x07\n"}, false, 2, "", false, "setup-guide: unknown argument '\\x1b]0;x\\x07\\x0a'; " + usage + "\n"},
        {{"\xc2\x9b" "31m\xff"}, false, 2, "", false, "setup-guide: unknown argument '\\xc2\\x9b31m\\xff'; " + usage + "\n"},
        {{"über"}, false, 2, "", false, "setup-guide: unknown argument 'über'; " + usage + "\n"},
        // --sheet needs its file; the first question asked is the one answered.
        {{"--sheet"}, false, 2, "", false, "setup-guide: --sheet needs the name of the PDF file to write; " + usage + "\n"},
        {{"--sheet="}, false, 2, "", false, "setup-guide: --sheet needs the name of the PDF file to write; " + usage + "\n"},
        {{"--sheet", ""}, false, 2, "", false, "setup-guide: --sheet needs the name of the PDF file to write; " + usage + "\n"},
        {{"--sheet", "a.pdf", "--bogus"}, false, 2, "", false, "setup-guide: unknown argument '--bogus'; " + usage + "\n"},
        {{"--version", "--sheet", "a.pdf"}, false, 0, version, false, ""},
    };
    for (const auto& c : cases) {
        // Names the row in failure messages by its first word. The row without arguments needs its
        // own label, since indexing the empty vector would be undefined.
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
        const TCommandLineReply reply = Read(c.arguments);
        EXPECT_EQ(reply.Start, c.start) << shown;
        EXPECT_EQ(reply.ExitCode, c.status) << shown;
        // Searching backwards from position 0 can match only at position 0, so this asks whether
        // the help begins with the usage line. The text that follows it is left to the help test
        // below.
        if (c.partOnly)
            EXPECT_EQ(reply.Output.rfind(c.output, 0), 0u) << shown << ": " << reply.Output;
        else
            EXPECT_EQ(reply.Output, c.output) << shown;
        EXPECT_EQ(reply.Error, c.error) << shown;
        // Holds even for the row that has --sheet a.pdf after --version: the version was asked for
        // first, so no sheet is requested.
        EXPECT_FALSE(reply.WriteSheet) << shown;
    }
}

// The path must come through unchanged: a space after "--sheet=" splits nothing, and a second
// --sheet is accepted without replacing the first file.
TEST(CommandLine, SheetNamesTheFileToWriteAsGivenEvenWhenItLooksLikeAnOption)
{
    const struct {
        std::vector<const char*> arguments;
        std::string path;
    } cases[] = {
        {{"--sheet", "out.pdf"}, "out.pdf"},
        {{"--sheet=/tmp/my sheet.pdf"}, "/tmp/my sheet.pdf"},
        {{"--sheet", "--help"}, "--help"}, // the word after --sheet is its file
        {{"--sheet", "first.pdf", "--sheet", "second.pdf"}, "first.pdf"},
        {{"--sheet", "a.pdf", "--help"}, "a.pdf"},
    };
    for (const auto& c : cases) {
        const TCommandLineReply reply = Read(c.arguments);
        EXPECT_FALSE(reply.Start) << c.path;
        EXPECT_TRUE(reply.WriteSheet) << c.path;
        EXPECT_EQ(reply.SheetPath, c.path);
        EXPECT_EQ(reply.ExitCode, 0) << c.path;
        EXPECT_TRUE(reply.Error.empty()) << reply.Error;
    }
}

TEST(CommandLine, HelpSaysWhatTheGuideIsItsSheetOptionAndWhereToReportProblems)
{
    const std::string help = Read({"--help"}).Output;
    EXPECT_TRUE(Contains(help, "VELUM-4")) << help;
    EXPECT_TRUE(Contains(help, "--sheet FILE.pdf")) << help;
    EXPECT_TRUE(Contains(help, "needs no display")) << help;
    EXPECT_TRUE(Contains(help, std::string("Report problems to ") + ProgramIdentity::Support)) << help;
    EXPECT_TRUE(Contains(help, "--version")) << help;
    // Steps from line to line, with start moving to just after each newline. The newline itself is
    // not counted, so a line of 100 bytes passes and one of 101 fails.
    for (size_t start = 0, end; start < help.size(); start = end + 1) {
        end = help.find('\n', start);
        EXPECT_LE(end - start, 100u) << "a line too long for a terminal: " << help.substr(start, end - start);
    }
}

TEST(CommandLine, AnAnswerThatCannotBeWrittenIsAFailure)
{
    // On Linux this device opens normally and refuses writes as if the disk were full. A short
    // text can sit in the stream's buffer without an error, so the failure shows only once
    // DeliverReply has the buffer written out.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    // The version reply carries status 0 itself; the failed write has to turn it into 1.
    EXPECT_EQ(DeliverReply(Read({"--version"}), full, err), 1);
    std::fclose(full);
    // C requires a repositioning between writing and reading the same stream, and the message has
    // to be read from its beginning.
    std::rewind(err);
    char line[200] = {};
    ASSERT_NE(std::fgets(line, sizeof line, err), nullptr);
    EXPECT_TRUE(Contains(line, "cannot write")) << line;
    std::fclose(err);

    std::FILE* out = std::tmpfile();
    err = std::tmpfile();
    // Here both streams work, so the refusal's own status 2 comes back unchanged.
    EXPECT_EQ(DeliverReply(Read({"--bogus"}), out, err), 2);
    // The temporary files start empty, so the position tells how much was written: nothing to the
    // output, the refusal to the error stream.
    EXPECT_EQ(std::ftell(out), 0L);
    EXPECT_GT(std::ftell(err), 0L);
    std::fclose(out);
    std::fclose(err);
}
