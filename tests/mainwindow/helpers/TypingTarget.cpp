// A Qt window on the test X server that shows what is typed into it: it
// prints "ready" once shown and focused, then "text=<text>" after every change,
// with tab, return and backslash written as \t, \n and \\.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QPlainTextEdit edit;
    edit.setObjectName(QStringLiteral("edtTarget"));
    edit.setGeometry(100, 100, 400, 300);
    QObject::connect(&edit, &QPlainTextEdit::textChanged, [&edit] {
        QString text = edit.toPlainText();
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
            .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        std::printf("text=%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    edit.show();
    QTimer::singleShot(300, [&edit] {
        edit.activateWindow();
        edit.setFocus();
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}
