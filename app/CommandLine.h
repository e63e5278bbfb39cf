#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// --help/-h and --version/-v answer and end the program before any window opens; --sheet FILE.pdf
// writes the bench sheet without a display; any other argument is refused, so the toolkit never sees
// one of its own options.
struct TCommandLineReply {
    bool Start = true;  // no arguments: start the guide
    int ExitCode = 0;
    std::string Output;  // for standard output
    std::string Error;   // for standard error
    bool WriteSheet = false; // --sheet: write the bench sheet to SheetPath and end
    std::string SheetPath;
};

TCommandLineReply ReadCommandLine(int argc, const char* const* argv);
// Prints the reply and gives the exit status: the reply's, or 1 when the output could not be
// written (a full disk or a closed pipe is not reported as success).
// The argument as it was typed, with control characters and malformed bytes shown as \xNN so that it
// cannot drive the terminal.
std::string Printable(std::string_view argument);
int DeliverReply(const TCommandLineReply& reply, std::FILE* out, std::FILE* err);
