#include "gui/Form.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "gui/MainWindowServices.h"

namespace nv {

TForm::TForm(QWidget* parent) : QDialog(parent) {}

void TForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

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
    if (QLayout* l = layout()) l->activate();
    QSize size = designSize.expandedTo(minimumSizeHint());
    if (QLayout* l = layout(); l && l->hasHeightForWidth())
        size.setHeight(std::max(size.height(), l->totalHeightForWidth(size.width())));
    else
        size = size.expandedTo(sizeHint());
    if (fixed)
        setFixedSize(size);
    else
        resize(size);
}

QWidget* DialogParent() {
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
