#include "platform/qt/FontMapping.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QStringList>

#include <algorithm>

#include "platform/qt/CjkFont.h"
#include "platform/qt/Translations.h"

namespace {

// Under a translation with its own Han face: each mapped Windows name and the installed face it is
// asked for by.
QHash<QString, QString>& DirectFaces()
{
    static QHash<QString, QString> faces;
    return faces;
}

// Han characters in the loaded translation's own shapes: its face follows every installed family a
// text may ask for, as the first fallback after the face that draws the Latin text, which keeps its
// face, size and place. A family that is not installed never gets it as a substitute, or it would
// draw the Latin text too.
void FollowWithLanguageFace(const QStringList& mapped, const QStringList& targets)
{
    const QString cjk = CjkFamilyFor(LoadedLanguage());
    if (cjk.isEmpty())
        return;
    // The toolkit keeps the substitutes in lower case.
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&](const QString& family) { return installed.contains(family, Qt::CaseInsensitive); };
    for (const QString& family : targets)
        if (isInstalled(family) && !QFont::substitutes(family).contains(cjk))
            QFont::insertSubstitution(family, cjk);
    // A name that is not installed finds its face without the fallbacks given to that face, so it
    // is asked for by the face itself.
    for (const QString& name : mapped) {
        const QStringList faces = QFont::substitutes(name);
        const auto face = std::find_if(faces.begin(), faces.end(), isInstalled);
        if (!isInstalled(name) && face != faces.end())
            DirectFaces().insert(name.toLower(), *face);
    }
    // The desktop's font, as the face it resolves to: the menus, message boxes and Qt's dialogs.
    QFont font = QApplication::font();
    const QString face = QFontInfo(font).family();
    if (isInstalled(face)) {
        font.setFamilies({face, cjk});
        QApplication::setFont(font);
    }
}

} // namespace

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
    QStringList mapped, targets;
    for (const TMapping& m : mappings) {
        QFont::insertSubstitutions(QString::fromLatin1(m.Windows), m.Installed);
        mapped << QString::fromLatin1(m.Windows);
        targets << m.Installed;
    }
    FollowWithLanguageFace(mapped, targets);
}

QString ScreenFamily(const QString& family)
{
    return DirectFaces().value(family.toLower(), family);
}
