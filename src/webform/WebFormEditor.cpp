/*
 * Shows a web page beside a list of an entry's values, so that the user can see and correct which
 * input belongs to which value. The rows in FRows are the shared state: they are loaded from the
 * entry, used to fill the page, updated from the page and written back as input ids after Save.
 * Page access is asynchronous: one script returns the forms as JSON, a callback works on the
 * parsed copy, and a second script writes the values. Dropping a row puts its token into the input
 * under the mouse, where the next update can read it.
 */
#include "webform/WebFormEditor.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QPointer>

#include "database/crypto/Cipher.h"
#include "database/model/Info2Item.h"
#include "database/model/PswFields.h"
#include "gui/MainWindowServices.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "webform/BrowserView.h"

namespace nv {

namespace {

const TFormTexts kWebFormEditorTexts(
    "TfrmEditWebFormData",
    {
        {"Caption", "Edit Web Form Data"},
        {"acLoginPage", "Logon page"},
        {"acBack", "Back"},
        {"acForward", "Forward"},
        {"acStop", "Stop"},
        {"acFillReal", "Fill in web form"},
        {"acFillReal.Hint", "Auto-complete"},
        {"acUpdate", "Update web form"},
        {"acNavigate", "Navigate"},
        {"acCopyName", "Copy field name to Clipboard"},
        {"acCopyValue", "Copy field value to Clipboard"},
        {"lblAddress", "Address:"},
        {"lblInstruction",
         "Make sure the web form has been filled in correctly.  If any fields have wrong positions, please drag and "
         "drop elements onto the web form and then click \"Update web form\"."},
        {"colField", "Field"},
        {"colName", "</> name"},
        {"colType", "</> type"},
        {"btnSave", "Save"},
        {"btnCancel", "Cancel"},
        {"IDS_4", "Please wait..."},
        {"txtFillHost", "Fill in the user name and password of this entry on \"%s\"?"},
    });

// The page the old control identified itself with.
constexpr const char* kUserAgent = "Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko";
constexpr const char* kRowMime = "application/x-norvane-webform-row";

// Lists the inputs of each form with name, type, value and position. The position counts the
// form's whole elements list, so an input, a select and an input give 0 and 2, the numbers that
// the fill script needs for elements[x.i]. A form without inputs still yields an empty list;
// leaving it out would shift the numbers of the forms after it.
const char* const kCollectScript = R"JS(
(function () {
  var out = [];
  var forms = document.forms;
  for (var f = 0; f < forms.length; f++) {
    var inputs = [];
    var els = forms[f].elements;
    for (var i = 0; i < els.length; i++) {
      var e = els[i];
      if (!e.tagName || e.tagName.toUpperCase() !== 'INPUT') continue;
      inputs.push({n: e.name || '', t: (e.type || 'text').toLowerCase(), v: e.value || '', i: i});
    }
    out.push(inputs);
  }
  return JSON.stringify(out);
})()
)JS";

// A JSON document has an array or an object at its root, so the value is wrapped in an array and
// the two brackets are cut off again: ["<USER>"] becomes "<USER>", with its quotes and escapes
// ready for use in a script.
QString JsonLiteral(const QJsonValue& value) {
    QJsonArray wrap{value};
    const QByteArray text = QJsonDocument(wrap).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

// Text that is not a JSON array, such as an empty script result, gives no forms. Missing keys turn
// into empty strings and position 0. The order is kept, since a form's place in the vector is its
// number in the page.
std::vector<TWebForm> ParseForms(const QString& json) {
    std::vector<TWebForm> forms;
    const QJsonArray list = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue& f : list) {
        TWebForm form;
        for (const QJsonValue& i : f.toArray()) {
            const QJsonObject o = i.toObject();
            form.Inputs.push_back({o.value(QStringLiteral("n")).toString().toStdString(),
                                   o.value(QStringLiteral("t")).toString().toStdString(),
                                   o.value(QStringLiteral("v")).toString().toStdString(),
                                   o.value(QStringLiteral("i")).toInt()});
        }
        forms.push_back(std::move(form));
    }
    return forms;
}

// The collected copies hold whatever stands in the page, passwords included, so the callbacks
// clear them as soon as the matching is done.
void Wipe(std::vector<TWebForm>& forms) {
    for (TWebForm& f : forms)
        for (TWebInput& i : f.Inputs) WipeString(i.Value);
}

}  // namespace

TfrmEditWebFormData::TfrmEditWebFormData(QWidget* parent, TInfo2Item& item, TCopyText copy)
    : TForm(parent), FInfoItem(item), FCopy(std::move(copy)) {
    setObjectName(QStringLiteral("frmEditWebFormData"));
    // A view of its own: nothing the page stores outlives the dialog.
    std::string error;
    // Null when no browser view can be created. A label with the reason then takes its place in
    // the layout and the rest of the dialog is still built, so code that uses FView has to allow
    // for null.
    FView = CreateBrowserView(error);
    if (FView) {
        FView->SetUserAgent(QLatin1String(kUserAgent));
        WebBrowser = FView->Widget();
    } else {
        auto* missing = new QLabel(QString::fromStdString(error), this);
        missing->setWordWrap(true);
        WebBrowser = missing;
    }
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setAcceptDrops(true);

    tbMain = NewNamed<QToolBar>(this, "tbMain");
    // Creates the action under its object name and stores it in the member passed by reference.
    // The table of texts uses the same names as keys, so the two must stay in step.
    auto action = [this](QAction*& a, const char* name) {
        a = NewNamed<QAction>(this, name);
        return a;
    };
    tbMain->addAction(action(acLoginPage, "acLoginPage"));
    tbMain->addSeparator();
    tbMain->addAction(action(acBack, "acBack"));
    tbMain->addAction(action(acForward, "acForward"));
    tbMain->addAction(action(acStop, "acStop"));
    tbMain->addSeparator();
    tbMain->addAction(action(acFillReal, "acFillReal"));
    tbMain->addAction(action(acUpdate, "acUpdate"));
    tbMain->setToolButtonStyle(Qt::ToolButtonTextOnly);
    acBack->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    acForward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    auto* lblAddress = NewNamed<QLabel>(this, "lblAddress");
    edtAddress = NewNamed<QLineEdit>(this, "edtAddress");
    action(acNavigate, "acNavigate");
    auto* btnNavigate = NewNamed<QPushButton>(this, "btnNavigate");
    connect(btnNavigate, &QPushButton::clicked, acNavigate, &QAction::trigger);
    action(acCopyName, "acCopyName");
    action(acCopyValue, "acCopyValue");

    lblInstruction = NewNamed<QLabel>(this, "lblInstruction");
    lblInstruction->setWordWrap(true);
    lvForm = NewNamed<QTreeWidget>(this, "lvForm");
    lvForm->setColumnCount(3);
    lvForm->setRootIsDecorated(false);
    lvForm->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvForm->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list is a source of drags and takes no drops itself; eventFilter handles the drops on
    // the page.
    lvForm->setDragEnabled(true);
    lvForm->setDragDropMode(QAbstractItemView::DragOnly);
    lvForm->setContextMenuPolicy(Qt::CustomContextMenu);
    lblStatus = NewNamed<QLabel>(this, "lblStatus");
    btnSave = NewNamed<QPushButton>(this, "btnSave");
    btnSave->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    // Fires once, a second after a load, which gives the page's own scripts time to build the
    // form. A further load finishing within that second starts the count again.
    tmrFill = new QTimer(this);
    tmrFill->setSingleShot(true);
    tmrFill->setInterval(1000);

    auto* top = new QHBoxLayout;
    top->addWidget(tbMain);
    top->addWidget(lblAddress);
    top->addWidget(edtAddress, 1);
    top->addWidget(btnNavigate);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(WebBrowser);
    splitter->addWidget(lvForm);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblStatus, 1);
    bottom->addWidget(btnSave);
    bottom->addWidget(btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblInstruction);
    v->addLayout(top);
    v->addWidget(splitter, 1);
    v->addLayout(bottom);

    connect(acLoginPage, &QAction::triggered, this,
            [this] { Navigate(QString::fromStdString(FInfoItem.GetURL())); });
    connect(acBack, &QAction::triggered, this, [this] {
        if (FView) FView->Back();
    });
    connect(acForward, &QAction::triggered, this, [this] {
        if (FView) FView->Forward();
    });
    connect(acStop, &QAction::triggered, this, [this] {
        if (FView) FView->Stop();
    });
    connect(acFillReal, &QAction::triggered, this, [this] { FillWebForm(true); });
    connect(acUpdate, &QAction::triggered, this, &TfrmEditWebFormData::UpdateFromWebForm);
    connect(acNavigate, &QAction::triggered, this, [this] { Navigate(edtAddress->text()); });
    connect(edtAddress, &QLineEdit::returnPressed, acNavigate, &QAction::trigger);
    connect(acCopyName, &QAction::triggered, this, [this] {
        // List rows and FRows have the same order, so the row number is the index into FRows. With
        // no current row it is -1 and nothing is copied.
        const int i = lvForm->indexOfTopLevelItem(lvForm->currentItem());
        if (i >= 0 && FCopy) FCopy(QString::fromStdString(FRows[size_t(i)].Token));
    });
    connect(acCopyValue, &QAction::triggered, this, [this] {
        const int i = lvForm->indexOfTopLevelItem(lvForm->currentItem());
        if (i >= 0 && FCopy) FCopy(QString::fromStdString(FRows[size_t(i)].Value));
    });
    connect(lvForm, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(acCopyName);
        menu.addAction(acCopyValue);
        menu.exec(lvForm->viewport()->mapToGlobal(at));
    });
    connect(lvForm, &QTreeWidget::itemSelectionChanged, this, &TfrmEditWebFormData::UpdateActions);
    connect(btnSave, &QPushButton::clicked, this, &TfrmEditWebFormData::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmEditWebFormData::reject);
    if (FView) {
        // Address box and status line follow the page itself, so redirects and links the user
        // clicks show up here as well.
        FView->OnUrlChanged = [this](const QUrl& url) {
            edtAddress->setText(url.toString());
            lblStatus->setText(url.toString());
        };
        FView->OnLoadStarted = [this] { acStop->setEnabled(true); };
        FView->OnLoadFinished = [this](bool ok) {
            acStop->setEnabled(false);
            UpdateActions();
            // A failed load starts no automatic fill. Links clicked in the page end here like a
            // typed address, so their pages are considered for a fill too.
            if (ok) tmrFill->start();
        };
        FView->OnLinkHovered = [this](const QString& link) { lblStatus->setText(link); };
    }
    connect(tmrFill, &QTimer::timeout, this, [this] { FillWebForm(false); });
    // While the address box has the focus, Enter navigates and does not save.
    FFocusConnection = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget*, QWidget* now) { btnSave->setDefault(now != edtAddress); });
    LoadFormRows();
    RetranslateUi();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Three quarters of the usable screen in both directions: 1920 by 1040 gives 1440 by 780.
        const QRect area = screen->availableGeometry();
        resize(area.width() * 3 / 4, area.height() * 3 / 4);
    }
    // Drops land on the page's own widget.
    WebBrowser->installEventFilter(this);
    UpdateActions();
}

TfrmEditWebFormData::~TfrmEditWebFormData() {
    // The application object outlives the dialog, so this connection is cut before the child
    // widgets go; a focus change during teardown would otherwise reach a deleted Save button.
    disconnect(FFocusConnection);
    // The rows hold passwords and field values as plain text, so they are wiped before the vector
    // frees its memory.
    for (TWebFormRow& r : FRows) WipeString(r.Value);
    // The view goes before the controls its callbacks reach.
    FView.reset();
}

void TfrmEditWebFormData::RetranslateUi() {
    ApplyFormTexts(this, kWebFormEditorTexts);
    // The button has no entry in the table and is a local of the constructor, hence the lookup by
    // name. It takes the text of the action it triggers.
    if (auto* navigate = findChild<QPushButton*>(QStringLiteral("btnNavigate"))) navigate->setText(acNavigate->text());
    lvForm->setHeaderLabels({kWebFormEditorTexts("colField"), kWebFormEditorTexts("colName"), kWebFormEditorTexts("colType")});
}

// Builds the rows in the order user name, password, custom fields. An empty user name or password
// gets no row, so StoreFormIds later leaves that id untouched. An entry with a user name, no
// password and two fields gives three rows with the field indexes -1, 0 and 1.
void TfrmEditWebFormData::LoadFormRows() {
    FRows.clear();
    std::string user = FInfoItem.GetLogin();
    std::string pass = FInfoItem.GetPass();
    if (!user.empty()) FRows.push_back({TWebFormRow::rkUser, "<USER>", FInfoItem.LoginId(), {}, user, -1});
    if (!pass.empty()) FRows.push_back({TWebFormRow::rkPass, "<PASS>", FInfoItem.PassId(), {}, pass, -1});
    // The rows have their own copies by now, so the local ones can go.
    WipeString(user);
    WipeString(pass);
    for (int i = 0; i < FInfoItem.Fields.Count(); ++i) {
        const TPswField& f = FInfoItem.Fields[i];
        // The token is the field's name in angle brackets, so a field called PIN is listed and
        // dropped as <PIN>. The index leads back to the field when the ids are stored.
        FRows.push_back({TWebFormRow::rkField, "<" + f.name + ">", f.InputId, {}, f.GetValue(), i});
    }
    ShowRows();
}

void TfrmEditWebFormData::ShowRows() {
    // Clearing the list deletes its items, so the current row is remembered as a number and chosen
    // again if the new list still reaches that far.
    const int current = lvForm->indexOfTopLevelItem(lvForm->currentItem());
    lvForm->clear();
    for (const TWebFormRow& r : FRows) {
        auto* row = new QTreeWidgetItem(lvForm);
        row->setText(0, QString::fromStdString(r.Token));
        row->setText(1, QString::fromStdString(r.Name));
        row->setText(2, QString::fromStdString(r.Type));
    }
    if (current >= 0 && current < lvForm->topLevelItemCount()) lvForm->setCurrentItem(lvForm->topLevelItem(current));
}

// Has to run after a load and after a change of selection, because the browser history and the
// current row change there.
void TfrmEditWebFormData::UpdateActions() {
    const bool row = lvForm->currentItem() != nullptr;
    acCopyName->setEnabled(row);
    acCopyValue->setEnabled(row);
    acBack->setEnabled(FView && FView->CanGoBack());
    acForward->setEnabled(FView && FView->CanGoForward());
}

void TfrmEditWebFormData::Navigate(const QString& url) {
    lblStatus->setText(kWebFormEditorTexts("IDS_4"));
    // A fill still pending from the previous page must not fire into the new one.
    tmrFill->stop();
    if (FView) FView->Load(QUrl::fromUserInput(url));
}

// Returns before the page has answered; done runs later with the parsed forms, and without a view
// it is not called. The dialog may be gone by then, which is why the callers check a QPointer
// first inside done.
void TfrmEditWebFormData::CollectForms(std::function<void(std::vector<TWebForm>)> done) {
    if (!FView) return;
    FView->RunScript(QLatin1String(kCollectScript),
                     [done = std::move(done)](const QVariant& result) { done(ParseForms(result.toString())); });
}

// The toolbar action passes true and the user is asked; the timer passes false and the page's
// address decides. Both ways end in the same two permissions, which the matching function gets
// along with the rows, the collected forms and the entry's auto-complete sequence.
void TfrmEditWebFormData::FillWebForm(bool explicitClick) {
    const QUrl page = FView ? FView->Url() : QUrl();
    bool withUser = false, withPass = false;
    if (explicitClick) {
        // The user decides, seeing where the values go.
        withUser = withPass =
            MessageDlg(FormatText(kWebFormEditorTexts("txtFillHost"), {page.host().isEmpty() ? page.toString() : page.host()}),
                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        if (!withUser) {
            // A refused fill reports Filled as well, so the signal means that the run is over and
            // not that something was written.
            emit Filled();
            return;
        }
    } else {
        // The page is compared with the entry's main address and its additional ones. User name
        // and password are judged separately, so the answers for the two can differ.
        std::vector<std::string> urls{FInfoItem.GetURL()};
        for (int i = 0; i < FInfoItem.URLs().Count(); ++i) urls.push_back(FInfoItem.URLs()[i]);
        const std::string at = page.toString().toStdString();
        withUser = PageMayGetUser(at, urls);
        withPass = PageMayGetPassword(at, urls);
    }
    QPointer<TfrmEditWebFormData> self(this);
    CollectForms([self, withUser, withPass](std::vector<TWebForm> forms) {
        if (!self) return;
        // The namespace is needed: inside the class the plain name finds the method that takes a
        // single flag.
        std::vector<TWebFill> fills =
            nv::FillWebForm(self->FRows, forms, self->FInfoItem.Template, withUser, withPass);
        Wipe(forms);
        QJsonArray list;
        for (TWebFill& f : fills) {
            // The short keys are the ones the script below reads as x.f, x.i and x.v.
            list.append(QJsonObject{{QStringLiteral("f"), f.Form},
                                    {QStringLiteral("i"), f.Element},
                                    {QStringLiteral("v"), QString::fromStdString(f.Value)}});
            WipeString(f.Value);
        }
        // The list is passed as the argument of a function expression. A form or element that has
        // vanished since the collection is skipped, so a changed page costs that one value and not
        // the whole fill. The values go in through a single arg call, so a %1 inside a password is
        // not taken for a placeholder.
        QString script = QStringLiteral(
                             "(function (fills) { for (var k = 0; k < fills.length; k++) { var x = fills[k];"
                             " var e = document.forms[x.f] && document.forms[x.f].elements[x.i];"
                             " if (e) e.value = x.v; } return fills.length; })(%1)")
                             .arg(JsonLiteral(list));
        self->ShowRows();
        self->FView->RunScript(script, [self](const QVariant&) {
            if (self) emit self->Filled();
        });
        script.fill(QChar(0));
    });
}

// Reads the page back into the rows after the user has dropped tokens or changed inputs. The entry
// is not touched here: the names reach it through StoreFormIds after Save, and Cancel drops them.
void TfrmEditWebFormData::UpdateFromWebForm() {
    QPointer<TfrmEditWebFormData> self(this);
    CollectForms([self](std::vector<TWebForm> forms) {
        if (!self) return;
        nv::UpdateFromWebForm(self->FRows, forms);
        Wipe(forms);
        self->ShowRows();
        emit self->Updated();
    });
}

void TfrmEditWebFormData::DropToken(const QPoint& pos, int row) {
    if (row < 0 || row >= int(FRows.size())) return;
    // elementFromPoint takes coordinates of the visible page area and gives null outside it. A
    // number input would not keep a text such as <USER>, so it is turned into a text input first.
    // The token is put in last: the chained arg calls replace one placeholder at a time, and a
    // token containing %2 would otherwise be altered by the call after it.
    const QString script =
        QStringLiteral(
            "(function (x, y, token) { var e = document.elementFromPoint(x, y);"
            " if (!e || !e.tagName || e.tagName.toUpperCase() !== 'INPUT') return false;"
            " if ((e.type || '').toLowerCase() === 'number') e.setAttribute('type', 'text');"
            " e.value = token; return true; })(%1, %2, %3)")
            .arg(pos.x())
            .arg(pos.y())
            .arg(JsonLiteral(QString::fromStdString(FRows[size_t(row)].Token)));
    if (FView) FView->RunScript(script);
}

bool TfrmEditWebFormData::eventFilter(QObject* watched, QEvent* event) {
    // Rows dragged from the list, and only from it, drop onto the page.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
        // The browser view can create the child widget that receives its input after this filter
        // was set up, so the filter is put on the current focus proxy when a child appears. Doing
        // so repeatedly does not stack up: Qt keeps one registration of a filter object and moves
        // it to the front.
        if (QWidget* proxy = WebBrowser->focusProxy(); proxy && proxy != watched) proxy->installEventFilter(this);
    }
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves the two.
        auto* drag = static_cast<QDropEvent*>(event);
        // The source is the widget that began the drag, and null for a drag from another program;
        // such drags go on to the base class. Returning true keeps the event from the page's own
        // drop handling.
        if (drag->source() == lvForm && lvForm->currentItem()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() == lvForm && lvForm->currentItem()) {
            // The position is relative to the widget under the mouse and is handed to the script
            // as a point in the page.
            DropToken(drop->position().toPoint(), lvForm->indexOfTopLevelItem(lvForm->currentItem()));
            drop->acceptProposedAction();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

// Writes the names held by the rows into the entry as input ids; the values are not written. A row
// whose name is empty therefore clears its id. The field index is checked against the entry's
// present number of fields before it is used.
void TfrmEditWebFormData::StoreFormIds() {
    for (const TWebFormRow& r : FRows) {
        switch (r.Kind) {
            case TWebFormRow::rkUser: FInfoItem.SetLoginId(r.Name); break;
            case TWebFormRow::rkPass: FInfoItem.SetPassId(r.Name); break;
            case TWebFormRow::rkField:
                if (r.FieldIndex >= 0 && r.FieldIndex < FInfoItem.Fields.Count())
                    FInfoItem.Fields[r.FieldIndex].InputId = r.Name;
                break;
        }
    }
}

bool ShowWebFormDataEditor(TInfo2Item& item, TCopyText copy) {
    TModalDialogScope modal;
    TfrmEditWebFormData frm(DialogParent(), item, std::move(copy));
    // Queued, so that the first page loads once the modal loop is running. With the dialog as its
    // context, the call is dropped if the dialog has gone before.
    QTimer::singleShot(0, &frm, [&frm, &item] { frm.Navigate(QString::fromStdString(item.GetURL())); });
    // Cancel returns before StoreFormIds, so the entry keeps the ids it had.
    if (frm.exec() != QDialog::Accepted) return false;
    frm.StoreFormIds();
    return true;
}

}  // namespace nv
