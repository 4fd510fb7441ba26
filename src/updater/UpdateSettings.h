// The update settings the updater and the main program share (key store,
// section "Settings": g_UpdateMode, g_UpdateInterval, g_LastCheck), and the
// updater's dialog for the first two.
#pragma once

#include "gui/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace nv {

// g_UpdateMode: 0 download and prompt, 1 notify only, 2 no automatic check.
enum TUpdateMode : int { umAutoDownload = 0, umNotify = 1, umNoAutoUpdates = 2 };

// Reads the three values into UpdateMode, UpdateInterval and g_LastCheck.
void LoadUpdaterSettings();
// Writes the three values.
void SaveUpdaterSettings();

class TfrmUpdateSettings : public TForm {
    Q_OBJECT
public:
    explicit TfrmUpdateSettings(QWidget* parent = nullptr);
    void LoadIntoControls(int mode, int interval);
    int CheckedMode() const;
    int Interval() const;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void rbClick();

    QGroupBox* GroupBox1;
    QRadioButton* rbAutoDownload;
    QRadioButton* rbAutoPrompt;
    QRadioButton* rbNoAutoUpdates;
    QLabel* lblInterval;
    QSpinBox* seInterval;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

// The dialog on the current mode and interval; on OK they take the dialog's
// values and true is returned (the caller saves them).
bool ShowUpdateSettings();

}  // namespace nv
