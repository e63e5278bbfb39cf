/*
 * Makes copies of the installed regular and bold CJK faces without the radical code points and
 * registers them with Qt under a suffixed family name. The constructor finds each file, rebuilds
 * the face in memory and installs it; the destructor removes what was installed. If any step
 * fails, both copies are dropped and the installed family remains in use.
 */
#include "platform/qt/CjkSheetFont.h"

#include <QFile>
#include <QFontDatabase>

#include <optional>

#include "platform/qt/CjkFont.h"
#include "platform/qt/Translations.h"
#include "platform/text/StandaloneFace.h"

namespace {

// The CJK Radicals Supplement and the Kangxi Radicals.
constexpr TCodeRange kRadicals[] = {{0x2E80, 0x2FDF}};
const QString kFamilySuffix = QStringLiteral(" Sheet");

std::optional<QByteArray> FaceWithoutRadicals(const TFaceFile& file)
{
    QFile font(QString::fromStdString(file.Path));
    if (!font.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = font.size();
    // The mapping lasts until the QFile is destroyed on return, so the source bytes are still
    // there when CopyTo runs.
    const uchar* bytes = font.map(0, size);
    if (bytes == nullptr)
        return std::nullopt;
    const std::optional<TStandaloneFace> face =
        StandaloneFace(std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)),
                       file.Index, kFamilySuffix.toStdString(), kRadicals);
    if (!face)
        return std::nullopt;
    QByteArray data(static_cast<qsizetype>(face->Size()), Qt::Uninitialized);
    face->CopyTo(data.data());
    return data;
}

} // namespace

TCjkSheetFont::TCjkSheetFont() : TCjkSheetFont(LoadedLanguage()) {}

TCjkSheetFont::TCjkSheetFont(const std::string& language) : FFamily(CjkFamilyFor(language))
{
    if (FFamily.isEmpty())
        return;
    const QString family = FFamily + kFamilySuffix;
    // Both weights or neither: a bold made up from the regular face would look otherwise.
    for (const bool bold : {false, true}) {
        const std::optional<TFaceFile> file = FaceFileOf(FFamily, bold);
        const std::optional<QByteArray> face = file ? FaceWithoutRadicals(*file) : std::nullopt;
        const int id = face ? QFontDatabase::addApplicationFontFromData(*face) : -1;
        // Recorded before the family name is checked, so that Uninstall also removes a face that
        // registered under an unexpected name.
        if (id >= 0)
            FInstalled.push_back(id);
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family)) {
            Uninstall();
            return;
        }
    }
    // Changed only once both weights are in; until then FFamily names the installed family, which
    // is what the early return leaves.
    FFamily = family;
}

TCjkSheetFont::~TCjkSheetFont()
{
    Uninstall();
}

void TCjkSheetFont::Uninstall()
{
    for (const int id : FInstalled)
        QFontDatabase::removeApplicationFont(id);
    // Emptied so that the destructor does not remove the same ids again after a failed
    // construction.
    FInstalled.clear();
}
