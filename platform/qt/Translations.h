#pragma once

#include <string>

// Installs the translators of the desktop's first language that the program has a translation for
// (the program's own from the resources, :/translations/guide_<language>.qm, and the toolkit's
// qtbase_<language>.qm), in the order the desktop gives them (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG). English, or a language before any translated one, keeps the English source. Answers the
// language loaded, or "" for English. Call once the toolkit application exists.
std::string LoadTranslations();

// What the last LoadTranslations answered: the language loaded, or "" for English.
std::string LoadedLanguage();

// The program's translation of `source` before the toolkit application exists (--help, --version):
// read once from the same file LoadTranslations would install; the source where there is none.
std::string TranslateBeforeStart(const char* context, const char* source, const char* disambiguation);
