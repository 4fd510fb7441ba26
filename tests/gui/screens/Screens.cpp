// nv_screens <folder> [name...]: writes <folder>/<form>_<language>.png for every
// form (or the named ones) in every language, and lists texts that do not fit
// their controls.
#include "Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QToolButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

#include "QtTeardown.h"
#include "gui/Storage.h"
#include "gui/Texts.h"

namespace nv::screens {

std::vector<TScreen>& Screens() {
    static std::vector<TScreen> screens;
    return screens;
}

namespace {

void Settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Labels and buttons whose text needs more room than they have.
int ReportClipped(QWidget* window, const QString& shot) {
    int clipped = 0;
    auto report = [&](QWidget* w, const QString& text, QSize need) {
        ++clipped;
        printf("  clipped in %s: %s \"%s\" has %dx%d, needs %dx%d\n", qPrintable(shot), qPrintable(w->objectName()),
               qPrintable(text.left(40)), w->width(), w->height(), need.width(), need.height());
    };
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->text().isEmpty() || l->textFormat() == Qt::RichText) continue;
        const QSize hint = l->sizeHint();
        const int room = l->contentsRect().width();
        bool cut = false;
        if (l->wordWrap()) {
            // Wrapping breaks lines at spaces only: a longer word runs over the edge.
            for (const QString& word : l->text().split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]+"))))
                cut = cut || l->fontMetrics().horizontalAdvance(word) > room;
            cut = cut || l->height() < l->heightForWidth(l->width());
        } else {
            cut = l->width() < hint.width() || l->height() < hint.height();
        }
        if (cut) report(l, l->text(), hint);
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || b->text().isEmpty()) continue;
        // A tool button that shows only its image shows no text.
        if (auto* t = qobject_cast<QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull())
            continue;
        // The text needs a few pixels of the button's frame on either side.
        const int need = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) + 8 +
                         (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        if (need > b->width()) report(b, b->text(), QSize(need, b->height()));
    }
    return clipped;
}

}  // namespace

}  // namespace nv::screens

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The forms' images come from the storage module, which reads its settings
    // from a configuration folder of its own here, never the user's.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    // The embedded browser, loaded later by a screen, shares the application's contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Norvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    auto* storage = new nv::TdmStorage(&app);
    storage->InitImageLists();
    storage->LoadImageLists();
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        fprintf(stderr, "usage: %s <folder> [screen...]\n", argv[0]);
        return 2;
    }
    QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        fprintf(stderr, "cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    const QStringList only = args.mid(2);
    int written = 0, clipped = 0;
    for (int language = nv::kFirstLanguage; language <= nv::kLastLanguage; ++language) {
        nv::TLanguageDispatcher::Instance().SetActiveLanguage(language);
        for (const nv::screens::TScreen& s : nv::screens::Screens()) {
            if (!only.isEmpty() && !only.contains(QLatin1String(s.Name))) continue;
            if (!s.PerLanguage && language != nv::langEnglish) continue;
            QWidget* w = s.Open();
            nv::screens::Settle();
            const QString file =
                QStringLiteral("%1_%2.png").arg(QLatin1String(s.Name), QLatin1String(nv::LanguageCode(language)));
            clipped += nv::screens::ReportClipped(w, file);
            if (!w->grab().save(out.filePath(file))) fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++written;
            if (s.Close)
                s.Close(w);
            else
                delete w;
        }
    }
    // Nothing of a closed form may outlive the application.
    nv::test::LetWindowsGo();
    printf("%d screens written to %s, %d texts clipped\n", written, qPrintable(out.absolutePath()), clipped);
    return clipped ? 3 : 0;
}

// The browser engine of the web-form screen frees some of its own objects
// with a size of another type; that is inside the engine, not ours.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

// What the class library keeps to the end of the process: the browser engine
// of the web-form screen, font configuration, and the offscreen backing store
// of windows the engine still holds.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libQt6Quick.so\n"
           "leak:libQt6Qml.so\n"
           "leak:libfontconfig.so\n"
           "leak:libQt6Pdf.so\n"
           "leak:QScroller::grabGesture\n"
           "leak:QPlatformBackingStore::QPlatformBackingStore\n"
           "leak:QBackingStore::QBackingStore\n"
           "leak:QRasterPaintEngine\n"
           "leak:QImage::paintEngine\n"
           "leak:QImageData::create\n"
           "leak:QSurfaceFormat::QSurfaceFormat\n"
           "leak:libqoffscreen.so\n"
           "leak:libQt6Multimedia.so\n";
}
