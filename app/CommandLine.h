#pragma once

#include <cstdio>
#include <string>

// The guide takes no command line. --help/-h and --version/-v answer and end the program before
// any window opens; any other argument is refused, so the toolkit never sees one of its own options.
struct TCommandLineReply {
    bool Start = true;  // no arguments: start the guide
    int ExitCode = 0;
    std::string Output;  // for standard output
    std::string Error;   // for standard error
};

TCommandLineReply ReadCommandLine(int argc, const char* const* argv);
// Prints the reply and gives the exit status: the reply's, or 1 when the output could not be
// written (a full disk or a closed pipe is not reported as success).
int DeliverReply(const TCommandLineReply& reply, std::FILE* out, std::FILE* err);
