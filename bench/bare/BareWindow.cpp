// The least a Qt program does to show the guide's photograph: a main window with the guide's menu
// bar and the photograph centred in a label, maximised. The yardstick for the guide's start.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    // The same menu bar as the guide's: a window with a menu loads its fonts before the first frame.
    window.menuBar()->addMenu("&File")->addAction("&Exit");
    window.menuBar()->addMenu("&Settings");
    window.menuBar()->addMenu("&Help")->addAction("H&ow to use this program");
    auto* photograph = new QLabel(&window);
    photograph->setAlignment(Qt::AlignCenter);
    photograph->setPixmap(QPixmap(":/photo/card.jpg"));
    window.setCentralWidget(photograph);
    window.showMaximized();
    return app.exec();
}
