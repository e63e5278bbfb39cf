#pragma once

#include <cstdio>
#include <string>

// Writes the guide's bench sheet to the file without a display (--sheet); the exit status: 0, or 1
// with one line on `err` naming the file when it cannot be written.
int WriteSheetFile(const std::string& path, char* program, std::FILE* err);
