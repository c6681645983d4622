#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

// Only a tray icon: the least a Qt tray program costs, for the idle measurement to compare with.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkGray);
    QSystemTrayIcon icon{QIcon(pixmap)};
    icon.show();
    return QApplication::exec();
}
