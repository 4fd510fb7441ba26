// Answers the modal dialogs of a test in order: each step runs once on the
// first visible modal window it accepts. A step that closes its window by a
// click that opens another modal window must defer that click (Later), so
// that the script can answer the next one.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class TDialogScript {
public:
    using TStep = std::function<bool(QWidget*)>;  // true when it took the window

    TDialogScript() {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || FNext >= FSteps.size()) return;
            if (FSteps[FNext](w)) ++FNext;
        });
        FTimer.start();
    }
    TDialogScript& Then(TStep step) {
        FSteps.push_back(std::move(step));
        return *this;
    }
    // Closes the next message box with its escape button, keeping its text.
    TDialogScript& CloseMessage(QString* text = nullptr) {
        return Then([text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            if (text) *text = box->text();
            Later([box] {
                if (QAbstractButton* b = box->escapeButton())
                    b->click();
                else
                    box->reject();
            });
            return true;
        });
    }
    size_t Answered() const { return FNext; }
    bool Done() const { return FNext == FSteps.size(); }

    static void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

private:
    std::vector<TStep> FSteps;
    size_t FNext = 0;
    QTimer FTimer;
};

// Steps and lookups the dialog tests share.
namespace dialog_steps {

template <class T>
T* Find(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Clicks the button once the event loop runs again.
inline void ClickLater(QWidget* w, const char* button) {
    auto* b = Find<QPushButton>(w, button);
    TDialogScript::Later([b] { b->click(); });
}

// Takes the next message box with the button, keeping its text.
inline TDialogScript::TStep Answer(QMessageBox::StandardButton button, QString* text = nullptr) {
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        if (text) *text = box->text();
        QAbstractButton* b = box->button(button);
        EXPECT_NE(b, nullptr);
        TDialogScript::Later([b] { b->click(); });
        return true;
    };
}

// Takes the next window with the object name.
inline TDialogScript::TStep OnForm(const char* name, std::function<void(QWidget*)> act) {
    return [=](QWidget* w) {
        if (w->objectName() != QLatin1String(name)) return false;
        act(w);
        return true;
    };
}

}  // namespace dialog_steps
