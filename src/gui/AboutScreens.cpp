/*
 * Builds the product's windows: about box, start screen, rating prompt and introduction video. The
 * constructors create named widgets, and the text tables below supply captions by those names, so
 * a language change only needs the texts applied again. Web addresses mostly travel in tooltips: a
 * label or button is given its address as tooltip, and the click handler opens whatever the
 * tooltip holds. The about box and the rating prompt run modally from stack objects, while the
 * video window is non-modal, lives on the heap and deletes itself when closed. The start screen is
 * a plain widget driven by the callbacks and actions of its host.
 */
#include "gui/AboutScreens.h"

#include <QAction>
#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "app/Utilities.h"
#include "base/Log.h"
#include "gui/MainWindowServices.h"
#include "gui/ShellExecute.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

// These three are const at namespace scope, so it is the extern declarations in the header that
// give them external linkage.
const char* const kSupportURL = "https://www.orlimet.com/norvane/support";
const char* const kHomeURL = "https://www.orlimet.com/norvane";
const char* const kVideoURL = "https://www.orlimet.com/video/nv14.intro.en.mp4";

namespace {

constexpr const char* kProductTitle = "Norvane 16";

// Keys are widget names, sometimes with a property after a dot, or IDS_ names that the code looks
// up itself. Renaming a widget means renaming its key here. The %s places are filled through
// FormatText.
const TFormTexts kAboutTexts("TfrmAbout", {
    {"IDS_ABOUT", "About %s"},
    {"VersionLabel", "Program version: %s"},
    {"IDS_0", "(32-bit)"},
    {"IDS_1", "(64-bit)"},
    {"Label1", "Norvane"},
    {"Label2", "Orlimet"},
    {"Label2.Hint", "https://www.orlimet.com"},
    {"LabelSupport", "Technical Support"},
    {"LabelProductHome", "Visit Norvane website"},
    {"lblWarning",
     "Warning: this program is protected by copyright law. Copying or distributing it, or any part of it, without "
     "permission is prohibited."},
    {"btnOK", "OK"},
});

// Only the notes are here: the button captions come from the host's actions and the title from
// FormShow.
const TFormTexts kStartTexts("TfrmStartScreen", {
    {"Button1.Note", "Opens an existing or creates a new database"},
    {"Button2.Note", "Exits the program"},
});

// Label4 and Label6, the headings of cards 2 and 3, have no entry because RetranslateUi gives them
// the text of Label1. The Next button has none either; UpdateButtons picks IDS_7 or IDS_5 for it.
const TFormTexts kRatingTexts("TfrmRatingPrompt", {
    {"Label1", "Please help us to make Norvane better."},
    {"lblPrevent", "How likely are you to recommend Norvane to your friends and acquaintances?"},
    {"Label8", "Not likely"},
    {"Label9", "Very likely"},
    {"Label5", "Would you like to give us a review on these web sites?"},
    {"Label7", "Would you be willing to tell us about possible improvements for Norvane?"},
    {"btnCapterra", "Review at Capterra"},
    {"btnFirefox", "Firefox Add-Ons - Norvane Add-On"},
    {"btnChrome", "Chrome Web Store - Norvane Extension"},
    {"btnEdge", "Microsoft Edge Add-Ons - Norvane Extension"},
    {"btnTrustpilot", "Trustpilot Reviews"},
    {"btnSupport", "Orlimet Support Center: Norvane"},
    {"btnBack", "< &Back"},
    {"btnCancel", "Cancel"},
    {"IDS_7", "&Next >"},
    {"IDS_5", "&Finish"},
});

const TFormTexts kVideoTexts("TfrmVideo", {
    {"Caption", "Welcome to Norvane!"},
    {"acFastReverse", "Fast reverse"},
    {"acFastReverse.Hint", "Fast reverse"},
    {"acPlay", "Play"},
    {"acPlay.Hint", "Play"},
    {"acPause", "Pause"},
    {"acPause.Hint", "Pause"},
    {"acFastForward", "Fast forward"},
    {"acFastForward.Hint", "Fast forward"},
});

// The pages behind the rating prompt's buttons.
constexpr const char* kCapterraURL = "https://www.capterra.com/p/norvane/reviews/";
constexpr const char* kTrustpilotURL = "https://www.trustpilot.com/review/norvane.orlimet.com";
constexpr const char* kFirefoxURL = "https://addons.mozilla.org/firefox/addon/norvane/";
constexpr const char* kChromeURL = "https://chromewebstore.google.com/detail/norvane";
constexpr const char* kEdgeURL = "https://microsoftedge.microsoft.com/addons/detail/norvane";
constexpr const char* kCommunityURL = "https://www.orlimet.com/norvane/community";

// Step of the two seek buttons in milliseconds, the unit of QMediaPlayer positions: ten seconds.
constexpr int kSeekMs = 10000;

// Makes a label look like a link. A QLabel with plain text has no click signal, so the owner must
// also install an event filter. The tooltip is more than a hint, as LabelSupportClick opens it as
// the address.
QLabel* LinkLabel(QWidget* parent, const char* name, const char* url) {
    auto* l = NewNamed<QLabel>(parent, name);
    l->setCursor(Qt::PointingHandCursor);
    l->setToolTip(QLatin1String(url));
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: palette(link);"));
    return l;
}

// Drops the error text and returns just success or failure; a caller that wants to show the reason
// has to use ShellExecute itself.
bool OpenAddress(const QString& url) {
    QString error;
    return ShellExecute().OpenWithDesktop(url, error);
}

// The video window opened last, or null. The window owns itself, so its destructor has to clear
// this pointer.
TfrmVideo* g_Video = nullptr;

}  // namespace

// ---------------------------------------------------------------- about box

TfrmAbout::TfrmAbout(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 24, 24, 16);
    imgNorvane = NewNamed<QSvgWidget>(this, "imgNorvane");
    imgNorvane->load(QStringLiteral(":/rc/MAINICON"));
    imgNorvane->setFixedSize(128, 128);
    v->addWidget(imgNorvane, 0, Qt::AlignHCenter);
    Label1 = NewNamed<QLabel>(this, "Label1");
    QFont big = Label1->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    Label1->setFont(big);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    VersionLabel = NewNamed<QLabel>(this, "VersionLabel");
    v->addWidget(VersionLabel, 0, Qt::AlignHCenter);
    // Label2 has its own click handler, which takes the address from the text table and not from
    // this argument.
    Label2 = LinkLabel(this, "Label2", "");
    v->addWidget(Label2, 0, Qt::AlignHCenter);
    v->addSpacing(12);
    LabelSupport = LinkLabel(this, "LabelSupport", kSupportURL);
    LabelProductHome = LinkLabel(this, "LabelProductHome", kHomeURL);
    v->addWidget(LabelSupport, 0, Qt::AlignHCenter);
    v->addWidget(LabelProductHome, 0, Qt::AlignHCenter);
    v->addStretch(1);
    lblWarning = NewNamed<QLabel>(this, "lblWarning");
    lblWarning->setWordWrap(true);
    v->addWidget(lblWarning);
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    v->addWidget(btnOK, 0, Qt::AlignRight);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Mouse events of the three links now pass through eventFilter first; a link left out of this
    // list would not react to clicks.
    for (QLabel* l : {Label2, LabelSupport, LabelProductHome}) l->installEventFilter(this);
    // Needs the labels created above, since it writes to several of them. Called from a
    // constructor, the virtual call runs this class's version even for a derived object.
    RetranslateUi();
    FitToContents(QSize(595, 660), true);
}

// With the English texts, "16.0.2" and true give "Program version: 16.0.2 (64-bit)".
QString TfrmAbout::VersionText(const QString& version, bool is64Bit) {
    return FormatText(kAboutTexts("VersionLabel"), {version}) + u' ' + kAboutTexts(is64Bit ? "IDS_1" : "IDS_0");
}

void TfrmAbout::RetranslateUi() {
    // Must come first: the table's VersionLabel entry is a template with %s, and the finished
    // version text below has to replace it.
    ApplyFormTexts(this, kAboutTexts);
    // A version that can't be read is logged and the rest of the box still gets its texts.
    try {
        // The pointer size tells the build: 8 bytes means 64-bit.
        VersionLabel->setText(VersionText(QString::fromStdString(GetProgramVersionText()), sizeof(void*) == 8));
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "version text not shown");
    }
    setWindowTitle(FormatText(kAboutTexts("IDS_ABOUT"), {QString::fromLatin1(kProductTitle)}));
    // Set again after the form texts, because these tooltips are the addresses that
    // LabelSupportClick opens.
    LabelSupport->setToolTip(QLatin1String(kSupportURL));
    LabelProductHome->setToolTip(QLatin1String(kHomeURL));
}

// Serves both the support and the home page link, told apart by their tooltips alone. Purple marks
// the link as visited and stays until the box is closed, as a language change does not reset it.
void TfrmAbout::LabelSupportClick(QLabel* label) {
    label->setStyleSheet(QStringLiteral("color: purple;"));
    OpenAddress(label->toolTip());
}

// Reads the address from the text table, so the click does not depend on the label's current
// tooltip.
void TfrmAbout::Label2Click() {
    Label2->setStyleSheet(QStringLiteral("color: purple;"));
    OpenAddress(kAboutTexts("Label2.Hint"));
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label2) {
            Label2Click();
            // True ends the handling here, so the label itself does not see the release.
            return true;
        }
        if (watched == LabelSupport || watched == LabelProductHome) {
            // The cast holds because watched was just compared with the two QLabel members.
            LabelSupportClick(static_cast<QLabel*>(watched));
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void ShowAboutBox() {
    // Declared before the form, so it is destroyed after it: the scope covers the form's whole
    // life.
    TModalDialogScope scope;
    TfrmAbout form(DialogParent());
    form.exec();
}

// ---------------------------------------------------------------- start screen

TfrmStartScreen::TfrmStartScreen(TStartScreenHost host, QWidget* parent) : QWidget(parent), FHost(std::move(host)) {
    setObjectName(QStringLiteral("frmStartScreen"));
    auto* v = new QVBoxLayout(this);
    auto* center = NewNamed<QWidget>(this, "pnlCenter");
    auto* c = new QVBoxLayout(center);
    auto* head = new QHBoxLayout;
    imgLogo = NewNamed<QSvgWidget>(center, "imgLogo");
    imgLogo->load(QStringLiteral(":/rc/MAINICON"));
    imgLogo->setFixedSize(64, 64);
    Label1 = NewNamed<QLabel>(center, "Label1");
    QFont big = Label1->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    Label1->setFont(big);
    Label1->setText(QStringLiteral("Norvane"));
    Label1->setWordWrap(true);  // " - Locked" in a long translation
    head->addWidget(imgLogo);
    head->addWidget(Label1, 1);
    c->addLayout(head);
    Button1 = NewNamed<QCommandLinkButton>(center, "Button1");
    Button2 = NewNamed<QCommandLinkButton>(center, "Button2");
    c->addWidget(Button1);
    c->addWidget(Button2);
    v->addWidget(center);
    // The action is looked up at click time. One connection therefore serves both states, and
    // FormShow switches between unlocking and opening by changing FButton1Action.
    connect(Button1, &QCommandLinkButton::clicked, this, [this] {
        if (FButton1Action) FButton1Action->trigger();
    });
    connect(Button2, &QCommandLinkButton::clicked, this, [this] {
        // The host's actions default to null, so a host that sets none gets a button that does
        // nothing.
        if (FHost.acExit) FHost.acExit->trigger();
    });
    setMinimumSize(400, 260);
    Retranslate();
}

// The exit note is the one text that does not depend on the lock state; FormShow redoes the others
// in the new language.
void TfrmStartScreen::Retranslate() {
    Button2->setDescription(kStartTexts("Button2.Note"));
    FormShow();
}

void TfrmStartScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

// Brings title, colour and buttons in line with the host's lock state. It runs on each show and
// language change; nothing here watches the lock, so a change while the screen is visible needs
// another call from outside.
void TfrmStartScreen::FormShow() {
    try {
        // Without a Locked callback the screen counts as unlocked.
        const bool locked = FHost.Locked && FHost.Locked();
        QPalette p = Label1->palette();
        if (locked) {
            Label1->setText(QString::fromLatin1(kProductTitle) + (FHost.LockedText ? FHost.LockedText() : QString()));
            // Locked greys the title with the disabled text colour of the screen's own palette.
            p.setColor(QPalette::WindowText, palette().color(QPalette::Disabled, QPalette::WindowText));
            FButton1Action = FHost.acUnlock;
        } else {
            Label1->setText(QString::fromLatin1(kProductTitle));
            p.setColor(QPalette::WindowText, AccentColor());
            FButton1Action = FHost.acOpenList;
        }
        Label1->setPalette(p);
        // A command's caption without its mnemonic and the dots that promise a dialog.
        const auto caption = [](const QAction* a) {
            // For example "&Open..." becomes "Open". A null action gives an empty caption.
            // Trimming comes before the test for dots, which would miss them if spaces followed.
            QString text = a ? a->text().remove(u'&').trimmed() : QString();
            if (text.endsWith(QLatin1String("..."))) text.chop(3);
            return text;
        };
        Button1->setText(caption(FButton1Action));
        // The note tells what opening does; unlocking needs none.
        Button1->setDescription(locked ? QString() : kStartTexts("Button1.Note"));
        Button2->setText(caption(FHost.acExit));
    } catch (const std::exception&) {
        // FormShow runs inside Qt event handlers, and exceptions must not travel through Qt's
        // event loop. One thrown by a host callback ends here.
        LogCurrentException(lcGui, "start screen captions not set");
    }
}

void TfrmStartScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmStartScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A quarter of the size on each side leaves the middle half for the content: at 800 by 600 the
    // margins are 200 and 150, and the panel gets 400 by 300.
    layout()->setContentsMargins(width() / 4, height() / 4, width() / 4, height() / 4);
}

// ---------------------------------------------------------------- rating prompt

TfrmRatingPrompt::TfrmRatingPrompt(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmRatingPrompt"));
    FCards = NewNamed<QStackedWidget>(this, "pcCards");
    // Appends a page to the stack and returns its layout for the caller to fill. The order of the
    // calls fixes the page indexes 0, 1 and 2 that btnNextClick and Card rely on. The title
    // argument is the heading's object name, not its text.
    auto makeCard = [this](const char* name, const char* title) {
        auto* card = NewNamed<QWidget>(FCards, name);
        auto* v = new QVBoxLayout(card);
        v->setContentsMargins(20, 12, 20, 12);
        auto* heading = NewNamed<QLabel>(card, title);
        QFont f = heading->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        heading->setFont(f);
        heading->setWordWrap(true);
        v->addWidget(heading);
        FCards->addWidget(card);
        return v;
    };
    // Card 1: the question and the scale.
    QVBoxLayout* c1 = makeCard("tsScore", "Label1");
    lblPrevent = NewNamed<QLabel>(this, "lblPrevent");
    lblPrevent->setWordWrap(true);
    c1->addWidget(lblPrevent);
    auto* scale = NewNamed<QWidget>(this, "pnlScale");
    auto* grid = new QGridLayout(scale);
    for (int i = 0; i < 10; ++i) {
        // Radio buttons with the same parent are mutually exclusive by default, so all ten must
        // stay children of the scale panel for Score to find at most one checked.
        Scores[i] = new QRadioButton(scale);
        Scores[i]->setObjectName(QStringLiteral("rbScore%1").arg(i + 1));
        // The property carries the score, 1 to 10, while the array index runs from 0 to 9.
        Scores[i]->setProperty("Tag", i + 1);
        auto* number = new QLabel(QString::number(i + 1), scale);
        number->setAlignment(Qt::AlignCenter);
        grid->addWidget(Scores[i], 0, i, Qt::AlignHCenter);
        grid->addWidget(number, 1, i, Qt::AlignHCenter);
        connect(Scores[i], &QRadioButton::clicked, this, &TfrmRatingPrompt::UpdateButtons);
    }
    c1->addWidget(scale);
    auto* ends = new QHBoxLayout;
    ends->addWidget(NewNamed<QLabel>(this, "Label8"));
    ends->addStretch(1);
    ends->addWidget(NewNamed<QLabel>(this, "Label9"));
    c1->addLayout(ends);
    c1->addStretch(1);
    // Card 2: reviews and stores.
    QVBoxLayout* c2 = makeCard("tsReview", "Label4");
    c2->addWidget(NewNamed<QLabel>(this, "Label5"));
    btnCapterra = NewNamed<QCommandLinkButton>(this, "btnCapterra");
    btnFirefox = NewNamed<QCommandLinkButton>(this, "btnFirefox");
    btnChrome = NewNamed<QCommandLinkButton>(this, "btnChrome");
    btnEdge = NewNamed<QCommandLinkButton>(this, "btnEdge");
    btnTrustpilot = NewNamed<QCommandLinkButton>(this, "btnTrustpilot");
    for (auto* b : {btnCapterra, btnFirefox, btnChrome, btnEdge, btnTrustpilot}) c2->addWidget(b);
    c2->addStretch(1);
    // Card 3: the support community.
    QVBoxLayout* c3 = makeCard("tsSupport", "Label6");
    auto* l7 = NewNamed<QLabel>(this, "Label7");
    l7->setWordWrap(true);
    c3->addWidget(l7);
    btnSupport = NewNamed<QCommandLinkButton>(this, "btnSupport");
    c3->addWidget(btnSupport);
    c3->addStretch(1);
    const std::pair<QCommandLinkButton*, const char*> urls[] = {
        {btnCapterra, kCapterraURL}, {btnFirefox, kFirefoxURL},       {btnChrome, kChromeURL},
        {btnEdge, kEdgeURL},         {btnTrustpilot, kTrustpilotURL}, {btnSupport, kCommunityURL}};
    // OpenPage reads the address back from the tooltip, so a button without one would have nothing
    // to open.
    for (const auto& [b, url] : urls) b->setToolTip(QLatin1String(url));
    // An empty browser name leaves the choice of program to the desktop; the store buttons below
    // name the browser their add-on belongs to.
    connect(btnCapterra, &QCommandLinkButton::clicked, this, [this] { OpenPage(btnCapterra, {}); });
    connect(btnTrustpilot, &QCommandLinkButton::clicked, this, [this] { OpenPage(btnTrustpilot, {}); });
    connect(btnSupport, &QCommandLinkButton::clicked, this, [this] { OpenPage(btnSupport, {}); });
    connect(btnChrome, &QCommandLinkButton::clicked, this,
            [this] { OpenPage(btnChrome, QStringLiteral("google-chrome")); });
    connect(btnEdge, &QCommandLinkButton::clicked, this,
            [this] { OpenPage(btnEdge, QStringLiteral("microsoft-edge")); });
    connect(btnFirefox, &QCommandLinkButton::clicked, this, [this] { OpenPage(btnFirefox, QStringLiteral("firefox")); });
    FormLayout()->addWidget(FCards, 1);

    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(12, 4, 12, 12);
    btnBack = NewNamed<QPushButton>(buttons, "btnBack");
    btnNext = NewNamed<QPushButton>(buttons, "btnNext");
    btnCancel = NewNamed<QPushButton>(buttons, "btnCancel");
    row->addStretch(1);
    row->addWidget(btnBack);
    row->addWidget(btnNext);
    row->addWidget(btnCancel);
    FormLayout()->addWidget(buttons);
    connect(btnNext, &QPushButton::clicked, this, &TfrmRatingPrompt::btnNextClick);
    connect(btnBack, &QPushButton::clicked, this, &TfrmRatingPrompt::btnBackClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FCards->setCurrentIndex(0);
    // Ends in UpdateButtons, which reads the cards and scores and writes to Back and Next, so all
    // of these must exist by now.
    RetranslateUi();
    FitToContents(QSize(633, 513), false);
}

void TfrmRatingPrompt::RetranslateUi() {
    ApplyFormTexts(this, kRatingTexts);
    for (const char* name : {"Label4", "Label6"})
        if (auto* l = findChild<QLabel*>(QLatin1String(name))) l->setText(kRatingTexts("Label1"));
    setWindowTitle(ApplicationTitle());
    UpdateButtons();
}

// Returns 0 while nothing is chosen, which is what keeps Next disabled.
int TfrmRatingPrompt::Score() const {
    for (QRadioButton* r : Scores)
        if (r->isChecked()) return r->property("Tag").toInt();
    return 0;
}

// Turns the zero-based page index into 1 for the question, 2 for the reviews and 3 for the support
// page.
int TfrmRatingPrompt::Card() const {
    return FCards->currentIndex() + 1;
}

// To be called after each change of card or score, as the button states are not bound to either.
// The Next button reads as Next on card 1 and as Finish on the other two.
void TfrmRatingPrompt::UpdateButtons() {
    btnBack->setEnabled(Card() > 1);
    btnNext->setEnabled(Score() > 0);
    btnNext->setText(kRatingTexts(Card() == 1 ? "IDS_7" : "IDS_5"));
}

void TfrmRatingPrompt::btnNextClick() {
    if (Card() == 1) {
        // Cards 2 and 3 are alternatives, not steps: a score of 9 or 10 goes to index 1, the
        // reviews, and 1 to 8 to index 2, the support page. From either one the next click closes
        // the prompt.
        FCards->setCurrentIndex(Score() >= 9 ? 1 : 2);
        UpdateButtons();
        return;
    }
    accept();
}

void TfrmRatingPrompt::btnBackClick() {
    // Both later cards were reached from the first, so Back has one target. The chosen score stays
    // checked and Next remains enabled.
    FCards->setCurrentIndex(0);
    UpdateButtons();
}

void TfrmRatingPrompt::OpenPage(QCommandLinkButton* button, const QString& browser) {
    // Set before the page is opened, so Result records the click and not whether the page
    // appeared.
    FResult = true;
    QString error;
    if (browser.isEmpty()) {
        ShellExecute().OpenWithDesktop(button->toolTip(), error);
        return;
    }
    if (!ShellExecute().StartProgram(browser, {button->toolTip()}, error))
        QMessageBox::warning(this, ApplicationTitle(), error);
}

bool ShowRatingPrompt() {
    TModalDialogScope scope;
    TfrmRatingPrompt form(DialogParent());
    form.exec();
    // Taken from the clicks and not from the dialog code, so cancelling after opening a page still
    // gives true.
    return form.Result();
}

// ---------------------------------------------------------------- video

TfrmVideo::TfrmVideo(const QString& url, QWidget* parent) : TForm(parent), FURL(url) {
    // As in the file preview: the FFmpeg backend (GStreamer's crashes without
    // its base plugins), chosen before the first media object; sound only
    // where there is an audio device.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    setObjectName(QStringLiteral("frmVideo"));
    // Closing the window destroys it, so it must be created with new and no pointer to it may be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    SetPosition(poScreenCenter);
    auto* v = new QVBoxLayout(this);
    FVideo = new QVideoWidget(this);
    FVideo->setObjectName(QStringLiteral("VideoWidget"));
    v->addWidget(FVideo, 1);
    Player = new QMediaPlayer(this);
    // The audio output is a child of the window and goes with it; without a device the player
    // simply has none.
    if (!QMediaDevices::audioOutputs().isEmpty()) Player->setAudioOutput(new QAudioOutput(this));
    Player->setVideoOutput(FVideo);
    auto* bar = new QToolBar(this);
    // The actions start without text. The object names set below match the keys of kVideoTexts,
    // through which RetranslateUi fills them in.
    acFastReverse = bar->addAction(QString());
    acPlay = bar->addAction(QString());
    acPause = bar->addAction(QString());
    acFastForward = bar->addAction(QString());
    acFastReverse->setObjectName(QStringLiteral("acFastReverse"));
    acPlay->setObjectName(QStringLiteral("acPlay"));
    acPause->setObjectName(QStringLiteral("acPause"));
    acFastForward->setObjectName(QStringLiteral("acFastForward"));
    acFastReverse->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    acPlay->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    acPause->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
    acFastForward->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    ProgressBar1 = NewNamed<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    auto* controls = new QHBoxLayout;
    controls->addWidget(bar);
    controls->addWidget(ProgressBar1, 1);
    v->addLayout(controls);
    connect(acPlay, &QAction::triggered, Player, &QMediaPlayer::play);
    connect(acPause, &QAction::triggered, Player, &QMediaPlayer::pause);
    connect(acFastForward, &QAction::triggered, this, [this] { Player->setPosition(Player->position() + kSeekMs); });
    // Clamped at the start: from 4,000 ms back by 10,000 would be -6,000, so the position becomes
    // 0.
    connect(acFastReverse, &QAction::triggered, this,
            [this] { Player->setPosition(std::max<qint64>(0, Player->position() - kSeekMs)); });
    // Button states and progress are polled five times a second instead of following the player's
    // signals.
    FIdle.setInterval(200);
    connect(&FIdle, &QTimer::timeout, this, &TfrmVideo::UpdateActions);
    FIdle.start();
    RetranslateUi();
    FitToContents(QSize(738, 499), false);
    UpdateActions();
}

TfrmVideo::~TfrmVideo() {
    // The comparison matters when a second video window was opened meanwhile: closing the older
    // one must not clear the pointer to the newer.
    if (g_Video == this) g_Video = nullptr;
}

void TfrmVideo::RetranslateUi() {
    ApplyFormTexts(this, kVideoTexts);
}

namespace {
// Empty unless SetVideoPlayerProbe was called; PlayerOnline then asks the media backend.
std::function<bool()> g_PlayerProbe;
}  // namespace

void SetVideoPlayerProbe(std::function<bool()> probe) {
    g_PlayerProbe = std::move(probe);
}

bool TfrmVideo::PlayerOnline() const {
    if (g_PlayerProbe) return g_PlayerProbe();
    // ShowIntroVideo asks before a source is set, so the answer there concerns the backend and not
    // whether the video can be loaded.
    return Player->isAvailable() && Player->error() == QMediaPlayer::NoError;
}

void TfrmVideo::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Loading waits for the first show, so a window that is only created and asked for
    // PlayerOnline fetches nothing. With the source already set, showing the window again does not
    // restart the video.
    if (!FURL.isEmpty() && Player->source().isEmpty()) {
        Player->setSource(QUrl(FURL));
        Player->play();
    }
}

void TfrmVideo::UpdateActions() {
    const bool playing = Player->playbackState() == QMediaPlayer::PlayingState;
    acPause->setEnabled(playing);
    acPlay->setEnabled(!playing);
    const qint64 length = Player->duration();
    // The duration is 0 until the media is known, hence the test before dividing. Multiplying
    // first, in 64 bits, keeps the fraction: 20,000 ms of 80,000 gives 20,000 * 100 / 80,000 = 25.
    ProgressBar1->setValue(length > 0 ? int(Player->position() * ProgressBar1->maximum() / length) : 0);
}

bool ShowIntroVideo() {
    try {
        // The pointer is assigned after the constructor has finished, so one that throws leaves
        // g_Video as it was.
        g_Video = new TfrmVideo(QLatin1String(kVideoURL), nullptr);
        if (g_Video->PlayerOnline()) {
            // From here the window owns itself and closing it deletes it.
            g_Video->show();
            return true;
        }
        // A window that was never shown is never closed, so it has to be deleted by hand; its
        // destructor also sets g_Video to null.
        delete g_Video;
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "video player not shown");
    }
    // Reached without a usable player or after an exception: the desktop's handler gets the
    // address, and its success becomes the result.
    return OpenAddress(QLatin1String(kVideoURL));
}

}  // namespace nv
