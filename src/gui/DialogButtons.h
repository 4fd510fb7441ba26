// The OK and Cancel row of the dialogs, and the wizards' Back, Next and Cancel.
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/Form.h"

namespace nv {

// Makes btnOK (the default button) and btnCancel on the form, right-aligned in a row.
inline QHBoxLayout* NewOkCancelRow(QWidget* form, QPushButton*& ok, QPushButton*& cancel) {
    ok = NewNamed<QPushButton>(form, "btnOK");
    ok->setDefault(true);
    cancel = NewNamed<QPushButton>(form, "btnCancel");
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

// A wizard's frame: its pages over btnBack, btnNext (the default button) and
// btnCancel, which closes the dialog.
inline void SetWizardFrame(QDialog* form, QWidget* pages, QPushButton*& back, QPushButton*& next,
                           QPushButton*& cancel) {
    back = NewNamed<QPushButton>(form, "btnBack");
    next = NewNamed<QPushButton>(form, "btnNext");
    cancel = NewNamed<QPushButton>(form, "btnCancel");
    next->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(back);
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, form, &QDialog::reject);
}

}  // namespace nv
