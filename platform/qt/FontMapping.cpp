#include "platform/qt/FontMapping.h"

#include <QFont>
#include <QStringList>

void InstallFontMapping()
{
    struct TMapping {
        const char* Windows;
        QStringList Installed; // first choice first
    };
    const QStringList sans{"Liberation Sans", "Arimo"};
    const TMapping mappings[] = {
        {"MS Sans Serif", sans},
        {"Microsoft Sans Serif", sans},
        {"MS Shell Dlg", sans},
        {"MS Shell Dlg 2", sans},
        {"Tahoma", sans},
        {"Arial", sans},
        {"Helvetica", sans},
        // DejaVu Sans descends from Bitstream Vera, drawn to Verdana's widths.
        {"Verdana", {"DejaVu Sans"}},
        {"Times New Roman", {"Liberation Serif", "Tinos"}},
        {"MS Serif", {"Liberation Serif", "Tinos"}},
        {"Courier New", {"Liberation Mono", "Cousine"}},
        {"Courier", {"Liberation Mono", "Cousine"}},
    };
    for (const TMapping& m : mappings)
        QFont::insertSubstitutions(QString::fromLatin1(m.Windows), m.Installed);
}
