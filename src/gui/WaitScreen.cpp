/*
 * Keeps one shared wait window for a busy program and runs key derivations behind it. The free
 * functions work on the window held in g_WaitScreen, made on demand by EnsureWaitScreen and
 * deleted by HideWaitScreen. Cancel only sets a flag in the window; the working code has to ask
 * for it through WaitCancelled. RunKeyDerivation joins these: a worker thread does the work while
 * a local event loop brings the window up after a delay and passes the flag on.
 */
#include "gui/WaitScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <thread>

#include "gui/MainWindowServices.h"
#include "base/Exceptions.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kWaitScreenTexts("TfrmWaitScreen", {
                                              {"Label1", "Application is sending data to server. Please wait..."},
                                              {"btnCancel", "Cancel"},
                                              {"txtCheckingPassword", "Checking the password. Please wait..."},
                                          });

const QSize kDesignSize(400, 100);

// Guarded, since the main form, as parent, may delete the window first; the pointer then reads as
// null and the next show makes a new window.
QPointer<TfrmWaitScreen> g_WaitScreen;

TfrmWaitScreen* EnsureWaitScreen() {
    if (!g_WaitScreen) {
        g_WaitScreen = new TfrmWaitScreen(MainForm());
        g_WaitScreen->setWindowModality(Qt::NonModal);
        g_WaitScreen->SetPosition(TForm::poMainFormCenter);
    }
    return g_WaitScreen.data();
}

}  // namespace

TfrmWaitScreen::TfrmWaitScreen(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmWaitScreen"));
    // A dialog border with the minimise and maximise icons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setMargin(12);

    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    btnCancel = new QPushButton(pnlBottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(88, 26);
    btnCancel->setAutoDefault(false);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(8, 0, 8, 8);
    bottom->addStretch(1);
    bottom->addWidget(btnCancel);
    bottom->addStretch(1);
    pnlBottom->hide();
    connect(btnCancel, &QPushButton::clicked, this, &TfrmWaitScreen::btnCancelClick);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(Label1, 1);
    form->addWidget(pnlBottom);

    FormCreate();
    RetranslateUi();
}

void TfrmWaitScreen::FormCreate() {
    setWindowTitle(ApplicationTitle());
}

void TfrmWaitScreen::RetranslateUi() {
    ApplyFormTexts(this, kWaitScreenTexts);
    // Runs after ApplyFormTexts, whose table has a text for Label1 too. FHasText marks the
    // caller's message, so that even an empty one is kept.
    if (FHasText) Label1->setText(FText);
    FitToContents(kDesignSize, true);
}

void TfrmWaitScreen::SetMessage(const QString& text, bool cancelButton) {
    FText = text;
    FHasText = true;
    Label1->setText(text);
    pnlBottom->setVisible(cancelButton);
    FitToContents(kDesignSize, true);
}

void TfrmWaitScreen::ClearCancel() {
    FCancelled = false;
    btnCancel->setEnabled(true);
}

// An ignored close event leaves the window open; it goes when HideWaitScreen or its parent deletes
// it.
void TfrmWaitScreen::closeEvent(QCloseEvent* event) {
    event->ignore();
}

// The button stays disabled until ClearCancel, and the window stays up until the working code has
// noticed the flag.
void TfrmWaitScreen::btnCancelClick() {
    FCancelled = true;
    btnCancel->setEnabled(false);
}

void ShowWaitScreen() {
    TfrmWaitScreen* w = EnsureWaitScreen();
    w->ClearCancel();
    w->show();
    w->raise();
}

void ShowWaitMessage(const QString& text, bool cancelButton) {
    TfrmWaitScreen* w = EnsureWaitScreen();
    w->SetMessage(text, cancelButton);
    w->show();
    w->raise();
    // Paint now: the caller goes on working on this thread.
    w->repaint();
    // Clicks and keys stay queued, so the caller is not re-entered by user input in the middle of
    // its work; a press on Cancel is taken in a later round of events.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HideWaitScreen() {
    // Deleting a window raises nothing here; the reference is forgotten in any case.
    delete g_WaitScreen.data();
    g_WaitScreen = nullptr;
}

bool WaitCancelled() {
    return g_WaitScreen && g_WaitScreen->Cancelled();
}

void ClearWaitCancelled() {
    if (g_WaitScreen) g_WaitScreen->ClearCancel();
}

void ShowKeyDerivationWait() {
    TfrmWaitScreen* w = EnsureWaitScreen();
    // Over the modal prompt that started the derivation, so that Cancel can be reached.
    w->setWindowModality(Qt::ApplicationModal);
    w->ClearCancel();
    w->SetMessage(kWaitScreenTexts("txtCheckingPassword"), true);
    w->show();
    w->raise();
}

bool RunKeyDerivation(const std::function<void(const std::atomic<bool>& cancel)>& work) {
    std::atomic<bool> cancel{false};
    std::exception_ptr error;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work(cancel);
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is kept
            // for the calling thread.
            error = std::current_exception();
        }
        // Queued, so a quit sent before exec() starts is not lost but delivered once the loop
        // runs. It is sent after an exception too, or exec() would not return.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    bool shown = false;
    QTimer show;
    show.setSingleShot(true);
    QObject::connect(&show, &QTimer::timeout, &loop, [&] {
        ShowKeyDerivationWait();
        shown = true;
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (WaitCancelled()) cancel = true;
    });
    // Work done within 300 ms shows no window. Later, a press on Cancel reaches work at the next
    // 50 ms tick: pressed at 1010 ms, it is passed on at about 1050 ms.
    show.start(300);
    poll.start(50);
    loop.exec();
    // After the join, error can be read without a lock.
    worker.join();
    if (shown) HideWaitScreen();
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const EAbort&) {
            // EAbort after Cancel is an expected way out of work and becomes false; without Cancel
            // it goes on to the caller, as other exceptions do in both cases.
            if (cancel) return false;
            throw;
        }
    }
    // Work that ran to its end despite a late Cancel still counts as cancelled.
    return !cancel;
}

TfrmWaitScreen* WaitScreen() {
    return g_WaitScreen.data();
}

}  // namespace nv
