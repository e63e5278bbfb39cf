#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The language of the texts a user sees or hears. The program's and the components' texts are
// English in the code and in the stored layout; the backend answers each with the text of the
// desktop's language, or the English source where it has none.
//
// Contexts: a text the code adds names its class or concern ("TPopupForm", "TSetupSupporter");
// a text of a stored layout has the layout's root as context ("MainForm") and the component and
// property as disambiguation ("TerminPanel.Lines", "LDBox.Items"), so that equal English words in
// two places can be told apart by a translator.
class ITranslator {
public:
    virtual ~ITranslator() = default;
    // `disambiguation` may be empty.
    virtual std::string Translate(std::string_view context, std::string_view source,
                                  std::string_view disambiguation) = 0;
    // Whether a language other than the English source is in use: only then do the layouts grow to
    // fit their texts, so that the English ones keep every size and place as designed.
    virtual bool Translates() { return false; }
};

// Marks an English text for the extraction tool where it is written (a table), to be translated
// where it is shown with Tr(context, text).
constexpr const char* TrMark(const char* /*context*/, const char* source)
{
    return source;
}

// The text of the desktop's language for `source`, through the installed backend. The extraction
// tool (tools/update_translations.py) finds the calls written with two string literals, or three
// where a short text needs a word for the translator on where it stands ("%1, %2").
std::string Tr(std::string_view context, std::string_view source, std::string_view disambiguation = {});

// Whether the installed backend's translator gives a language other than English.
bool Translating();

// `text` with %1 to %9 replaced by the arguments in order, so that a translation may place them
// where its language needs them; a number without an argument stays as written.
std::string Substitute(std::string_view text, std::initializer_list<std::string_view> arguments);
