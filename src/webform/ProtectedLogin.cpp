/*
 * Signs the user on to an entry's page in a browser window kept hidden until the login has been
 * sent. Showing the prompt starts SignOn, which loads the page, checks its site, lets
 * FillLoginForm fill and submit, and then releases the window to live on its own. The work runs in
 * nested event processing: browser callbacks set the load flags and the last error, and WaitStep
 * turns Cancel or a stored error into an exception. A failure closes the hidden browser and leaves
 * its text in the prompt.
 */
#include "webform/ProtectedLogin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/SecureMemory.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "gui/MainWindowServices.h"
#include "gui/QtText.h"
#include "gui/Texts.h"
#include "webform/BrowserView.h"
#include "webform/EnginePage.h"
#include "webform/LoginFill.h"

namespace nv {

namespace {

const TFormTexts kProtectedLoginTexts("TfrmProtectedLogin", {
    {"Caption", "Protected Sign-On"},
    {"lblMainInstruction", "Protected Sign-On"},
    {"lblMessage", "Please wait..."},
    {"lblStatus", "Status"},
    {"bbnCancel", "Cancel"},
    {"IDS_57", "Could not open URL: \"%s\". Error: %s"},
    {"txtOtherSite", "The page ended on another site (%s); the login was not filled in."},
    {"txtCertificate", "The site's certificate is not trusted (%s)."},
    {"txtLoadFailed", "The page could not be loaded."},
    {"txtNoBrowser", "The embedded browser could not be started (%s)."},
});

// WaitStep blocks until an event comes. The ticks of this timer bound that block, so the time
// limits are noticed within about 50 ms even when the page is quiet.
constexpr int kTickMs = 50;

QString SignOnText(const char* id, const QString& arg) {
    return FormatText(kProtectedLoginTexts(id), {arg});
}

// Scheme and host as the entry's address gives them (the host ignoring case).
bool SameSite(const QUrl& a, const QUrl& b) {
    // The host must not be empty, so two addresses without one, such as local files, do not count
    // as the same site. Http and https on one host differ by scheme and do not match either.
    return a.isValid() && b.isValid() && !a.host().isEmpty() &&
           a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0;
}

}  // namespace

// ------------------------------------------------------------------ browser window

TProtectedBrowserWindow::TProtectedBrowserWindow(std::unique_ptr<IBrowserView> view) : FView(std::move(view)) {
    setObjectName(QStringLiteral("ProtectedBrowser"));
    setWindowFlag(Qt::Window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView->Widget());
    resize(1024, 768);
    // A window still open when the program ends goes with it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { delete this; });
}

// The callbacks are emptied first, so that nothing the view reports while it is torn down reaches
// their targets. The view then goes before the base class deletes the remaining child widgets.
TProtectedBrowserWindow::~TProtectedBrowserWindow() {
    FView->OnUrlChanged = {};
    FView->OnLoadStarted = {};
    FView->OnLoadFinished = {};
    FView->OnTitleChanged = {};
    FView->OnLinkHovered = {};
    FView->OnCertificateError = {};
    FView->OnMessage = {};
    FView.reset();
}

// ------------------------------------------------------------------ prompt

TfrmProtectedLogin::TfrmProtectedLogin(QWidget* parent) : TfrmDialogTemplate(parent), FAlive(std::make_shared<bool>(true)) {
    setObjectName(QStringLiteral("frmProtectedLogin"));
    SetPosition(poScreenCenter);
    lblMainInstruction = NewNamed<QLabel>(this, "lblMainInstruction");
    QFont big = lblMainInstruction->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    lblMainInstruction->setFont(big);
    lblMessage = NewNamed<QLabel>(this, "lblMessage");
    lblMessage->setWordWrap(true);
    lblStatus = NewNamed<QLabel>(this, "lblStatus");
    lblStatus->setWordWrap(true);
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addWidget(lblMainInstruction);
    body->addSpacing(8);
    body->addWidget(lblMessage);
    body->addStretch(1);
    body->addWidget(lblStatus);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbnCancel);
    body->addLayout(buttons);
    FormLayout()->addLayout(body, 1);
    connect(bbnCancel, &QPushButton::clicked, this, &TfrmProtectedLogin::bbnCancelClick);
    FitToContents(QSize(530, 290), false);
    RetranslateUi();
}

// Queued calls and browser callbacks may still be waiting at this point; they look at the shared
// flag before they touch the prompt.
TfrmProtectedLogin::~TfrmProtectedLogin() {
    *FAlive = false;
    FAbort = true;
}

void TfrmProtectedLogin::RetranslateUi() {
    ApplyFormTexts(this, kProtectedLoginTexts);
    setWindowTitle(QApplication::applicationDisplayName() + QStringLiteral(" - ") + kProtectedLoginTexts("Caption"));
}

void TfrmProtectedLogin::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    // A prompt that is hidden and shown again must not start a second sign-on.
    if (FStarted || !AutoStart) return;
    FStarted = true;
    lblStatus->clear();
    std::weak_ptr<bool> alive = FAlive;
    // Posted to the event loop, so that the show event is finished before SignOn begins its long
    // nested waits.
    QTimer::singleShot(0, this, [this, alive] {
        if (auto a = alive.lock(); !a || !*a) return;
        if (!FOriginalItem) {
            close();
            return;
        }
        SignOn();
    });
}

// The click is usually handled inside a WaitStep of the running SignOn. Closing the dialog would
// not end that call; the flag does, because WaitStep tests it right after the events and raises
// EAbort.
void TfrmProtectedLogin::bbnCancelClick() {
    FAbort = true;
    done(2);
}

void TfrmProtectedLogin::WaitStep() {
    // Blocks until at least one event arrives, so a timer has to be running. Cancel is tested
    // before the last error, so a cancelled run ends as EAbort even if the page has failed as
    // well.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (FAbort || QCoreApplication::closingDown()) throw EAbort();
    if (!FLastError.empty()) throw Exception(FLastError);
}

// The limit is checked between steps, so a pause can run over by the length of one step. Cancel or
// a stored error leaves it early by exception.
void TfrmProtectedLogin::Pause(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) WaitStep();
}

void TfrmProtectedLogin::ShowError(const std::string& url) {
    lblMessage->setText(FormatText(kProtectedLoginTexts("IDS_57"), {Q(url), Q(FLastError)}));
    repaint();
}

void TfrmProtectedLogin::OpenPage(const std::string& url) {
    std::string error;
    std::unique_ptr<IBrowserView> view = CreateBrowserView(error);
    if (!view) throw Exception(SignOnText("txtNoBrowser", Q(error)).toStdString());
    IBrowserView& v = *view;
    // Locking fails once the flag itself is destroyed, and the flag reads false from the prompt's
    // destructor on; both count as gone.
    std::weak_ptr<bool> alive = FAlive;
    auto live = [alive] {
        auto a = alive.lock();
        return a && *a;
    };
    v.OnLoadStarted = [this, live] {
        if (live()) FLoaded = false;
    };
    v.OnLoadFinished = [this, live](bool ok) {
        if (!live()) return;
        FLoaded = true;
        FLoadOk = ok;
    };
    // One handler serves the page title and the hovered link, so the later of the two stands in
    // the status line.
    auto status = [this, live](const QString& text) {
        if (live()) lblStatus->setText(text);
    };
    v.OnTitleChanged = status;
    v.OnLinkHovered = status;
    v.OnCertificateError = [this, live](const QUrl& page, const QString& description) {
        if (!live()) return;
        // Nothing is raised inside the browser's callback. The text is stored, and the next
        // WaitStep raises it from the sign-on's own call stack.
        FLastError = SignOnText("txtCertificate", description).toStdString();
        lblMessage->setText(FormatText(kProtectedLoginTexts("IDS_57"), {page.toString(), Q(FLastError)}));
    };
    // Never on screen until the login has gone.
    FIE = std::make_unique<TProtectedBrowserWindow>(std::move(view));
    repaint();

    // Cleared before Load, so that the wait below ends on the signal of this load.
    FLoaded = false;
    FLoadOk = false;
    // A bare host name gets a scheme here. SignOn parses the entry's address in the same way, so
    // that the comparison of the sites starts from the same form.
    FIE->View().Load(QUrl::fromUserInput(Q(url)));
    QElapsedTimer clock;
    clock.start();
    while (!FLoaded && clock.elapsed() <= Times.Load) WaitStep();
    // There are two ways to fail: no finish signal within Times.Load, 45 seconds by default, or a
    // finish that reports failure.
    if (!FLoaded) throw Exception("Timeout");
    if (!FLoadOk) throw Exception(kProtectedLoginTexts("txtLoadFailed").toStdString());
}

void TfrmProtectedLogin::SignOn() {
    const std::string url = ExpandItemURL(*FOriginalItem);
    QTimer tick;  // so that each wait step ends soon
    tick.start(kTickMs);
    try {
        OpenPage(url);
        // Fill and submit; a failure here closes the browser quietly.
        try {
            const QUrl entry = QUrl::fromUserInput(Q(url));
            // The view's address is the one reached after redirects, so this is where the values
            // would really go.
            const QUrl page = FIE->View().Url();
            if (!SameSite(page, entry))
                throw Exception(SignOnText("txtOtherSite", page.toDisplayString()).toStdString());
            // Lives in the inner block, so it is gone before the window is released below.
            TEnginePage engine(FIE->View());
            // Starts a script and waits for its answer (a late one finds nobody waiting).
            auto run = [&](auto&& start) {
                // The flag is shared with the callback, so an answer after the 10 second limit
                // still has something to set when run has returned.
                auto done = std::make_shared<bool>(false);
                start([done] { *done = true; });
                QElapsedTimer clock;
                clock.start();
                while (!*done && clock.elapsed() < 10000) WaitStep();
            };
            bool read = false;
            run([&](auto finish) {
                engine.Read([&read, finish](bool ok) {
                    read = ok;
                    finish();
                });
            });
            bool filled = false;
            if (read && engine.Document()) {
                filled = FillLoginForm(*engine.Document(), *FOriginalItem, [&](int ms) {
                    // The changes go into the page before the pause, which then gives its scripts
                    // time to react. FillLoginForm asks for 1000 ms and Times.Step caps that: a
                    // step of 20 gives a pause of 20.
                    run([&](auto finish) { engine.Flush(finish); });
                    Pause(std::min(ms, Times.Step));
                });
                // The masks are in the page before it shows.
                run([&](auto finish) { engine.Flush(finish); });
            }
            // A user name may have been written although no password input was matched; the reload
            // brings the page back without it.
            if (!filled) FIE->View().Reload();
            // FLoaded stays true from the first load until the submit starts a new one, so a fixed
            // pause comes first. After 5 seconds by default, a load in progress gets up to 10
            // more; running out of time here is no error.
            Pause(Times.Settle);
            QElapsedTimer clock;
            clock.start();
            while (!FLoaded && clock.elapsed() < Times.SettleMore) WaitStep();
        } catch (const EAbort&) {
            FIE.reset();
            throw;
        } catch (const std::exception& e) {
            // Another site or a page that went wrong: the browser goes, the prompt says why.
            FLastError = e.what();
            FIE.reset();
            throw;
        }
        // The page after the login: now it may show.
        TProtectedBrowserWindow* window = FIE.release();
        // FIE no longer owns the window, so the reset in the handler below does not reach it;
        // WA_DeleteOnClose takes over its lifetime.
        IBrowserView& view = window->View();
        // These callbacks lead back to the prompt, which is about to close. From here on the title
        // goes to the window itself.
        view.OnLoadStarted = {};
        view.OnLoadFinished = {};
        view.OnLinkHovered = {};
        view.OnCertificateError = {};
        QPointer<TProtectedBrowserWindow> guard(window);
        view.OnTitleChanged = [guard](const QString& title) {
            if (guard) guard->setWindowTitle(title);
        };
        window->setWindowTitle(view.Title());
        window->setAttribute(Qt::WA_DeleteOnClose);
        FShown = window;
        emit BrowserShowing(window);
        window->show();
        window->raise();
        window->activateWindow();
        close();
    } catch (...) {
        // A text already stored, such as that of a certificate error, is kept. Otherwise the
        // exception is raised once more to find its type and read its text.
        if (FLastError.empty()) {
            try {
                throw;
            } catch (const std::exception& e) {
                FLastError = e.what();
            } catch (...) {
                FLastError = "Unexpected error.";
            }
        }
        // Needed for failures in OpenPage, which the inner handlers do not see.
        FIE.reset();
        if (!FAbort) LogCurrentException(lcGui, "protected sign-on", LogLevel::Info);
        ShowError(url);
    }
}

// The item must outlive the call, because the prompt keeps a bare pointer to it. A browser window
// that was shown stays open after the prompt is destroyed, since it was released and has no
// parent.
void ShowProtectedLogin(TInfo2Item& item) {
    TModalDialogScope modal;
    TfrmProtectedLogin frm(DialogParent());
    frm.SetItem(&item);
    frm.exec();
}

}  // namespace nv
