// The updater's window: searches the update server at once, lists the newer
// setups of the installed edition, downloads the checked ones into a private
// folder (progress with cancel) and hands a verified Debian package to the
// desktop's package installer once the user agrees. Nothing downloaded is
// ever run by the updater itself. In background mode ("/bg") it shows no
// window: when updates exist it downloads them (mode 0) or only notifies
// (mode 1) through the desktop's notification, and ends by itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/crypto/Cipher.h"
#include "gui/Form.h"
#include "updater/UpdateNotifier.h"
#include "updater/core/DownloadFolder.h"
#include "updater/core/UpdateCheck.h"
#include "updater/core/UpdateTransfer.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

// What a run of the updater works with; the program fills it from the
// settings (DefaultUpdaterSetup), the tests with their own server and hooks.
struct TUpdaterSetup {
    bool Background = false;
    std::string Server;       // the update server's address (settings file, [Update] Server)
    std::string MainProgram;  // the main program beside the updater
    std::string InstalledVersion;
    std::string Edition = "STANDARD";
    TKey256 PublicKey{};
    TUpdateTransferOptions Transfer;
    std::string DownloadParent;  // where the private download folder is made; empty: $TMPDIR
    // The dialogue with the user and the desktop.
    std::function<void(const QString&)> Warn;
    std::function<bool(const QString&)> Ask;
    std::function<void(const QString&)> Inform;
    std::function<bool(const QString& file)> OpenPackage;
    std::function<std::unique_ptr<IUpdateNotifier>()> CreateNotifier;
};

// The program's setup: the settings, the built-in update key, message boxes,
// the desktop's opener for packages and its notification service.
TUpdaterSetup DefaultUpdaterSetup(bool background);

class TfrmUpdater : public TForm {
    Q_OBJECT
public:
    explicit TfrmUpdater(TUpdaterSetup setup, QWidget* parent = nullptr);
    ~TfrmUpdater() override;

    // Interactive: shows the window and searches; background: searches without a window.
    void Start();
    void SearchForUpdates();
    void UpdateButtons();
    void InstallUpdates();
    // Lists rows as a search that found them does (the screens show samples).
    void ListRows(std::vector<TUpdateRow> rows);

    bool UpdatesAvailable() const { return FUpdatesAvailable; }
    bool DownloadsAvailable() const { return FDownloadsAvailable; }
    bool Background() const { return FSetup.Background; }
    const std::vector<TUpdateRow>& Rows() const { return FRows; }
    const std::string& DownloadFolder() const { return FFolder.Path(); }

signals:
    // The run is over: the program ends.
    void Finished();

protected:
    void RetranslateUi() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void UpdateStrings();
    void btnDownloadClick();
    void btnInstallClick();
    void btnSettingsClick();
    void btnCancelClick();
    void lblWhatsNewClick();
    void TrayIcon1BalloonClick();
    void SetStatus(const QString& text);
    void AddRow(TUpdateRow row);
    void Notify(const QString& text);
    void End();
    bool Checked(int row) const;
    QString ImportanceName(int importance) const;
    QString DateText(const TUpdateRow& row) const;
    QString ErrorText(const std::exception& e) const;

    TUpdaterSetup FSetup;
    std::unique_ptr<TUpdateTransfer> FTransfer;
    std::unique_ptr<TUpdateCheck> FCheck;
    TDownloadFolder FFolder;
    std::vector<TUpdateRow> FRows;
    std::unique_ptr<IUpdateNotifier> FNotifier;
    std::string FExeVersion;
    bool FUpdatesAvailable = false;
    bool FDownloadsAvailable = false;
    bool FDownloading = false;
    bool FCancelRequested = false;
    bool FCloseAfterDownload = false;
    bool FNoticeClicked = false;
    bool FEnded = false;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QTreeWidget* lvUpdates;
    QProgressBar* ProgressBar1;
    QLabel* lblStatus;
    QLabel* lblWhatsNew;
    QWidget* pnlBottom;
    QPushButton* btnSettings;
    QPushButton* btnDownload;
    QPushButton* btnInstall;
    QPushButton* btnCancel;
};

}  // namespace nv
