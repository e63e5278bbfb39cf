// The guide in the desktop's language. Each suite runs in its own process with the language set
// before the toolkit starts (tests/language/CMakeLists.txt): German with LANGUAGE=de, the other
// shipped languages each with its own LANGUAGE, an unknown language with LANGUAGE=xx.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPrintPreviewDialog>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "controls/supporter/PCIForm.h"
#include "platform/controls/Button.h"
#include "platform/controls/Memo.h"
#include "platform/core/Translation.h"
#include "platform/layout/LayoutParser.h"
#include "platform/qt/Translations.h"
#include "tests/app/HighlightFixture.h"

namespace {

// The English texts the stored layout gives the user, less the names printed on the card, which
// every language keeps.
std::set<std::string> EnglishLayoutTexts()
{
    static const std::set<std::string> kept = {"COMx", "LDxO", "LDxI", "X1", "X8"};
    static const std::set<std::string> textProperties = {"Caption", "Text", "Title", "CallHow", "Lines.Strings",
                                                         "Items.Strings"};
    std::set<std::string> texts;
    std::vector<const TLayoutObject*> pending;
    const TLayoutObject tree = ParseLayout(MainFormLayout());
    pending.push_back(&tree);
    while (!pending.empty()) {
        const TLayoutObject* object = pending.back();
        pending.pop_back();
        for (const TLayoutProperty& p : object->Properties) {
            if (!textProperties.count(p.Name))
                continue;
            if (p.Value.kind == TLayoutValue::String)
                texts.insert(p.Value.Str);
            for (const std::string& item : p.Value.Items)
                texts.insert(item);
        }
        for (const TLayoutObject& child : object->Children)
            pending.push_back(&child);
    }
    for (const std::string& k : kept)
        texts.erase(k);
    return texts;
}

// Every text a component shows or tells assistive technology, with where it is.
void CollectTexts(const TComponent* component, std::vector<std::pair<std::string, std::string>>& out)
{
    const std::string where = component->Name();
    if (const auto* control = dynamic_cast<const TControl*>(component)) {
        out.emplace_back(where + " text", control->Text());
        out.emplace_back(where + " accessible name", control->AccessibleName());
        out.emplace_back(where + " accessible description", control->AccessibleDescription());
    }
    if (const auto* item = dynamic_cast<const TMenuItem*>(component))
        out.emplace_back(where + " caption", item->Caption());
    if (const auto* circle = dynamic_cast<const TBoardHighlight*>(component))
        out.emplace_back(where + " title", circle->Title());
    if (const auto* box = dynamic_cast<const TComboBox*>(component))
        for (const std::string& line : box->Items().Lines())
            out.emplace_back(where + " item", line);
    if (const auto* panel = dynamic_cast<const TRadioPanel*>(component))
        for (const std::string& line : panel->Lines().Lines())
            out.emplace_back(where + " line", line);
    if (const auto* memo = dynamic_cast<const TMemo*>(component))
        for (const std::string& line : memo->Lines().Lines())
            out.emplace_back(where + " line", line);
    for (int i = 0; i < component->ComponentCount(); ++i)
        CollectTexts(component->Components(i), out);
}

class German : public LoadedMainWindow {};
class Translated : public LoadedMainWindow {};
class UnknownLanguage : public LoadedMainWindow {};

// The main window and the pinned Baud Multiplier popup show and tell no English text of the layout.
void ExpectNoEnglishLayoutText(const TComponent* form, const TComponent* popup)
{
    const std::set<std::string> english = EnglishLayoutTexts();
    ASSERT_GE(english.size(), 15u) << "the layout's texts were not all read";
    std::vector<std::pair<std::string, std::string>> shown;
    CollectTexts(form, shown);
    CollectTexts(popup, shown);
    for (const auto& [where, text] : shown)
        EXPECT_EQ(english.count(text), 0u) << where << " is still English: " << text;
}

TEST_F(German, NoEnglishTextOfTheLayoutIsLeftInTheWindowOrItsPopup)
{
    MoveOnto(form->ClockHighlight);
    ClickOn(form->ClockHighlight); // pins the Baud Multiplier popup
    ASSERT_NE(ClockPopup(), nullptr);
    ExpectNoEnglishLayoutText(form.get(), ClockPopup());

    EXPECT_EQ(form->Caption(), "Einrichtung");
    EXPECT_EQ(form->LDBox->Items()[0], "Kein Abschluss");
    EXPECT_EQ(Item("File1")->Caption(), "&Datei");
    EXPECT_EQ(ClockPopup()->Caption(), "Baudraten-Multiplikator");
    const auto* done = dynamic_cast<TControl*>(ClockPopup()->FindComponent("DoneButton"));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->Caption(), "Fertig");
    EXPECT_NE(form->SetSup->SupportText().find("Es gibt mehrere Wege"), std::string::npos);
    EXPECT_NE(form->LDOutJumper->AccessibleName().find(", offen"), std::string::npos)
        << "a screen reader hears the jumper's state in German: " << form->LDOutJumper->AccessibleName();
    EXPECT_NE(form->SetSup->HelpDocument("VELUM-4").find("{\\cf1\\fs24\\b Gelbe Kreise}"), std::string::npos)
        << "the help document keeps its colours in German";
}

// The installed-cards window and its File command, which the supporter makes in code: no English
// left in its title, its command, its list or its button.
TEST_F(German, TheInstalledCardsWindowAndItsCommandAreGerman)
{
    form->SetSup->OnGetCardString = [](TObject*, int32_t) { return std::string("VELUM-4"); };
    form->SetSup->SetupWindows();
    const TPCIForm* cards = form->SetSup->PCIForm();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->Caption(), "Eingebaute VELUM-4-Karten");
    EXPECT_EQ(Item("File1")->Items(0)->Caption(), "Eingebaute VELUM-4-Karten anzeigen");
    // No driver library here: the list says so.
    EXPECT_EQ(cards->PCIMemo()->Lines().Text(), "Keine Karte gefunden\r\n");
    EXPECT_EQ(cards->CloseButton()->Caption(), "Schließen");
    std::vector<std::pair<std::string, std::string>> shown;
    CollectTexts(cards, shown);
    for (const auto& [where, text] : shown)
        for (const char* english : {"Cards installed", "No Card Found", "Close"})
            EXPECT_EQ(text.find(english), std::string::npos) << where << " is still English: " << text;
    // A circle's name and description for a screen reader.
    EXPECT_EQ(form->TermHighlightA1->AccessibleDescription().find("Opens the"), std::string::npos)
        << form->TermHighlightA1->AccessibleDescription();
}

// The menus are found and ordered by their English captions: the circles' groups stand before
// Help, and the sheet's commands in File, whatever the words.
TEST_F(German, MenusKeepTheirPlaceAndHandlersTheirIndex)
{
    const TMenuItem* root = form->MainMenu1->Items();
    std::vector<std::string> top;
    for (int i = 0; i < root->Count(); ++i)
        top.push_back(root->Items(i)->Caption());
    EXPECT_EQ(top, (std::vector<std::string>{"&Datei", "&Einstellungen", "&Hilfe"}));
    EXPECT_EQ(Item("File1")->Items(0)->Caption(), "&Drucken...");

    form->LDBox->SetItemIndex(2);
    Raise(form->LDBox->OnChange, form->LDBox);
    EXPECT_FALSE(form->LDOutJumper->Closed());
    EXPECT_TRUE(form->LDInJumper->Closed());
}

TEST(GermanToolkit, PrintPreviewToolBarIsTranslated)
{
    QPrintPreviewDialog preview;
    const QString english = "Next page";
    const QString german = QCoreApplication::translate("QPrintPreviewDialog", "Next page");
    ASSERT_NE(german, english) << "Qt's German translation (qtbase_de.qm) is not loaded";
    bool found = false;
    for (const QAction* action : preview.findChildren<QAction*>()) {
        EXPECT_NE(action->text(), english);
        found = found || action->text() == german;
    }
    EXPECT_TRUE(found) << "the tool bar has no \"" << german.toStdString() << "\"";
}

// Loading the translators again costs what it costs at start.
TEST(GermanToolkit, LoadingTheTranslationsTakesUnderFiveMilliseconds)
{
    QElapsedTimer timer;
    timer.start();
    const std::string language = LoadTranslations();
    const qint64 ns = timer.nsecsElapsed();
    EXPECT_EQ(language, "de");
    EXPECT_LT(ns, 5'000'000) << ns / 1000 << " us";
}

// French, Spanish, Japanese and Chinese: whichever LANGUAGE this process runs under, no English text
// of the layout is left, and a few texts of each part read as that language's file has them.
TEST_F(Translated, NoEnglishTextOfTheLayoutIsLeftInTheWindowOrItsPopup)
{
    const struct {
        const char* language;
        const char* caption;
        const char* terminateBoth;
        const char* file;
        const char* popupCaption; // the title without its hotkey, also a bracketed one
        const char* done;
        const char* open;
        const char* support;
        const char* placeAfter; // between a circle's setting and its place
    } cases[] = {
        {"fr", "Configuration", "Terminaison Tx et Rx", "&Fichier", "Multiplicateur de débit en bauds", "Terminé",
         "ouvert", "assistance technique", ", "},
        {"es", "Configuración", "Terminación Tx y Rx", "&Archivo", "Multiplicador de velocidad en baudios",
         "Terminar", "abierto", "asistencia técnica", ", "},
        {"ja", "セットアップ", "両方を終端", "ファイル(&F)", "ボーレート逓倍", "完了", "オープン",
         "テクニカルサポート", "、"},
        {"zh_CN", "设置", "两者均终端", "文件(&F)", "波特率倍频", "完成", "断开", "技术支持", "，"},
    };
    const std::string language = LoadTranslations();
    const auto* c = std::find_if(std::begin(cases), std::end(cases), [&](const auto& e) { return e.language == language; });
    ASSERT_NE(c, std::end(cases)) << "run under LANGUAGE=fr, es, ja or zh_CN, not \"" << language << "\"";

    MoveOnto(form->ClockHighlight);
    ClickOn(form->ClockHighlight);
    ASSERT_NE(ClockPopup(), nullptr);
    ExpectNoEnglishLayoutText(form.get(), ClockPopup());

    EXPECT_EQ(form->Caption(), c->caption);
    EXPECT_EQ(form->LDBox->Items()[3], c->terminateBoth);
    EXPECT_EQ(Item("File1")->Caption(), c->file);
    EXPECT_EQ(ClockPopup()->Caption(), c->popupCaption);
    const auto* done = dynamic_cast<TControl*>(ClockPopup()->FindComponent("DoneButton"));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->Caption(), c->done);
    EXPECT_NE(form->LDOutJumper->AccessibleName().find(c->open), std::string::npos)
        << "the jumper's state for a screen reader: " << form->LDOutJumper->AccessibleName();
    EXPECT_NE(form->SetSup->SupportText().find(c->support), std::string::npos) << form->SetSup->SupportText();
    const std::string circle = form->TermHighlightA1->AccessibleName();
    EXPECT_EQ(circle.substr(circle.size() - std::string(c->placeAfter).size() - 2), c->placeAfter + std::string("A1"))
        << "the circle's name for a screen reader: " << circle;
    // The handlers keep working by index, whatever the words.
    form->LDBox->SetItemIndex(2);
    Raise(form->LDBox->OnChange, form->LDBox);
    EXPECT_FALSE(form->LDOutJumper->Closed());
    EXPECT_TRUE(form->LDInJumper->Closed());
}

TEST_F(UnknownLanguage, GivesTheEnglishTexts)
{
    EXPECT_EQ(LoadTranslations(), "");
    EXPECT_EQ(form->Caption(), "Setup");
    EXPECT_EQ(form->LDBox->Items()[3], "Terminate Both");
    EXPECT_EQ(Item("File1")->Caption(), "&File");
    EXPECT_EQ(Tr("TPopupForm", "Done"), "Done");
    EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Next page"), "Next page");
}

} // namespace
