// The texts the supporter assembles from its settings: help document, support text, header line.
// Each paragraph is one text for the translator, its RTF groups (bold, the circles' colours) kept
// inside it, so every language's document has the same structure and colours.
#include "controls/supporter/SetupSupporter.h"

#include "platform/core/Translation.h"

namespace {
constexpr const char* CRLF = "\r\n";
}

// The suffix brings its own leading space, so callers join it directly to the card's name: "%1%2"
// gives "ABC Series" for a series and plain "ABC" otherwise.
std::string TSetupSupporter::SeriesSuffix() const
{
    return FbSeries ? Tr("TSetupSupporter", " Series") : std::string();
}

// Builds one RTF group from its opening brace to its closing one. The company's and the card's
// names go in as they are, so they must not contain a backslash or a brace, which RTF would read
// as markup.
std::string TSetupSupporter::HelpDocument(const std::string& cardName) const
{
    const std::string title = Substitute(Tr("TSetupSupporter", "%1 %2%3 Settings Program"), {FCompanyName, cardName, SeriesSuffix()});
    std::string d;
    // The colour table has no empty first entry, so its colours count from 0: dark grey, yellow,
    // blue, red. The texts below, and their translations, use \cf1 to \cf3 by number, so the order
    // must not change. Sizes are in half points: \fs32 is 16 point and \fs24 is 12.
    d += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
         "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;\\red255\\green64\\blue64;}"
         "\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
    d += CRLF;
    // The closing brace ends the bold, while \fs24 stands outside the group and so sets the size
    // of all that follows.
    d += "{\\b " + title + "}\\par\\par\\fs24";
    // RTF readers print nothing for a line break, but it ends the control word before it. Without
    // it, \fs24 or \par would run into the first letters of the next text.
    d += CRLF;
    d += Tr("TSetupSupporter", "This program will help you configure the option jumpers and settings associated with this "
                      "product. You should have the product in-hand when first using this program.");
    d += "\\par\\par";
    d += CRLF;
    d += Tr("TSetupSupporter", "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.");
    d += "\\par\\par";
    d += CRLF;
    d += Tr("TSetupSupporter", "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard "
                      "and optional features of the product family.");
    d += "\\par\\par";
    d += CRLF;
    d += Tr("TSetupSupporter", "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require "
                      "actually controlling the hardware device. Run this settings program again once the card is "
                      "installed. Repeat the {\\cf1 setup circles} (using the same settings) to configure this "
                      "program, then perform the {\\cf3 calibration circles}.");
    d += "\\par\\par";
    d += CRLF;
    d += Tr("TSetupSupporter", "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
                      "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain "
                      "on-screen. You can have all or as many of these popups onscreen at the same time as you "
                      "desire.");
    d += "\\par\\par";
    d += CRLF;
    // Both optional paragraphs bring their own \par\par and line break, so leaving one out does
    // not upset the spacing around it.
    if (FMultiPort) {
        d += Tr("TSetupSupporter", "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
                          "configuration options for each port are handled identically; this program only shows "
                          "the setup once, but you need to perform this setup for each group of options on your "
                          "device.");
        d += "\\par\\par";
        d += CRLF;
    }
    // Mentioned only when a handler can supply the cards. The quoted command comes from
    // InstalledCardsCaption, so its wording is kept in one place.
    if (OnGetCardString) {
        d += Substitute(Tr("TSetupSupporter", "To see a list of %1 cards installed, click \"%2\" under the File menu."),
                        {cardName, InstalledCardsCaption(cardName)});
        d += "\\par\\par";
        d += CRLF;
    }
    // Closes the group opened before \rtf1, so it has to come last whichever optional paragraphs
    // were added.
    d += "}";
    return d;
}

std::string TSetupSupporter::InstalledCardsCaption(const std::string& cardName)
{
    return Substitute(Tr("TSetupSupporter", "Display %1 Cards Installed"), {cardName});
}

// Plain text, unlike the help document, so two line breaks make the blank line between its
// paragraphs. Each Substitute numbers its own values, and the company's name is passed to both.
std::string TSetupSupporter::SupportText() const
{
    return Substitute(Tr("TSetupSupporter", "There are several ways to get technical support. First and fastest is to skim "
                                   "the relevant sections of the manual. However, some questions require personal "
                                   "assistance, and %1 stands ready to provide that help. You can call us %2 for any "
                                   "of your product questions."),
                      {FCompanyName, FCallHow})
           + CRLF + CRLF
           + Substitute(Tr("TSetupSupporter", "In order to provide the best and fastest support possible, we ask that you be at "
                                     "your computer when you call, and have the %1 product manual and Software "
                                     "Master CD at hand."),
                        {FCompanyName});
}

std::string TSetupSupporter::HeaderText(const std::string& cardName, bool found) const
{
    if (found)
        return Substitute(Tr("TSetupSupporter", "%1%2 Settings Program"), {cardName, SeriesSuffix()});
    // SeriesSuffix would not do here, because the series text also has the word "Card": "No ABC
    // Series Card Found" against "No ABC Found". Each is a whole text for the translator.
    return Substitute(FbSeries ? Tr("TSetupSupporter", "No %1 Series Card Found") : Tr("TSetupSupporter", "No %1 Found"), {cardName});
}
