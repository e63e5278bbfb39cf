/*
 * Turns the argument vector into a reply and writes that reply out. ReadCommandLine scans the
 * arguments after the program name and fills one TCommandLineReply: start, help or version text, a
 * sheet to write, or a refusal with its usage line. DeliverReply then prints the two texts and
 * settles the exit status. An unknown argument passes through Printable before it is quoted back,
 * and Printable leans on PrintableSequence to decide which bytes may be shown as they are.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "app/GuideIdentity.h"
#include "app/Identity.h"
#include "platform/core/Translation.h"

namespace {

std::string UsageLine()
{
    return Substitute(Tr("CommandLine", "usage: %1 [--help | --version | --sheet FILE.pdf]"), {ProgramIdentity::Program});
}

std::string HelpText()
{
    const std::string program = ProgramIdentity::Program;
    return UsageLine() + "\n\n"
           + Substitute(Tr("CommandLine",
                           "%1: shows the KORVEL VELUM-4 serial card (four RS-422/RS-485 ports, PCI)\n"
                           "with its jumper blocks marked, and explains each jumper setting. Start it from a\n"
                           "desktop session without options.\n\n"
                           "  -h, --help              show this text and exit\n"
                           "  -v, --version           show the name and version and exit\n"
                           "  --sheet FILE.pdf        write the bench sheet (every setting with its jumpers,\n"
                           "                          to tick off as you set them) as a PDF file and exit;\n"
                           "                          needs no display\n\n"
                           "Starting it again while it runs brings the running guide to the front.\n\n"
                           "Report problems to %2.\n"),
                        {GuideDisplayName(), Tr("ProgramIdentity", ProgramIdentity::Support, "Support")});
}

// Length of the well-formed UTF-8 sequence of a printable character at the start of `s`, or 0.
size_t PrintableSequence(std::string_view s)
{
    // Reads the first byte unchecked, so `s` must not be empty; the loop in Printable guarantees
    // that.
    const unsigned char c = s[0];
    if (c < 0x80)
        return c >= 0x20 && c != 0x7f ? 1 : 0;
    // Lead bytes 0x80 to 0xc1 give 0: they are continuation bytes, or leads that could only begin
    // an overlong two-byte form.
    const size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 ? 2 : 0;
    if (length == 0 || c > 0xf4 || s.size() < length)
        return 0;
    // The shift leaves the lead byte's payload bits: mask 0x1f for two bytes, 0x0f for three, 0x07
    // for four. For C3 A9 the code starts as 3 and becomes (3 << 6) | 0x29 = 0xe9.
    char32_t code = c & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        const unsigned char k = s[i];
        if ((k & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (k & 0x3f);
    }
    // Overlong two-byte forms were already turned away by the 0xc2 limit, so just the longer ones
    // are tested: E0 80 80 gives code 0, below 0x800.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool invalid = code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff);
    // U+0080 to U+009F are well formed but are control characters: C2 9B decodes to 0x9b and is
    // refused.
    const bool control = code >= 0x80 && code < 0xa0;
    return overlong || invalid || control ? 0 : length;
}

} // namespace

std::string Printable(std::string_view argument)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    while (!argument.empty()) {
        size_t length = PrintableSequence(argument);
        if (length > 0) {
            out.append(argument.substr(0, length));
        } else {
            // Just this one byte is escaped and the scan resumes at the next, so a broken sequence
            // does not swallow readable text after it. Byte 0x1b becomes \x1b.
            const unsigned char c = argument[0];
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
            length = 1;
        }
        argument.remove_prefix(length);
    }
    return out;
}

TCommandLineReply ReadCommandLine(int argc, const char* const* argv)
{
    TCommandLineReply reply;
    std::string_view answer;
    std::string sheetPath;
    // Overwrites the shared reply and returns a copy, so a caller can return it at once. Status 2
    // keeps a refused argument apart from the 1 that DeliverReply gives for a failed write.
    auto refuse = [&reply](const std::string& why) {
        reply.Start = false;
        reply.ExitCode = 2;
        reply.Error = std::string(ProgramIdentity::Program) + ": " + why + "; " + UsageLine() + "\n";
        return reply;
    };
    for (int i = 1; i < argc; ++i) {
        // A null entry is read as an empty argument, which matches no option and is refused.
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        std::string_view path;
        const bool sheet = argument == "--sheet" || argument.rfind("--sheet=", 0) == 0;
        if (argument == "--sheet") {
            if (i + 1 >= argc || argv[i + 1] == nullptr || *argv[i + 1] == '\0')
                return refuse(Tr("CommandLine", "--sheet needs the name of the PDF file to write"));
            // The next argument is taken as the path whatever it looks like, so "--sheet --help"
            // names a file "--help". The increment keeps the loop from reading it again as an
            // option.
            path = argv[++i];
        } else if (sheet) {
            // 8 is the length of "--sheet=", so "--sheet=a.pdf" leaves "a.pdf".
            path = argument.substr(8);
            if (path.empty())
                return refuse(Tr("CommandLine", "--sheet needs the name of the PDF file to write"));
        }
        const bool known = sheet || argument == "--help" || argument == "-h" || argument == "--version" || argument == "-v";
        if (!known)
            return refuse(Substitute(Tr("CommandLine", "unknown argument '%1'"), {Printable(argument)}));
        // The first option decides the answer, but the loop goes on so that a later unknown
        // argument is still refused: "--help --bogus" ends with status 2.
        if (answer.empty()) {
            // Both spellings of the sheet option are stored as "--sheet", so one comparison after
            // the loop covers them.
            answer = sheet ? "--sheet" : argument;
            sheetPath = path;
        }
    }
    if (answer.empty())
        return reply;
    reply.Start = false;
    if (answer == "--sheet") {
        reply.WriteSheet = true;
        reply.SheetPath = sheetPath;
        return reply;
    }
    if (answer == "--help" || answer == "-h")
        reply.Output = HelpText();
    else
        reply.Output = std::string(ProgramIdentity::Program) + " " + ProgramIdentity::Version + "\n";
    return reply;
}

int DeliverReply(const TCommandLineReply& reply, std::FILE* out, std::FILE* err)
{
    std::fputs(reply.Error.c_str(), err);
    std::fputs(reply.Output.c_str(), out);
    // Output may sit in the stream's buffer until it is flushed, so a full disk can first show
    // here; ferror also catches a failure that fputs met earlier.
    if (std::fflush(out) != 0 || std::ferror(out) != 0) {
        std::fprintf(err, "%s: cannot write the answer: %s\n", ProgramIdentity::Program, std::strerror(errno));
        return 1;
    }
    return reply.ExitCode;
}
