/*
 * Checks the common base of the dialogs: the header above a form's own controls, the counter of
 * open modal dialogs, and the centring on the main form or the screen. TfrmSample is a small form
 * built on that base, and ShowSample opens it the way a dialog routine does. As exec() blocks,
 * WhenShown queues the user's clicks before ShowSample is called. Accent colour, main form and
 * counter outlive a single dialog, so each test puts them back.
 */
#include "gui/DialogTemplate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>

#include "gui/MainWindowServices.h"

using namespace nv;

namespace {

// A dialog of the kind later forms are: a body below the header, OK and Cancel.
class TfrmSample : public TfrmDialogTemplate {
public:
    // The controls are children of the dialog and are deleted with it. Inserting the panel at
    // index 0 puts it in front of what the base class has already laid out; the first test expects
    // it below the header all the same once the form is shown.
    explicit TfrmSample(QWidget* parent, bool panelBeforeHeader = false) : TfrmDialogTemplate(parent) {
        setObjectName(QStringLiteral("frmSample"));
        pnlTop = new QWidget(this);
        pnlTop->setObjectName(QStringLiteral("pnlTop"));
        pnlTop->setFixedHeight(30);
        // A top-aligned panel placed above the header, as a designer may leave it.
        if (panelBeforeHeader)
            FormLayout()->insertWidget(0, pnlTop);
        else
            FormLayout()->addWidget(pnlTop);
        edtName = new QLineEdit(this);
        edtName->setObjectName(QStringLiteral("edtName"));
        FormLayout()->addWidget(edtName);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        // The tests find and click the buttons by these names.
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        FormLayout()->addWidget(buttons);
        // The stretch takes up the spare height, so the panel stays directly below the header when
        // the form is made taller.
        FormLayout()->addStretch(1);
    }
    QWidget* pnlTop;
    QLineEdit* edtName;
};

// Filled by WhenShown from inside the dialog's event loop; -1 shows that no dialog was reached.
int g_CountDuringDialog = -1;

// Window frames are only known once shown, so a centred window may sit a frame's width off.
bool Near(QPoint a, QPoint b) {
    // The limit applies to the horizontal and vertical distance added together: 5 and 3 pixels
    // pass, 5 and 4 do not.
    return (a - b).manhattanLength() <= 8;
}

// The routine pattern every dialog unit follows.
bool ShowSample(QString& name) {
    // Created before the form and thus destroyed after it, so the count covers the form's whole
    // life and drops on both return paths.
    TModalDialogScope modal;
    TfrmSample frm(DialogParent());
    frm.edtName->setText(name);
    if (frm.exec() != QDialog::Accepted) return false;
    // name is written after OK alone; the early return on Cancel leaves the caller's value as it
    // was.
    name = frm.edtName->text();
    return true;
}

// Runs user on the dialog once it is shown.
void WhenShown(std::function<void(QWidget*)> user) {
    // A timer of 0 ms fires once an event loop runs, which here is the one that exec() starts. The
    // callback is captured by value because WhenShown has returned by then.
    QTimer::singleShot(0, [user] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        g_CountDuringDialog = ModalDialogCount();
        user(dlg);
    });
}

}  // namespace

TEST(DialogTemplate, HeaderAboveTheFormsOwnControls) {
    // The colour must be set before the forms are built, as they are expected to show it without a
    // further call.
    SetAccentColor(QColor(200, 30, 40));
    for (bool before : {false, true}) {
        TfrmSample frm(nullptr, before);
        frm.resize(420, 300);
        frm.show();
        auto* header = frm.findChild<QFrame*>(QStringLiteral("FHeader"));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->geometry(), QRect(0, 0, frm.width(), 80)) << before;
        EXPECT_EQ(frm.pnlTop->y(), 80) << before;
        EXPECT_EQ(header->palette().color(QPalette::Window), QColor(200, 30, 40));
        EXPECT_EQ(frm.palette().color(QPalette::Window), frm.palette().color(QPalette::Base));
        auto* left = frm.findChild<QSvgWidget*>(QStringLiteral("imgLogoleft"));
        auto* right = frm.findChild<QSvgWidget*>(QStringLiteral("imgIconright"));
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->geometry(), QRect(8, 4, 105, 72));
        // The right image keeps 8 pixels from the edge: for a width of 420 it starts at 420 - 8 -
        // 68 = 344 and ends at 412.
        EXPECT_EQ(right->geometry(), QRect(frm.width() - 8 - 68, 8, 68, 64));
        EXPECT_TRUE(left->renderer()->isValid());
        EXPECT_TRUE(right->renderer()->isValid());
    }
    SetAccentColor(kDefaultAccentColor);
}

TEST(DialogTemplate, RoutineRaisesTheModalCounterAndReportsTheChoice) {
    QString name = QStringLiteral("old");
    WhenShown([](QWidget* dlg) {
        dlg->findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(QStringLiteral("new"));
        dlg->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_TRUE(ShowSample(name));
    EXPECT_EQ(g_CountDuringDialog, 1);
    EXPECT_EQ(name, QStringLiteral("new"));
    EXPECT_EQ(ModalDialogCount(), 0);

    // The text is changed again, but the dialog is cancelled, so name must keep "new" from the
    // first run.
    WhenShown([](QWidget* dlg) {
        dlg->findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(QStringLiteral("other"));
        dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_FALSE(ShowSample(name));
    EXPECT_EQ(name, QStringLiteral("new"));
    EXPECT_EQ(ModalDialogCount(), 0);
}

TEST(DialogTemplate, ModalCounterSurvivesExceptionsAndNeverGoesNegative) {
    try {
        TModalDialogScope modal;
        EXPECT_EQ(ModalDialogCount(), 1);
        throw std::runtime_error("failed while the dialog was open");
    } catch (const std::runtime_error&) {
    }
    // The scope was left by the exception, and its destructor has lowered the counter during
    // unwinding.
    EXPECT_EQ(ModalDialogCount(), 0);
    // One call too many stops at 0. If it went to -1, the next dialog would be counted as 0 and
    // pass for no dialog at all.
    LeaveModalDialog();
    EXPECT_EQ(ModalDialogCount(), 0);
    EnterModalDialog();
    EXPECT_EQ(ModalDialogCount(), 1);
    LeaveModalDialog();
}

TEST(DialogTemplate, CentredOnTheMainFormWhileItIsVisible) {
    QWidget main;
    main.setGeometry(100, 100, 900, 700);
    // The pointer refers to a local widget, so it is cleared at the end of the test, before the
    // widget goes.
    SetMainForm(&main);
    {
        main.show();
        // The form has no parent here; its position comes from the registered main form.
        TfrmSample frm(nullptr);
        frm.resize(400, 300);
        frm.show();
        EXPECT_TRUE(Near(frm.frameGeometry().center(), main.frameGeometry().center()));
    }
    {
        // A main form that is registered but hidden is not used, and the form goes to the middle
        // of the screen's available area.
        main.hide();
        TfrmSample frm(nullptr);
        frm.resize(400, 300);
        frm.show();
        EXPECT_TRUE(Near(frm.frameGeometry().center(), frm.screen()->availableGeometry().center()));
    }
    SetMainForm(nullptr);
}
