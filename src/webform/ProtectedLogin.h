// Protected sign-on: the entry's login page opens in a browser window that
// stays hidden while the login form is filled from the entry and submitted
// and its inputs are masked; only then is the window shown. A small prompt
// reports the progress and the errors. The page gets the entry's values only
// when it ended on the scheme and host of the entry's address, and a site
// whose certificate the browser does not trust gets nothing.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

#include "gui/DialogTemplate.h"

class QLabel;
class QPushButton;

namespace nv {

class IBrowserView;
class TInfo2Item;

// The browser window of a sign-on; it lives on after the prompt has closed,
// until the user closes it.
class TProtectedBrowserWindow : public QWidget {
    Q_OBJECT
public:
    explicit TProtectedBrowserWindow(std::unique_ptr<IBrowserView> view);
    ~TProtectedBrowserWindow() override;
    IBrowserView& View() const { return *FView; }

private:
    std::unique_ptr<IBrowserView> FView;
};

class TfrmProtectedLogin : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmProtectedLogin(QWidget* parent = nullptr);
    ~TfrmProtectedLogin() override;

    void SetItem(TInfo2Item* item) { FOriginalItem = item; }
    // The waits of a sign-on in milliseconds (tests shorten them).
    struct TTimes {
        int Load = 45000;
        int Step = 1000;
        int Settle = 5000;
        int SettleMore = 10000;
    } Times;
    // False: the prompt only shows, nothing starts (the screens program).
    bool AutoStart = true;
    // The browser window once it has been shown.
    TProtectedBrowserWindow* Browser() const { return FShown; }

    QLabel* lblMainInstruction;
    QLabel* lblMessage;
    QLabel* lblStatus;
    QPushButton* bbnCancel;

signals:
    // The browser window is about to be shown (its inputs are masked by then).
    void BrowserShowing(TProtectedBrowserWindow* window);

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void SignOn();
    // Opens the address; raises with the error's text.
    void OpenPage(const std::string& url);
    // One wait step: events for up to 100 ms; raises EAbort on Cancel or at
    // the program's end and the last error's text when there is one.
    void WaitStep();
    // Lets the page work for ms (events processed; Cancel ends it).
    void Pause(int ms);
    void ShowError(const std::string& url);
    void bbnCancelClick();

    TInfo2Item* FOriginalItem = nullptr;
    bool FAbort = false;
    bool FStarted = false;
    std::string FLastError;
    std::unique_ptr<TProtectedBrowserWindow> FIE;
    QPointer<TProtectedBrowserWindow> FShown;
    bool FLoaded = false;
    bool FLoadOk = false;
    std::shared_ptr<bool> FAlive;
};

// Shows the prompt modally and returns when it has closed.
void ShowProtectedLogin(TInfo2Item& item);

}  // namespace nv
