/*
 * Edits one custom browser as three fields: description, program path and parameters. SetBrowser
 * splits a stored value into the fields, and BrowserName and BrowserValue put the result together
 * again. Each change of the path rechecks the file, recolours the text and changes the icon, and
 * each change of the path or description decides anew whether OK is available. EditCustomBrowser
 * wraps all this in a modal call that touches the caller's strings only after OK.
 */
#include "browser/CustomBrowser.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

#include "base/StrUtils.h"
#include "gui/DialogButtons.h"
#include "gui/InstalledBrowsers.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The two txt entries are fetched by key when the file dialog is built.
const TFormTexts kCustomBrowserTexts("TfrmCustomBrowser", {
    {"Caption", "Custom Browser"},
    {"lblDescription", "Description:"},
    {"lblPath", "Path to .exe file:"},
    {"lblParameters", "Parameters:"},
    {"btnOK", "OK"},
    {"btnCancel", "Cancel"},
    {"txtExecutableFiles", "Executable file"},
    {"txtAllFiles", "All files"},
});

// The icon shown for a path that names no file.
QIcon GenericProgramIcon(const QWidget& form) {
    // The style's plain file icon stands in where the desktop theme has no icon of this name.
    return QIcon::fromTheme(QStringLiteral("application-x-executable"),
                            form.style()->standardIcon(QStyle::SP_FileIcon));
}

}  // namespace

TfrmCustomBrowser::TfrmCustomBrowser(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmCustomBrowser"));
    lblDescription = NewNamed<QLabel>(this, "lblDescription");
    edtDescription = NewNamed<QLineEdit>(this, "edtDescription");
    lblPath = NewNamed<QLabel>(this, "lblPath");
    edtPath = NewNamed<QLineEdit>(this, "edtPath");
    edtPathRightButton = edtPath->addAction(QIcon::fromTheme(QStringLiteral("document-open"),
                                                             style()->standardIcon(QStyle::SP_DirOpenIcon)),
                                            QLineEdit::TrailingPosition);
    edtPathRightButton->setObjectName(QStringLiteral("edtPathRightButton"));
    lblParameters = NewNamed<QLabel>(this, "lblParameters");
    edtParameters = NewNamed<QLineEdit>(this, "edtParameters");
    lblDescription->setBuddy(edtDescription);
    lblPath->setBuddy(edtPath);
    lblParameters->setBuddy(edtParameters);
    Image1 = NewNamed<QLabel>(this, "Image1");
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    grid->addWidget(Image1, 0, 0, 3, 1);
    grid->addWidget(lblDescription, 0, 1);
    grid->addWidget(edtDescription, 0, 2);
    grid->addWidget(lblPath, 1, 1);
    grid->addWidget(edtPath, 1, 2);
    grid->addWidget(lblParameters, 2, 1);
    grid->addWidget(edtParameters, 2, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(0, 40);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    // This fills in btnOK and btnCancel. It has to come before the connections and before
    // edtPathChange, which reaches btnOK through UpdateActions.
    layout->addLayout(NewOkCancelRow(this, btnOK, btnCancel));

    // The description affects only the OK button, while the path also affects colour and icon and
    // so has a handler of its own, which ends in UpdateActions.
    connect(edtDescription, &QLineEdit::textChanged, this, &TfrmCustomBrowser::UpdateActions);
    connect(edtPath, &QLineEdit::textChanged, this, &TfrmCustomBrowser::edtPathChange);
    connect(edtPathRightButton, &QAction::triggered, this, &TfrmCustomBrowser::edtPathRightButtonClick);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (btnOK->isEnabled()) accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateUi();
    FitToContents(QSize(490, 251), false);
    // No text has changed yet, so no signal has set the first icon, colour and button state.
    edtPathChange();
}

void TfrmCustomBrowser::RetranslateUi() {
    ApplyFormTexts(this, kCustomBrowserTexts);
}

void TfrmCustomBrowser::SetBrowser(const std::string& name, const std::string& value) {
    std::string path, parameters;
    SplitCustomBrowserValue(value, path, parameters);
    edtDescription->setText(QString::fromStdString(name));
    edtPath->setText(QString::fromStdString(path));
    edtParameters->setText(QString::fromStdString(parameters));
    // setText emits no textChanged when the text stays the same, so the button state is refreshed
    // explicitly.
    UpdateActions();
}

std::string TfrmCustomBrowser::BrowserName() const {
    // Trimmed, as the settings file keeps its lines.
    return Trim(edtDescription->text().toStdString());
}

std::string TfrmCustomBrowser::BrowserValue() const {
    // The reverse of the split in SetBrowser. Both fields are passed as typed; only the name is
    // trimmed in this class.
    return CustomBrowserValue(edtPath->text().toStdString(), edtParameters->text().toStdString());
}

void TfrmCustomBrowser::UpdateActions() {
    // A name ends at the first "=" of its line: one in the name would move the rest into the value.
    const std::string name = Trim(edtDescription->text().toStdString());
    // For example, the name "A=B" with the value "/usr/bin/x" would be read back as the name "A"
    // and the value "B=/usr/bin/x". The path only has to be non-blank: one that names no file is
    // greyed but still accepted.
    btnOK->setEnabled(!name.empty() && name.find('=') == std::string::npos &&
                      !Trim(edtPath->text().toStdString()).empty());
}

void TfrmCustomBrowser::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Checks the file again, as it may have come or gone since the path was set. Spontaneous
    // events come from the window system, for instance on restoring a minimised window, and are
    // skipped.
    if (!event->spontaneous()) edtPathChange();
}

void TfrmCustomBrowser::edtPathChange() {
    const std::string path = edtPath->text().toStdString();
    FPathExists = !BrowserProgramFile(path).empty();
    QPalette palette = edtPath->palette();
    // Colours come from the application's palette, because the edit's own may still hold the grey
    // set by an earlier call and could not lead back to normal.
    const QPalette normal = QApplication::palette(edtPath);
    palette.setColor(QPalette::Text, FPathExists ? normal.color(QPalette::WindowText)
                                                 : normal.color(QPalette::Disabled, QPalette::Text));
    edtPath->setPalette(palette);
    const int size = Scaled(32);
    // The program's own icon is requested only when the path resolved to a file.
    const QIcon icon = FPathExists ? BrowserProgramIcon(path) : GenericProgramIcon(*this);
    Image1->setPixmap(icon.pixmap(size, size));
    UpdateActions();
}

void TfrmCustomBrowser::edtPathRightButtonClick() {
    // Made when asked for: a file dialog watches folders with a thread of its own.
    QFileDialog OpenBrowserDialog(this);
    OpenBrowserDialog.setObjectName(QStringLiteral("OpenBrowserDialog"));
    OpenBrowserDialog.setFileMode(QFileDialog::ExistingFile);
    OpenBrowserDialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Both filters match every name with (*). What tells them apart is the directory filter that
    // showPrograms sets.
    const QStringList filters{kCustomBrowserTexts("txtExecutableFiles") + QStringLiteral(" (*)"),
                              kCustomBrowserTexts("txtAllFiles") + QStringLiteral(" (*)")};
    OpenBrowserDialog.setNameFilters(filters);
    // Programs are the files we may run (the first filter); the other shows every file.
    const auto showPrograms = [&OpenBrowserDialog](bool programs) {
        // AllDirs exempts folders from the other filters, so the user can still browse through
        // them when only executables are listed.
        const QDir::Filters shown = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
        OpenBrowserDialog.setFilter(programs ? shown | QDir::Executable : shown);
    };
    // filterSelected reports only a choice made by the user, so the starting state is set by hand.
    showPrograms(true);
    // The lambda refers to locals of this function. That holds because the sender is a local too,
    // and the connection ends with it.
    connect(&OpenBrowserDialog, &QFileDialog::filterSelected, this,
            [&](const QString& filter) { showPrograms(filter == filters.constFirst()); });
    // The dialog opens at the current program only if the path resolves to a file; otherwise it
    // starts in its default folder.
    const QString file = QString::fromStdString(BrowserProgramFile(edtPath->text().toStdString()));
    if (!file.isEmpty()) {
        OpenBrowserDialog.setDirectory(QFileInfo(file).absolutePath());
        OpenBrowserDialog.selectFile(file);
    }
    if (OpenBrowserDialog.exec() != QDialog::Accepted || OpenBrowserDialog.selectedFiles().isEmpty()) return;
    // Setting the text fires textChanged, which runs edtPathChange and so updates the icon, colour
    // and OK button.
    edtPath->setText(OpenBrowserDialog.selectedFiles().constFirst());
}

bool EditCustomBrowser(std::string& name, std::string& value) {
    // Declared before the form, so the scope still stands while the form is destroyed.
    TModalDialogScope modal;
    TfrmCustomBrowser frm(DialogParent());
    frm.SetBrowser(name, value);
    // Cancelling returns before either argument is written, so the caller keeps its old values.
    if (frm.exec() != QDialog::Accepted) return false;
    name = frm.BrowserName();
    value = frm.BrowserValue();
    return true;
}

}  // namespace nv
