// Reads the clipboard of the test X server as another program would and
// prints "text=<text>" and "hint=<password-manager hint>".
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QByteArray text = data ? data->text().toUtf8() : QByteArray();
    QByteArray hint = data ? data->data("x-kde-passwordManagerHint") : QByteArray();
    std::printf("text=%s\nhint=%s\n", text.constData(), hint.constData());
    return 0;
}
