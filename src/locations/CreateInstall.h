// The installation onto a removable drive: the program folder, the chosen
// databases and, when the user asks for it, the settings copied to
// "Orlimet/Norvane/" on the drive, with the marker "usb.ini" that makes the
// copy run in portable mode. Only what is newer than the drive's copy is copied.
#pragma once

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace nv {

class IRemovableDrives;

// Bytes a file takes in the space estimate: whole 16 KiB blocks, one more
// when the size is already a multiple.
int64_t InstallBlockSize(int64_t size);
// Positive when source is newer than target (a missing target counts as oldest).
int64_t CompareFileAge(const std::string& source, const std::string& target);

// The copy plan: sources and targets at the same index, and the bytes it needs.
struct TInstallPlan {
    std::vector<std::string> Sources, Targets;
    int64_t SpaceRequired = 0;
    // Added only when the source exists, neither path is planned yet and the source is newer.
    bool Add(const std::string& source, const std::string& target);
};

// What the wizard needs of the main window; the main window installs it.
struct TInstallHooks {
    // Before a database is copied: when it is the open one with unsaved changes, ask and save.
    std::function<void(const std::string& path)> SaveOpenDatabase;
    // The open database's display name; empty while none is open.
    std::function<std::string()> OpenDatabase;
};
TInstallHooks& InstallHooks();

class TfrmCreateInstall : public TForm {
    Q_OBJECT
public:
    // drives null: the program's own.
    explicit TfrmCreateInstall(QWidget* parent = nullptr, IRemovableDrives* drives = nullptr);
    ~TfrmCreateInstall() override;

    bool HasDrives() const { return !AllDrives.empty(); }
    void cbDiskChange();
    void btNextClick();
    void btBackClick();
    // The plan for the current choices (run by Next before the space check).
    TInstallPlan BuildPlan();

    // Free bytes for the user on the file system of path; false when unreadable (statvfs by default).
    std::function<bool(const std::string& path, uint64_t& freeBytes)> FreeSpace;

    std::vector<std::string> AllDrives;  // mount points
    std::string FSourceDir, FTargetDir, FTargetPassDir;
    bool FInProgres = false;
    bool FAbort = false;

    QStackedWidget* Pages;
    QWidget *tsDestination, *tsProgress, *tsFinish;
    QLabel *lblHeadline, *lblIntro, *lblDisk, *lblFiles;
    QComboBox* cbDisk;
    QTreeWidget* lvPswFiles;
    QCheckBox* chkIniFile;
    QCheckBox* chkInfFile;
    QLabel *lblProgressHead, *lblWait, *lblSourceCaption, *lblSource, *lblTargetCaption, *lblTarget, *lblFileProgress,
        *lblTotalProgress;
    QProgressBar* ProgressBar1;
    QProgressBar* ProgressBar2;
    QLabel *lblFinishHead, *lblFinishText, *lblLog;
    QPlainTextEdit* memLog;
    QPushButton *btBack, *btNext, *btCancel;

protected:
    void RetranslateUi() override;
    void reject() override;

private:
    bool TestDriveAccess(bool withMessage);
    void FillDatabaseList();
    void UpdateButtons();
    bool Run(const TInstallPlan& plan);
    void CopyOne(const std::string& source, const std::string& target);

    IRemovableDrives* FDrives;
    std::unique_ptr<IRemovableDrives> FOwnDrives;
};

// The "USB Installation" command: the wizard, when there is a drive to offer.
void ShowInstallOnRemovableDrive();

}  // namespace nv
