#pragma once

#include <QString>

// Maps the Windows font names that stored layouts and documents use to installed fonts of the same
// widths (Liberation's metric-compatible families, DejaVu Sans for Verdana), so that text laid out
// for those fonts fits the stored sizes. Installed once the toolkit runs.
void InstallFontMapping();

// The family to ask the toolkit for when a text names `family`: `family` itself, except under a
// translation with its own Han face (Chinese, Japanese), where a mapped Windows name is asked for by
// the installed face it maps to, the one that face's fallback to the language's face is given to.
QString ScreenFamily(const QString& family);
