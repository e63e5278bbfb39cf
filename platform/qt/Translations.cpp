#include "platform/qt/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// "de-DE" and then "de": the resource names use underscores, as lrelease's files do.
QStringList Candidates(const QString& uiLanguage)
{
    QString name = uiLanguage;
    name.replace('-', '_');
    QStringList names{name};
    for (qsizetype cut = name.lastIndexOf('_'); cut > 0; cut = name.lastIndexOf('_')) {
        name.truncate(cut);
        names << name;
    }
    return names;
}

void Install(const QString& path)
{
    // Owned by the application, so it goes with it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(path))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

std::string LoadTranslations()
{
    for (const QString& language : QLocale::system().uiLanguages()) {
        for (const QString& name : Candidates(language)) {
            if (name == "en" || name == "C")
                return {};
            const QString own = ":/translations/guide_" + name + ".qm";
            if (!QFile::exists(own))
                continue;
            Install(own);
            Install(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + name + ".qm");
            return name.toStdString();
        }
    }
    return {};
}
