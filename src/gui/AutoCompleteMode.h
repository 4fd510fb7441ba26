// The small always-on-top window of the auto-complete and suggest-password
// modes: it tells the user what to click and releases the caller's pointer
// capture on Escape or Cancel, which ends the mode.
#pragma once

#include "gui/Form.h"

class QLabel;
class QPushButton;

namespace nv {

class IPointerCapture;

class TfrmAutoCompleteMode : public TForm {
    Q_OBJECT
public:
    // product: the name the caption is formatted with.
    explicit TfrmAutoCompleteMode(const QString& product, QWidget* parent = nullptr);

    bool SuggestMode() const { return FSuggestMode; }
    void SetSuggestMode(bool value);
    // The capture that Escape and Cancel release (borrowed; may stay null).
    void SetPointerCapture(IPointerCapture* capture) { FCapture = capture; }
    // The corner of the reference rectangle by AutoCompletePos.
    static QPoint PlacementFor(int position, const QRect& workArea, QSize windowSize, QPoint current);

    void btnCancelClick();

    QLabel* Label1;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReleaseCapture();
    QString FProduct;
    IPointerCapture* FCapture = nullptr;
    bool FSuggestMode = false;
};

}  // namespace nv
