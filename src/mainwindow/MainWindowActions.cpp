// The main window's shared commands on entries, folders, TANs and the
// database: made once, with their texts and keys; the parts that build a
// command connect its handler.
#include <QAction>
#include <QMenu>

#include "gui/Form.h"
#include "gui/Texts.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

const TFormTexts kActionTexts("TfrmPassMain", {
    {"acAdd", "Add"},
    {"acAddGroup", "New"},
    {"acModify", "Properties"},
    {"acDelete", "Delete"},
    {"acRenameGroup", "Rename"},
    {"acDeleteGroup", "Delete"},
    {"acGroupProps", "Properties"},
    {"acPrintPassword", "Print"},
    {"acChangeType", "Change type"},
    {"acImportList", "Import"},
    {"acExportList", "Export"},
    {"acPrintList", "Print"},
    {"acPaste", "Paste"},
    {"acCopy", "Copy"},
    {"acCut", "Cut"},
    {"acDuplicate", "Duplicate"},
    {"acSelectAll", "Select all"},
    {"acRegeneratePassword", "Regenerate password"},
    {"acCopyUserToClip", "User name"},
    {"acCopyPassToClip", "Password"},
    {"acCopyURLToClip", "URL"},
    {"acOpenURL", "Open URL"},
    {"acCreateShellLink", "Create Shell link"},
    {"acAutoCompletion", "Auto completion"},
    {"acPartialPassword", "Partial password"},
    {"acProtectedLogin", "Protected Sign-On"},
    {"acCopyTAN", "Copy TAN to Clipboard"},
    {"acEditTAN", "Edit active TAN"},
    {"acMarkTANasUsed", "Mark active TAN as used"},
    {"acGrantAccess", "Grant access"},
    {"acAnalyzePasswords", "Analyze"},
    {"acChangeListAccessKey", "Change authentication"},
    {"acSynchronize", "Synchronize databases"},
    {"acRestoreFromBin", "Restore"},
    {"acRestoreAll", "Restore all"},
    {"acEmptyRecyleBin", "Empty recycle bin"},
    {"acAddToFavorites", "Add to Favorites"},
    {"acRemoveFromFavorites", "Remove from Favorites"},
    {"acFavoritesMoveUp", "Move up"},
    {"acFavoritesMoveDown", "Move down"},
    {"acMoveUp", "Move up"},
    {"acMoveDown", "Move down"},
    {"acTopBar", "Top Bar"},
    {"acSharedEntries", "Shared entries"},
    {"miCustomFields", "Custom fields"},
    {"miActiveTAN", "Active TAN (%s)"},
});

}  // namespace

void TfrmPassMain::CreateEntryActions() {
    struct TActionDef {
        QAction* TfrmPassMain::* Member;
        const char* Name;
        QKeyCombination Key;
    };
    const QKeyCombination none{};
    const TActionDef defs[] = {
        {&TfrmPassMain::acAdd, "acAdd", Qt::CTRL | Qt::Key_Insert},
        {&TfrmPassMain::acAddGroup, "acAddGroup", none},
        {&TfrmPassMain::acModify, "acModify", Qt::CTRL | Qt::Key_M},
        {&TfrmPassMain::acDelete, "acDelete", Qt::CTRL | Qt::Key_Delete},
        {&TfrmPassMain::acRenameGroup, "acRenameGroup", none},
        {&TfrmPassMain::acDeleteGroup, "acDeleteGroup", none},
        {&TfrmPassMain::acGroupProps, "acGroupProps", none},
        {&TfrmPassMain::acPrintPassword, "acPrintPassword", none},
        {&TfrmPassMain::acChangeType, "acChangeType", Qt::CTRL | Qt::SHIFT | Qt::Key_T},
        {&TfrmPassMain::acImportList, "acImportList", none},
        {&TfrmPassMain::acExportList, "acExportList", none},
        {&TfrmPassMain::acPrintList, "acPrintList", Qt::CTRL | Qt::Key_P},
        {&TfrmPassMain::acPaste, "acPaste", Qt::CTRL | Qt::Key_V},
        {&TfrmPassMain::acCopy, "acCopy", Qt::CTRL | Qt::Key_C},
        {&TfrmPassMain::acCut, "acCut", Qt::CTRL | Qt::Key_X},
        {&TfrmPassMain::acDuplicate, "acDuplicate", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {&TfrmPassMain::acSelectAll, "acSelectAll", Qt::CTRL | Qt::Key_A},
        {&TfrmPassMain::acRegeneratePassword, "acRegeneratePassword", Qt::CTRL | Qt::SHIFT | Qt::Key_R},
        {&TfrmPassMain::acCopyUserToClip, "acCopyUserToClip", QKeyCombination(Qt::Key_F3)},
        {&TfrmPassMain::acCopyPassToClip, "acCopyPassToClip", QKeyCombination(Qt::Key_F2)},
        {&TfrmPassMain::acCopyURLToClip, "acCopyURLToClip", QKeyCombination(Qt::Key_F4)},
        {&TfrmPassMain::acOpenURL, "acOpenURL", QKeyCombination(Qt::Key_F5)},
        {&TfrmPassMain::acCreateShellLink, "acCreateShellLink", none},
        {&TfrmPassMain::acAutoCompletion, "acAutoCompletion", QKeyCombination(Qt::Key_F6)},
        {&TfrmPassMain::acPartialPassword, "acPartialPassword", none},
        {&TfrmPassMain::acProtectedLogin, "acProtectedLogin", none},
        {&TfrmPassMain::acCopyTAN, "acCopyTAN", none},
        {&TfrmPassMain::acEditTAN, "acEditTAN", none},
        {&TfrmPassMain::acMarkTANasUsed, "acMarkTANasUsed", none},
        {&TfrmPassMain::acGrantAccess, "acGrantAccess", Qt::CTRL | Qt::SHIFT | Qt::Key_G},
        {&TfrmPassMain::acAnalyzePasswords, "acAnalyzePasswords", none},
        {&TfrmPassMain::acChangeListAccessKey, "acChangeListAccessKey", none},
        {&TfrmPassMain::acSynchronize, "acSynchronize", none},
        {&TfrmPassMain::acRestoreFromBin, "acRestoreFromBin", none},
        {&TfrmPassMain::acRestoreAll, "acRestoreAll", none},
        {&TfrmPassMain::acEmptyRecyleBin, "acEmptyRecyleBin", none},
        {&TfrmPassMain::acAddToFavorites, "acAddToFavorites", none},
        {&TfrmPassMain::acRemoveFromFavorites, "acRemoveFromFavorites", none},
        {&TfrmPassMain::acFavoritesMoveUp, "acFavoritesMoveUp", none},
        {&TfrmPassMain::acFavoritesMoveDown, "acFavoritesMoveDown", none},
        {&TfrmPassMain::acMoveUp, "acMoveUp", Qt::CTRL | Qt::ALT | Qt::Key_Up},
        {&TfrmPassMain::acMoveDown, "acMoveDown", Qt::CTRL | Qt::ALT | Qt::Key_Down},
        {&TfrmPassMain::acTopBar, "acTopBar", Qt::CTRL | Qt::Key_T},
        {&TfrmPassMain::acSharedEntries, "acSharedEntries", none},
        {&TfrmPassMain::acAbout, "acAbout", none},
    };
    for (const TActionDef& def : defs) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(def.Name));
        if (def.Key != none) a->setShortcut(QKeySequence(def.Key));
        // Until its part connects a handler, a command stays off.
        a->setEnabled(false);
        addAction(a);
        this->*def.Member = a;
    }
    miCustomFields = new QMenu(this);
    miCustomFields->setObjectName(QStringLiteral("miCustomFields"));
    miActiveTAN = new QMenu(this);
    miActiveTAN->setObjectName(QStringLiteral("miActiveTAN"));
    pmOpenURL = new QMenu(this);
    pmOpenURL->setObjectName(QStringLiteral("pmOpenURL"));
}

void TfrmPassMain::RetranslateEntryActions() {
    ApplyFormTexts(this, kActionTexts);
    miCustomFields->setTitle(kActionTexts("miCustomFields"));
    miActiveTAN->setTitle(FormatText(kActionTexts("miActiveTAN"), {QStringLiteral("N/A")}));
}

}  // namespace nv
