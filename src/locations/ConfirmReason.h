// The reason prompt: before entries of an enterprise-server database are
// deleted, printed or exported, the user confirms and gives the reason that
// the server records. Deletions need a reason only when the database says so
// (ReasonDelete); printing and export always do.
#pragma once

#include <QString>

#include "gui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace nv {

class TPassFile;

// Modal results of the prompt.
enum : int { mrReasonYes = 6, mrReasonCancel = 2 };

class TfrmConfirmReason : public TForm {
    Q_OBJECT
public:
    explicit TfrmConfirmReason(QWidget* parent = nullptr);

    // mode: 1 delete, 2 print, 3 export.
    void SetMode(int mode, bool reasonRequired);
    void SetCaption(const QString& question);
    // The reason without leading and trailing blanks.
    QString Reason() const;
    // btnOK follows the reason box while a reason is required.
    void UpdateActions();

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* imgPrevent;
    QLabel* lblTitle;
    QLabel* lblCaption;
    QLabel* lblReason;
    QLineEdit* cbReason;
    QPushButton* btnOK;
    QPushButton* bbnCancel;

    int FMode = 1;
    bool FReasonRequired = false;
};

// Each returns the modal result, 6 when confirmed; reason then receives the
// trimmed text, else it stays as it was. db: the database entries are
// deleted from (its setting makes the reason required); null for none.
int AskReasonForDelete(const TPassFile* db, const QString& question, QString& reason);
int AskReasonForPrint(const QString& question, QString& reason);
int AskReasonForExport(const QString& question, QString& reason);

}  // namespace nv
