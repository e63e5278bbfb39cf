// The texts the supporter assembles from its settings: help document, support text, header line.
#include "controls/supporter/SetupSupporter.h"

namespace {
constexpr const char* CRLF = "\r\n";
}

std::string TSetupSupporter::HelpDocument(const std::string& cardName) const
{
    std::string d;
    d += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
         "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;\\red255\\green64\\blue64;}"
         "\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
    d += CRLF;
    d += "{\\b ";
    d += CompanyName + " " + cardName + SeriesSuffix();
    d += " Settings Program}\\par\\par\\fs24";
    d += CRLF;
    d += "This program will help you configure the option jumpers and settings associated with this product. "
         "You should have the product in-hand when first using this program.\\par\\par";
    d += CRLF;
    d += "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par";
    d += CRLF;
    d += "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional "
         "features of the product family.\\par\\par";
    d += CRLF;
    d += "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
         "controlling the hardware device. Run this settings program again once the card is installed. ";
    d += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
         "{\\cf3 calibration circles}.\\par\\par";
    d += CRLF;
    d += "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
         "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. ";
    d += "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par";
    d += CRLF;
    if (MultiPort) {
        d += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
             "options for each port are handled identically; ";
        d += "this program only shows the setup once, but you need to perform this setup for each group of "
             "options on your device.\\par\\par";
        d += CRLF;
    }
    if (OnGetCardString) {
        d += "To see a list of " + cardName + " cards installed, click \"Display " + cardName
             + " Cards Installed\" under the File menu.\\par\\par";
        d += CRLF;
    }
    d += "}";
    return d;
}

std::string TSetupSupporter::SupportText() const
{
    return "There are several ways to get technical support. First and fastest is to skim the relevant sections "
           "of the manual. However, some questions require personal assistance, and "
           + CompanyName + " stands ready to provide that help. You can call us " + CallHow
           + " for any of your product questions." + CRLF + CRLF
           + "In order to provide the best and fastest support possible, we ask that you be at your computer when "
             "you call, and have the "
           + CompanyName + " product manual and Software Master CD at hand.";
}

std::string TSetupSupporter::HeaderText(const std::string& cardName, bool found) const
{
    if (found)
        return cardName + SeriesSuffix() + " Settings Program";
    return "No " + cardName + (bSeries ? " Series Card" : "") + " Found";
}
