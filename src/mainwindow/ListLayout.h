// The entry list's columns (their widths, order and visibility, kept in the
// settings ini, and the header's menu that shows or hides them) and the
// status bar below the window with its panels.
#pragma once

#include <memory>

class QAction;
class QObject;
class QWidget;

namespace nv {

class TMainViews;
class TPassFile;
class TSession;
struct TMainWindowControls;

class TListLayout {
public:
    // views: the entry list's model and sort order; controls: the list, its header menu and the status bar.
    TListLayout(const TSession& session, TMainViews& views, TMainWindowControls& controls, QWidget* window);
    ~TListLayout();
    TListLayout(const TListLayout&) = delete;
    TListLayout& operator=(const TListLayout&) = delete;

    // The header's menu and the status bar's panels.
    void CreateListLayout();
    void RetranslateListLayout();
    // The selection or row counts and the database's totals; emptied without a database.
    void UpdateStatusCounts();
    // The list's column widths, positions and visibility and the sort direction, in [MainList]
    // of the settings ini. Reading keeps a missing key's current value and stops at a bad one.
    void SaveColumnLayout();
    void LoadColumnLayout();
    void pmHeaderPopup();
    void popHeaderMIClick(QAction* item);
    // The panels' widths as shares of the bar's; a longer text keeps its room.
    void StatusBarResize();

private:
    TPassFile* WorkingFile() const;

    const TSession& FSession;
    TMainViews& FViews;
    TMainWindowControls& C;
    QWidget* const FWindow;
    // The context of the header menu's and the status bar's handlers: they end with this object.
    std::unique_ptr<QObject> FEvents;
};

}  // namespace nv
