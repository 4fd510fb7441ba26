// One browser of the user's own: its name, program and command-line
// parameters (a line of CustomBrowsers, name=value; the value's form is in
// InstalledBrowsers.h).
#pragma once

#include <string>

#include "gui/Form.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nv {

class TfrmCustomBrowser : public TForm {
    Q_OBJECT
public:
    explicit TfrmCustomBrowser(QWidget* parent = nullptr);

    void SetBrowser(const std::string& name, const std::string& value);
    std::string BrowserName() const;
    std::string BrowserValue() const;
    // The path names an existing file (drawn in the normal colour, with its icon).
    bool PathExists() const { return FPathExists; }
    void UpdateActions();

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void edtPathChange();
    // The file dialog OpenBrowserDialog chooses the program.
    void edtPathRightButtonClick();

public:
    QLabel* lblDescription;
    QLineEdit* edtDescription;
    QLabel* lblPath;
    QLineEdit* edtPath;
    QAction* edtPathRightButton;
    QLabel* lblParameters;
    QLineEdit* edtParameters;
    QLabel* Image1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    bool FPathExists = false;
};

// Edits one browser; true for OK, with name and value replaced by the dialog's.
bool EditCustomBrowser(std::string& name, std::string& value);

}  // namespace nv
