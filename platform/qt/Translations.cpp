#include "platform/qt/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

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
        // Simplified Chinese is shipped under its usual name, zh_CN ("zh-Hans-SG" reads it too).
        if (name == "zh_Hans")
            names << QStringLiteral("zh_CN");
    }
    return names;
}

// The desktop's first language the program has a translation for, with the file; empty for English.
QString OwnTranslation(QString& language)
{
    for (const QString& uiLanguage : QLocale::system().uiLanguages()) {
        for (const QString& name : Candidates(uiLanguage)) {
            if (name == "en" || name == "C")
                return {};
            const QString own = ":/translations/guide_" + name + ".qm";
            if (QFile::exists(own)) {
                language = name;
                return own;
            }
        }
    }
    return {};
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

std::string& Loaded()
{
    static std::string language;
    return language;
}

} // namespace

std::string LoadedLanguage()
{
    return Loaded();
}

void InstallTranslation(QTranslator* translator, const std::string& language)
{
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator);
    Loaded() = language;
}

std::string LoadTranslations()
{
    QString language;
    const QString own = OwnTranslation(language);
    Loaded() = own.isEmpty() ? std::string() : language.toStdString();
    if (own.isEmpty())
        return {};
    Install(own);
    Install(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + language + ".qm");
    return Loaded();
}

std::string TranslateBeforeStart(const char* context, const char* source, const char* disambiguation)
{
    static const std::unique_ptr<QTranslator> translator = [] {
        QString language;
        const QString own = OwnTranslation(language);
        auto t = std::make_unique<QTranslator>();
        if (own.isEmpty() || !t->load(own))
            t.reset();
        return t;
    }();
    if (translator != nullptr) {
        const QString text = translator->translate(context, source, disambiguation);
        if (!text.isNull())
            return text.toStdString();
    }
    return source;
}
