#pragma once

// Maps the Windows font names that stored layouts and documents use to installed fonts of the same
// widths (Liberation's metric-compatible families, DejaVu Sans for Verdana), so that text laid out
// for those fonts fits the stored sizes. Installed once the toolkit runs.
void InstallFontMapping();
