#pragma once

class QString;
class QTextDocument;
struct TRtfDocument;

// The family to ask the toolkit for, given the one a document names (the program's font mapping);
// none keeps the document's names.
using TFamilyChoice = QString (*)(const QString& named);

// Replaces the content of `document` with the paragraphs and runs of `rtf`: one block per
// paragraph with its alignment, one character format per run (family, point size, bold,
// italic, underline, colour when the run has one).
void RtfToTextDocument(const TRtfDocument& rtf, QTextDocument& document, TFamilyChoice family = nullptr);
