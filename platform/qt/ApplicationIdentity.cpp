/*
 * Applies the program's identity to Qt's application object and raises a form's window on request.
 * The icons come from compiled-in resources in a raw pixel format that is checked before use. The
 * application object must exist before SetIdentity runs, since it makes pixmaps.
 */
#include "platform/qt/Realisations.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <cstdio>

#include "platform/forms/ApplicationIdentity.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtHandle.h"

namespace {

// Raw pixels rather than PNG: the toolkit's image reader asks every installed image plugin about
// the first file it reads, about 2 ms before the first frame. The resources are stored
// uncompressed, so the pixels are read in place.
QImage IconPixels(const std::string& file)
{
    const QResource resource(QString::fromStdString(file));
    const auto* data = resource.data();
    const qint64 size = resource.size();
    // Compressed data would be read as pixels, so it is refused; the 8 bytes are the width and
    // height, which must be present before they are read.
    if (data == nullptr || resource.compressionAlgorithm() != QResource::NoCompression || size < 8)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data);
    const quint32 height = qFromLittleEndian<quint32>(data + 4);
    // The size must match exactly: a 16 by 16 icon takes 8 + 16 * 16 * 4 = 1032 bytes. This keeps
    // the pixel loop inside the resource.
    if (width == 0 || height == 0 || width > 1024 || height > 1024 || size != 8 + qint64(width) * height * 4)
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Each row's address comes from the image, while the source rows follow each other without
        // padding.
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qFromLittleEndian<quint32>(data + 8 + (qint64(y) * width + x) * 4);
    }
    return image;
}

} // namespace

void TQtApplicationToolkit::SetIdentity(const TApplicationIdentity& identity)
{
    QCoreApplication::setApplicationName(QString::fromStdString(identity.Name));
    QCoreApplication::setOrganizationName(QString::fromStdString(identity.Organisation));
    QCoreApplication::setOrganizationDomain(QString::fromStdString(identity.OrganisationDomain));
    QCoreApplication::setApplicationVersion(QString::fromStdString(identity.Version));
    QGuiApplication::setDesktopFileName(QString::fromStdString(identity.DesktopFileName));
    QIcon icon;
    for (const std::string& file : identity.IconFiles) {
        const QImage image = IconPixels(file);
        // One bad icon is reported and left out, and the others are still added.
        if (image.isNull())
            std::fprintf(stderr, "%s: the icon %s is missing or malformed; the windows go without that size\n",
                         identity.Name.c_str(), file.c_str());
        else
            icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}

void TQtApplicationToolkit::BringToFront(TForm* form)
{
    // A null form, or a handle of another kind, ends up as a null window and the call does
    // nothing.
    auto* handle = form != nullptr ? dynamic_cast<TQtHandle*>(form->Handle()) : nullptr;
    QWidget* window = handle != nullptr ? handle->Widget() : nullptr;
    if (window == nullptr || !window->isVisible())
        return;
    // Only the minimized bit is cleared, so a window that was also maximized comes back maximized.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}
