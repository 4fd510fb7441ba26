// The base of the dialogs that carry a header band in the accent colour with
// the program's logo on the left and a white symbol on the right, above their
// own controls.
//
// A derived dialog adds its controls below the header through FormLayout(),
// the body taking the spare height:
//
//     TfrmAskPassword::TfrmAskPassword(QWidget* parent) : TfrmDialogTemplate(parent) {
//         auto* body = new QWidget(this);
//         auto* grid = new QFormLayout(body);
//         ...
//         FormLayout()->addWidget(body, 1);
//         FormLayout()->addWidget(buttons);
//         RetranslateUi();
//     }
#pragma once

#include "gui/Form.h"

class QSvgWidget;
class QVBoxLayout;
class QFrame;

namespace nv {

class TfrmDialogTemplate : public TForm {
    Q_OBJECT
public:
    explicit TfrmDialogTemplate(QWidget* parent = nullptr);

protected:
    // The form's top-to-bottom layout, the header first; without margins, so
    // that the header spans the whole width.
    QVBoxLayout* FormLayout() const { return FFormLayout; }
    // Keeps the header at the very top, above top-aligned panels of the derived form.
    virtual void DoShow();
    void showEvent(QShowEvent* event) override;

    QFrame* FHeader;
    QSvgWidget* imgLogoleft;
    QSvgWidget* imgIconright;

private:
    QVBoxLayout* FFormLayout;
};

}  // namespace nv
