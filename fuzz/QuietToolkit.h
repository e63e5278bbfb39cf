#pragma once

#include <cstdlib>

#include <QtGlobal>

// Offscreen, and without the toolkit's warnings about odd fonts and sizes drowning the fuzzer's
// own report.
inline void QuietToolkit()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}
