// The edit control of every password input (and of the plain login fields of
// the browser prompts). It masks its text while PasswordCharXP is not 0, keeps
// the text from everyone but the program (accessibility clients and input
// methods get nothing of it), and overwrites its text buffers when cleared or
// destroyed. Controls can sit inside it, such as a button that shows the text.
#pragma once

#include <QLineEdit>
#include <QMargins>
#include <QPointer>

#include <vector>

namespace nv {

class TPasswordEditXP : public QLineEdit {
    Q_OBJECT
public:
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

    explicit TPasswordEditXP(QWidget* parent = nullptr);
    ~TPasswordEditXP() override;

    // The text as typed. Reading refreshes the control's own copy.
    QString GetText() const;
    // Sets the text and fires textChanged when it differs from what the control shows.
    void SetText(const QString& value);
    QString text() const { return GetText(); }
    void setText(const QString& value) { SetText(value); }

    // Any character but 0 masks the text (with the style's own mask character); 0 shows it.
    QChar PasswordCharXP() const { return FPasswordCharXP; }
    void SetPasswordCharXP(QChar value);

    bool PreventHooks() const { return FPreventHooks; }
    void SetPreventHooks(bool value) { FPreventHooks = value; }

    // Multiline also sets WantTabs and WantReturns. The control stays a single
    // line: Qt's line edit has no multi-line form.
    bool Multiline() const { return FMultiline; }
    void SetMultiline(bool value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value) { FScrollBars = value; }
    // Tab and Return stay in the control instead of moving the focus or pressing the default button.
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value) { FWantReturns = value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool value) { FWantTabs = value; }

    // Overwrites the text with as many letters "P" as the text last read or
    // written through Text had, so that the control's buffer no longer holds it.
    // Callers that want an empty field clear it afterwards.
    void SecureClear();

    // Places a control inside the edit at its left or right side, filling the
    // edit's height less the margins; the text keeps clear of it.
    void AddInnerControl(QWidget* control, Qt::AlignmentFlag side, QMargins margins = {});
    // Text margins from the inner controls: per side the sum of width plus left and right margin.
    void UpdateMargins();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    struct TInnerControl {
        QPointer<QWidget> Control;
        Qt::AlignmentFlag Side;
        QMargins Margins;
    };
    void LayoutInnerControls();

    mutable QString FText;  // the control's own copy, refreshed by every read and write of Text
    QChar FPasswordCharXP{u'*'};
    bool FPreventHooks = true;
    bool FMultiline = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = false;
    bool FWantTabs = false;
    std::vector<TInnerControl> FInner;
};

}  // namespace nv
