// The web-form data editor: the entry's login page in an embedded browser,
// filled from the entry; the names of the inputs that take the user name, the
// password and each custom field are learned and saved into the entry.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Form.h"
#include "webform/BrowserView.h"
#include "webform/WebFormRules.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolBar;
class QTreeWidget;

namespace nv {

class TInfo2Item;

// The copy of a text to the clipboard with the program's rules.
using TCopyText = std::function<void(const QString& text)>;

class TfrmEditWebFormData : public TForm {
    Q_OBJECT
public:
    TfrmEditWebFormData(QWidget* parent, TInfo2Item& item, TCopyText copy = {});
    ~TfrmEditWebFormData() override;

    void Navigate(const QString& url);
    // explicitClick: the user asked (the host is shown first); otherwise only
    // a page of the entry's own origin gets its values.
    void FillWebForm(bool explicitClick);
    void UpdateFromWebForm();
    // Puts the row's token into the input under the point of the page.
    void DropToken(const QPoint& pos, int row);
    void StoreFormIds();
    const std::vector<TWebFormRow>& Rows() const { return FRows; }
    // The embedded browser; null when its engine could not be loaded.
    IBrowserView* Browser() const { return FView.get(); }

    QToolBar* tbMain;
    QAction* acLoginPage;
    QAction* acBack;
    QAction* acForward;
    QAction* acStop;
    QAction* acFillReal;
    QAction* acUpdate;
    QAction* acNavigate;
    QAction* acCopyName;
    QAction* acCopyValue;
    QLineEdit* edtAddress;
    QLabel* lblInstruction;
    QTreeWidget* lvForm;
    QLabel* lblStatus;
    QPushButton* btnSave;
    QPushButton* btnCancel;

signals:
    // A fill or an update ran to its end (also when nothing matched).
    void Filled();
    void Updated();

protected:
    void RetranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadFormRows();
    void ShowRows();
    void CollectForms(std::function<void(std::vector<TWebForm>)> done);
    void UpdateActions();
    TInfo2Item& FInfoItem;
    TCopyText FCopy;
    std::vector<TWebFormRow> FRows;
    // The application-wide focus signal; cut before the children go.
    QMetaObject::Connection FFocusConnection;
    std::unique_ptr<IBrowserView> FView;
    QWidget* WebBrowser;
    QTimer* tmrFill;
};

// True when the user saved; the entry then holds the input names.
bool ShowWebFormDataEditor(TInfo2Item& item, TCopyText copy = {});

}  // namespace nv
