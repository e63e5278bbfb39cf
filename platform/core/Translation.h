#pragma once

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
};

// The text of the desktop's language for `source`, through the installed backend. The extraction
// tool (tools/update_translations.py) finds the calls written with two string literals.
std::string Tr(std::string_view context, std::string_view source, std::string_view disambiguation = {});
