// Printed documents with Qt Print Support: PDF files, the print dialog with its preview, the file
// dialog, and the paper of the locale.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

#include "platform/forms/Form.h"
#include "platform/qt/PageCanvas.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/Realisations.h"

namespace {

// Resolution of the PDF: what the drawings made pixel by pixel are made at.
constexpr int kPdfResolution = 600;

QPageSize PageSizeOf(TPaperSize paper)
{
    return QPageSize(paper == TPaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
}

QWidget* WidgetOf(TForm* form)
{
    auto* handle = form != nullptr ? dynamic_cast<TQtHandle*>(form->Handle()) : nullptr;
    return handle != nullptr ? handle->Widget() : nullptr;
}

void Paint(QPagedPaintDevice& device, const TSheetPaint& paint)
{
    QPainter painter(&device);
    TQtPageCanvas canvas(painter, device);
    paint(canvas);
}

} // namespace

TPaperSize TQtSheetPrinter::LocalePaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? TPaperSize::Letter : TPaperSize::A4;
}

bool TQtSheetPrinter::WritePdf(const std::string& path, const std::string& title, TPaperSize paper,
                               const TSheetPaint& paint, std::string& error)
{
    // Only a file is replaced: renaming over a device or a pipe (/dev/null, a script's fifo) would
    // put a regular file in its place.
    const QFileInfo target(QString::fromStdString(path));
    if (target.exists() && !target.isFile()) {
        error = target.isDir() ? "it is a folder" : "it is not a regular file";
        return false;
    }
    // Written beside its place and renamed when whole, so no half-written file is ever left.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QApplication::applicationName());
        writer.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF()));
        Paint(writer, paint);
    }
    if (file.error() != QFileDevice::NoError || !file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

void TQtSheetPrinter::PrintWithPreview(TForm* over, const std::string& title, TPaperSize paper,
                                       const TSheetPaint& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(title));
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF()));
    QPrintPreviewDialog dialog(&printer, WidgetOf(over));
    dialog.setWindowTitle(QString::fromStdString("Print " + title));
    // Qt's default size hides the Print button behind the toolbar's overflow and shows the page
    // small; a page and the whole toolbar fit in most of the screen's height.
    if (const QScreen* screen = dialog.screen()) {
        const QRect area = screen->availableGeometry();
        dialog.resize(std::min(area.width(), std::max(area.height() * 3 / 4, 900)), area.height() * 9 / 10);
    }
    // An error must not pass through the toolkit's event handling: it ends the dialog and is raised
    // again once the dialog has closed.
    std::string failure;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint, &failure, &dialog](QPrinter* target) {
                         try {
                             Paint(*target, paint);
                         } catch (const std::exception& e) {
                             failure = e.what();
                             QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
                         }
                     });
    dialog.exec();
    if (!failure.empty())
        throw std::runtime_error(failure);
}

bool TQtSheetPrinter::AskPdfPath(TForm* over, const std::string& caption, const std::string& suggested,
                                 std::string& path)
{
    const QString chosen = QFileDialog::getSaveFileName(WidgetOf(over), QString::fromStdString(caption),
                                                        QString::fromStdString(suggested),
                                                        QStringLiteral("PDF documents (*.pdf)"));
    if (chosen.isEmpty())
        return false;
    path = chosen.toStdString();
    if (!chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += ".pdf";
    return true;
}
