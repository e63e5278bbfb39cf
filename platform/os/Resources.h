#pragma once

#include <string>

// Reads a file compiled into the program (a path such as ":/layout/MainForm.lay").
// Throws Exception when there is no such resource.
std::string ReadResource(const std::string& path);
