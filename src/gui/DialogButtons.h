// The OK and Cancel row of the dialogs.
#pragma once

#include <QHBoxLayout>
#include <QPushButton>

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

}  // namespace nv
