// The base of the program's forms: a dialog that sets its texts in
// RetranslateUi (at creation and again on every change of language) and
// places itself when first shown.
//
// A form built on it:
//
//     class TfrmExample : public TForm {
//         Q_OBJECT
//     public:
//         explicit TfrmExample(QWidget* parent = nullptr);   // builds the controls, then RetranslateUi()
//     protected:
//         void RetranslateUi() override;                     // ApplyFormTexts(this, kExampleTexts), then the texts
//                                                            // that code composes
//     private:
//         void btnOKClick();                                 // handlers carry the names of the form's design
//         QPushButton* btnOK;                                // controls too; objectName = member name
//     };
#pragma once

#include <QDialog>

namespace nv {

class TFormTexts;

class TForm : public QDialog {
    Q_OBJECT
public:
    // Where the form appears when first shown.
    enum TPosition { poDesigned, poScreenCenter, poMainFormCenter };

    explicit TForm(QWidget* parent = nullptr);

    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }

protected:
    // Sets every text of the form in the active language. Derived forms call it
    // at the end of their constructor; a change of language calls it again.
    virtual void RetranslateUi() {}
    // Sizes the form to its design size, grown where the contents need more
    // room (a longer translation, a larger font). With fixed the user cannot resize it.
    void FitToContents(QSize designSize, bool fixed);

    void changeEvent(QEvent* event) override;
    void setVisible(bool visible) override;

private:
    void ApplyPosition();

    TPosition FPosition = poMainFormCenter;
    bool FPlaced = false;
};

// Sets the texts of the form's controls from its table, in the active language:
// an identifier that is a control's objectName gives its caption (labels,
// buttons, group boxes, actions, menus, tab pages), "<name>.Hint" its tool tip,
// "<name>.TextHint" an edit's placeholder, and "Caption" the window title.
// Identifiers that name no control (such as "IDS_3") are left to the form.
void ApplyFormTexts(QWidget* form, const TFormTexts& texts);

// The window a new modal dialog belongs to: the active modal dialog, else the
// active window, else the main form; null when there is none.
QWidget* DialogParent();

// A child widget of the given type with its object name set.
template <class TWidget>
TWidget* NewNamed(QWidget* parent, const char* name) {
    auto* w = new TWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Centres a top-level widget on the main form when that is visible, else on the screen.
void CenterOnMainForm(QWidget* form);
void CenterOnScreen(QWidget* form);

}  // namespace nv
