/*
 * Gives dialogs their common behaviour: texts set again on a change of language, a size that fits
 * the contents, and one placement before the first showing. A derived form fills its controls
 * through ApplyFormTexts, which matches table identifiers to object names, and then may call
 * FitToContents. When the form is first shown, setVisible settles the size and centres it through
 * ApplyPosition.
 */
#include "gui/Form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

#include "gui/MainWindowServices.h"
#include "gui/Texts.h"

namespace nv {

// RetranslateUi is not called here: during construction of the base a virtual call does not reach
// the derived form, whose controls do not exist yet.
TForm::TForm(QWidget* parent) : QDialog(parent) {}

void TForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

// FPlaced is set once, so a form that is hidden and shown again stays where the user moved it. A
// size set explicitly, as FitToContents does, marks the widget as resized and is kept.
void TForm::setVisible(bool visible) {
    if (visible && !FPlaced && !isVisible()) {
        FPlaced = true;
        // Placing needs the final size, which showing would only settle afterwards.
        if (!testAttribute(Qt::WA_Resized)) adjustSize();
        ApplyPosition();
    }
    QDialog::setVisible(visible);
}

void TForm::ApplyPosition() {
    switch (FPosition) {
        case poDesigned:
            break;
        case poScreenCenter:
            CenterOnScreen(this);
            break;
        case poMainFormCenter:
            CenterOnMainForm(this);
            break;
    }
}

void TForm::FitToContents(QSize designSize, bool fixed) {
    // Brings the layout up to date so that the size hints below reflect the current texts.
    if (QLayout* l = layout()) l->activate();
    QSize size = designSize.expandedTo(minimumSizeHint());
    // Wrapped text needs more height in less width, so the height is asked for the width already
    // chosen. A design size of 460 x 400 with a minimum width of 500 becomes 500 wide; if the
    // layout then needs 430, the result is 500 x 430.
    if (QLayout* l = layout(); l && l->hasHeightForWidth())
        size.setHeight(std::max(size.height(), l->totalHeightForWidth(size.width())));
    else
        size = size.expandedTo(sizeHint());
    if (fixed)
        setFixedSize(size);
    else
        resize(size);
}

namespace {

// The tab widget whose page w is, or null.
QTabWidget* TabOf(QWidget* w) {
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
    // grandparent.
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void SetCaption(QObject* o, const QString& text) {
    if (auto* w = qobject_cast<QLabel*>(o))
        w->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(text);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(text);
    else if (auto* page = qobject_cast<QWidget*>(o); page && TabOf(page))
        TabOf(page)->setTabText(TabOf(page)->indexOf(page), text);
}

void SetProperty(QObject* o, QStringView property, const QString& text) {
    if (property == u"Hint") {
        if (auto* w = qobject_cast<QWidget*>(o))
            w->setToolTip(text);
        else if (auto* a = qobject_cast<QAction*>(o))
            a->setToolTip(text);
    } else if (property == u"TextHint") {
        if (auto* e = qobject_cast<QLineEdit*>(o)) e->setPlaceholderText(text);
    }
}

// Every named object under parent, the one findChild would return winning:
// a parent's own children before their descendants, in order.
void CollectNamed(const QObject* parent, QHash<QString, QObject*>& named) {
    for (QObject* child : parent->children())
        if (const QString name = child->objectName(); !name.isEmpty() && !named.contains(name)) named.insert(name, child);
    for (QObject* child : parent->children()) CollectNamed(child, named);
}

}  // namespace

void ApplyFormTexts(QWidget* form, const TFormTexts& texts) {
    // One walk over the form instead of a search per text.
    QHash<QString, QObject*> named;
    CollectNamed(form, named);
    for (const TTextDef& d : texts.Texts()) {
        const QString id = QString::fromLatin1(d.Id);
        if (id == u"Caption") {
            form->setWindowTitle(texts(d.Id));
            continue;
        }
        // "btnOK.Hint" has its dot at 5, which gives the name "btnOK" and the property "Hint";
        // without a dot the text is the control's caption.
        const qsizetype dot = id.indexOf(u'.');
        const QString name = dot < 0 ? id : id.left(dot);
        QObject* target = form->objectName() == name ? form : named.value(name);
        if (!target) continue;
        if (dot < 0)
            SetCaption(target, texts(d.Id));
        else
            SetProperty(target, QStringView(id).mid(dot + 1), texts(d.Id));
    }
}

QWidget* DialogParent() {
    // Asked first because there may be no active window while another program has the focus, yet
    // an open modal dialog must still own the new one.
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    return MainForm();
}

void CenterOnScreen(QWidget* form) {
    QScreen* screen = form->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect r = form->frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    form->move(r.topLeft());
}

void CenterOnMainForm(QWidget* form) {
    QWidget* main = MainForm();
    if (!main || !main->isVisible() || main == form) {
        CenterOnScreen(form);
        return;
    }
    QRect r = form->frameGeometry();
    r.moveCenter(main->frameGeometry().center());
    form->move(r.topLeft());
}

}  // namespace nv
