#pragma once

class QTextDocument;
struct TRtfDocument;

// Replaces the content of `document` with the paragraphs and runs of `rtf`: one block per
// paragraph with its alignment, one character format per run (family, point size, bold,
// italic, underline, colour when the run has one).
void RtfToTextDocument(const TRtfDocument& rtf, QTextDocument& document);
