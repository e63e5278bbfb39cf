// The file dialog for saving a PDF: the name the user confirms is the name written, ".pdf" and all.
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <sys/stat.h>

#include "platform/forms/Form.h"
#include "platform/core/Translation.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/Realisations.h"

namespace {

// Whether writing there would replace a file. Anything else there (a link, a folder, a pipe) is not
// replaced at all: the writer refuses it and says why, so nothing is asked.
bool ReplacesAFile(const QByteArray& path)
{
    struct stat entry {};
    return ::lstat(path.constData(), &entry) == 0 && S_ISREG(entry.st_mode);
}

} // namespace

bool TQtSheetPrinter::AskPdfPath(TForm* over, const std::string& caption, const std::string& suggested,
                                 std::string& path)
{
    QWidget* parent = TQtHandle::WidgetOf(over);
    const QString title = QString::fromStdString(caption);
    QString start = QString::fromStdString(suggested);
    for (;;) {
        QFileDialog dialog(parent, title, start, QString::fromStdString(Tr("TSheetPrinter", "PDF documents (*.pdf)")));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The dialog would ask about the name as typed, and the desktop's dialogs get their default
        // suffix added only after they asked: the question is asked here, about the name written.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        QString chosen = dialog.selectedFiles().constFirst();
        if (!chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            chosen += QStringLiteral(".pdf");
        // The file's name as bytes, as the system will see it.
        const QByteArray bytes = QFile::encodeName(chosen);
        const QString question = QCoreApplication::translate("QFileDialog",
                                                             "%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(chosen).fileName());
        if (!ReplacesAFile(bytes) || QMessageBox::warning(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                                                   QMessageBox::No) == QMessageBox::Yes) {
            path = bytes.toStdString();
            return true;
        }
        // No: the dialog again, at the name it offered.
        start = chosen;
    }
}
