#include "mainwindow/RecentFiles.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QWidget>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "gui/WidgetUtilities.h"
#include "mainwindow/RecentDocuments.h"
#include "mainwindow/SettingsWriter.h"
#include "session/Session.h"

namespace nv {

namespace {

constexpr int kMaxRecentFiles = 20;

// The stored form of a recent path: relative to the program folder for local paths.
std::string StoredRecentPath(const std::string& path) {
    return IsURLPath(path) ? path : MakePathRelativeToExe(path);
}

}  // namespace

TRecentFiles::TRecentFiles(IRecentFilesHost& host, const TSession& session, TSettingsWriter& settings,
                           QMenu* reopenMenu, QMenu* recentMenu, QObject* context)
    : FHost(host), FSession(session), FSettings(settings), miReopen(reopenMenu), popMRU(recentMenu), FContext(context) {}

void TRecentFiles::AddToMRUList(const std::string& path) {
    if (Trim(path).empty()) return;
    const std::string stored = StoredRecentPath(path);
    // Case-sensitive: two names that differ by letter case are two files here.
    for (int i = RecentFiles.Count() - 1; i >= 0; --i)
        if (RecentFiles[i] == stored) RecentFiles.Delete(i);
    RecentFiles.Insert(0, stored);
    while (RecentFiles.Count() > kMaxRecentFiles) RecentFiles.Delete(RecentFiles.Count() - 1);
    if (StoreMRU && FSession.CurrentFile().Location == flLocal && !IsURLPath(path)) {
        // The desktop's list waits for the window's paint: its file and the type lookup are slow.
        auto* window = qobject_cast<QWidget*>(FContext);
        if (window)
            CallAfterNextPaint(window, kAfterPaintWaitMs,
                               [file = ExpandPathFromExe(path)] { AddToRecentDocuments(file); });
        else
            AddToRecentDocuments(ExpandPathFromExe(path));
    }
    BuildMRUList();
    FSettings.WriteSettingsSoon();  // the list and, after an open, the last database
}

void TRecentFiles::DeleteFromMRUList(const std::string& path) {
    const std::string stored = StoredRecentPath(path);
    for (int i = RecentFiles.Count() - 1; i >= 0; --i)
        if (RecentFiles[i] == stored || RecentFiles[i] == path) RecentFiles.Delete(i);
    BuildMRUList();
    FSettings.WriteSettingsSoon();
}

void TRecentFiles::BuildMRUList() {
    miReopen->clear();
    popMRU->clear();
    for (int i = RecentFiles.Count() - 1; i >= 0; --i)
        if (Trim(RecentFiles[i]).empty()) RecentFiles.Delete(i);
    for (const std::string& entry : RecentFiles) {
        const QString path = QString::fromStdString(ExpandPathFromExe(entry));
        for (QMenu* menu : {miReopen, popMRU}) {
            QAction* item = menu->addAction(QIcon::fromTheme(QStringLiteral("document-open-recent")), path);
            item->setStatusTip(path);
            item->setToolTip(path);
            QObject::connect(item, &QAction::triggered, FContext, [this, path] { FHost.MRUOpenFile(path.toStdString()); });
        }
    }
    miReopen->setEnabled(!miReopen->isEmpty());
}

}  // namespace nv
