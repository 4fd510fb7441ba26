// The URL template dialog: one more address or address mask for an entry,
// made from an address.
#pragma once

#include <QString>

#include "gui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nv {

class TfrmAddURLTemplate : public TForm {
    Q_OBJECT
public:
    TfrmAddURLTemplate(QWidget* parent, const QString& url);

    // The chosen text: a generated choice, or the trimmed custom text.
    QString ChosenText() const;

    QLabel* lblHeading;
    QRadioButton* rbExact;
    QRadioButton* rbMask;
    QRadioButton* rbCustomMask;
    QLineEdit* edtCustomMask;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;

private:
    void rbClick();
};

// True on OK with url replaced by the chosen text (possibly empty).
bool ShowURLTemplateDialog(QString& url);

}  // namespace nv
