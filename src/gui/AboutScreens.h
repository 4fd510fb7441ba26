// The windows that show the product: the about box, the start screen, the
// rating prompt and the introduction video.
#pragma once

#include <QPointer>
#include <QTimer>

#include <functional>

#include "gui/DialogTemplate.h"

class QAction;
class QCommandLinkButton;
class QLabel;
class QMediaPlayer;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QSvgWidget;
class QToolButton;
class QVideoWidget;

namespace nv {

// The product's web addresses.
extern const char* const kSupportURL;
extern const char* const kHomeURL;
extern const char* const kVideoURL;

class TfrmAbout : public TForm {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    // "16.0.2 (64-bit)" for version 16.0.2 of a 64-bit build.
    static QString VersionText(const QString& version, bool is64Bit);
    void LabelSupportClick(QLabel* label);
    void Label2Click();

    QSvgWidget* imgNorvane;
    QLabel* Label1;
    QLabel* VersionLabel;
    QLabel* Label2;
    QLabel* LabelSupport;
    QLabel* LabelProductHome;
    QLabel* lblWarning;
    QPushButton* btnOK;

protected:
    void RetranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// What the start screen shows and starts, from the main window.
struct TStartScreenHost {
    std::function<bool()> Locked;
    std::function<QString()> LockedText;  // the main window's " - Locked", in the current language
    QAction* acOpenList = nullptr;
    QAction* acUnlock = nullptr;
    QAction* acExit = nullptr;
};

class TfrmStartScreen : public QWidget {
    Q_OBJECT
public:
    explicit TfrmStartScreen(TStartScreenHost host, QWidget* parent = nullptr);
    void FormShow();
    QAction* Button1Action() const { return FButton1Action; }

    QSvgWidget* imgLogo;
    QLabel* Label1;
    QCommandLinkButton* Button1;
    QCommandLinkButton* Button2;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Retranslate();
    TStartScreenHost FHost;
    QAction* FButton1Action = nullptr;
};

class TfrmRatingPrompt : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmRatingPrompt(QWidget* parent = nullptr);
    int Score() const;
    int Card() const;  // 1 to 3
    bool Result() const { return FResult; }
    void btnNextClick();
    void btnBackClick();
    void UpdateButtons();
    // A review or store page; store pages start a browser program.
    void OpenPage(QCommandLinkButton* button, const QString& browser);

    QLabel* lblPrevent;
    QRadioButton* Scores[10];
    QCommandLinkButton* btnCapterra;
    QCommandLinkButton* btnFirefox;
    QCommandLinkButton* btnChrome;
    QCommandLinkButton* btnEdge;
    QCommandLinkButton* btnTrustpilot;
    QCommandLinkButton* btnSupport;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;

private:
    QStackedWidget* FCards;
    bool FResult = false;
};

class TfrmVideo : public TForm {
    Q_OBJECT
public:
    // url: the video shown from the start; empty shows none.
    explicit TfrmVideo(const QString& url, QWidget* parent = nullptr);
    ~TfrmVideo() override;
    // Whether a media player can play here.
    bool PlayerOnline() const;
    void UpdateActions();
    QString URL() const { return FURL; }

    QAction* acFastReverse;
    QAction* acPlay;
    QAction* acPause;
    QAction* acFastForward;
    QProgressBar* ProgressBar1;
    QMediaPlayer* Player;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QString FURL;
    QVideoWidget* FVideo;
    QTimer FIdle;
};

void ShowAboutBox();
// True when the user opened at least one of the offered pages.
bool ShowRatingPrompt();
// The video in its window, or in the desktop's handler without a player; true when either worked.
bool ShowIntroVideo();
// Where set, decides whether a media player can play here instead of the
// media backend (tests); empty puts the backend's answer back.
void SetVideoPlayerProbe(std::function<bool()> probe);

}  // namespace nv
