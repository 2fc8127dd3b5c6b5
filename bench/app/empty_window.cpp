// The yardstick of the start-up figure: the least a Qt Widgets program can show, one
// window holding one label, started and shown the way the program's own window is.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("入札参加資格審査申請"));
    label.setWindowTitle(QStringLiteral("empty window"));
    label.resize(1024, 768);
    label.show();
    return QApplication::exec();
}
