#include "platform/qt/Realisations.h"

#include <QApplication>
#include <QIcon>

#include "platform/forms/ApplicationIdentity.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtHandle.h"

void TQtApplicationToolkit::SetIdentity(const TApplicationIdentity& identity)
{
    QCoreApplication::setApplicationName(QString::fromStdString(identity.Name));
    QCoreApplication::setOrganizationName(QString::fromStdString(identity.Organisation));
    QCoreApplication::setOrganizationDomain(QString::fromStdString(identity.OrganisationDomain));
    QCoreApplication::setApplicationVersion(QString::fromStdString(identity.Version));
    QGuiApplication::setDesktopFileName(QString::fromStdString(identity.DesktopFileName));
    QIcon icon;
    for (const std::string& file : identity.IconFiles)
        icon.addFile(QString::fromStdString(file));
    QApplication::setWindowIcon(icon);
}

void TQtApplicationToolkit::BringToFront(TForm* form)
{
    auto* handle = form != nullptr ? dynamic_cast<TQtHandle*>(form->Handle()) : nullptr;
    QWidget* window = handle != nullptr ? handle->Widget() : nullptr;
    if (window == nullptr || !window->isVisible())
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}
