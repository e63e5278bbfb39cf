/*
 * Reads a whole resource file into a byte string through the toolkit's file class, throwing
 * Exception when it cannot be opened.
 */
#include "platform/qt/Realisations.h"

#include <QFile>

#include "platform/core/Exceptions.h"

std::string TQtResources::Read(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("The program's resource " + path + " is missing");
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}
