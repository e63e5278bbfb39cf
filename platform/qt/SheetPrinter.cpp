// Printed documents with Qt Print Support: PDF files, the print dialog with its preview, and the
// paper of the locale.
#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

#include "platform/core/Translation.h"
#include "platform/forms/Form.h"
#include "platform/os/FileReplacement.h"
#include "platform/os/LocalePaper.h"
#include "platform/qt/CjkSheetFont.h"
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

void Paint(QPagedPaintDevice& device, const TSheetPaint& paint, const QString& cjkFamily)
{
    QPainter painter(&device);
    TQtPageCanvas canvas(painter, device, cjkFamily);
    paint(canvas);
}

} // namespace

TPaperSize TQtSheetPrinter::LocalePaper()
{
    const TPaperMillimetres paper = LocalePaperMillimetres();
    return paper.Width == 216 && paper.Height == 279 ? TPaperSize::Letter : TPaperSize::A4;
}

bool TQtSheetPrinter::WritePdf(const std::string& path, const std::string& title, TPaperSize paper,
                               const TSheetPaint& paint, std::string& error)
{
    // Made whole in memory first: the file's own writing then checks every byte (the PDF writer
    // drops a short write silently), and a failing painting leaves no file at all.
    QByteArray pdf;
    {
        const TCjkSheetFont cjk;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QApplication::applicationName());
        writer.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = Tr("TSheetPrinter", "the PDF could not be started");
            return false;
        }
        TQtPageCanvas canvas(painter, writer, cjk.Family());
        paint(canvas);
        if (!painter.end() || buffer.size() == 0) {
            error = Tr("TSheetPrinter", "the PDF could not be finished");
            return false;
        }
    }
    return ReplaceFileContents(path, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())), error);
}

void TQtSheetPrinter::PrintWithPreview(TForm* over, const std::string& title, TPaperSize paper,
                                       const TSheetPaint& paint)
{
    // The preview draws the pages again as it is zoomed, and prints them: the face outlives the dialog.
    const TCjkSheetFont cjk;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(title));
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF()));
    QPrintPreviewDialog dialog(&printer, TQtHandle::WidgetOf(over));
    dialog.setWindowTitle(QString::fromStdString(Substitute(Tr("TSheetPrinter", "Print %1"), {title})));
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
                     [&paint, &failure, &dialog, &cjk](QPrinter* target) {
                         try {
                             Paint(*target, paint, cjk.Family());
                         } catch (const std::exception& e) {
                             failure = e.what();
                             QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
                         }
                     });
    dialog.exec();
    if (!failure.empty())
        throw std::runtime_error(failure);
}
