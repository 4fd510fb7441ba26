/*
 * Takes stock of the program's hooks and services: a list of named points, each with a flag
 * telling whether something is installed there at that moment. Plain pointers are tested against
 * null, service locators by the type of the object they return, and hooks by whether they hold a
 * function; none of the hooks is called. RunNorvane hands the list to CheckWiring together with
 * the window's commands, so it has to be built after InstallProgramHooks and before
 * ReleaseProgramHooks, which empties some of the same hooks.
 */
#include "mainwindow/FolderCommands.h"
#include "mainwindow/ProgramWiring.h"

#include <typeinfo>

#include "app/AppServices.h"

#include "browser/BrowserPrompts.h"
#include "database/model/Picture.h"
#include "database/settings/PolicyContainer.h"
#include "entries/EntryEditorServices.h"
#include "entries/ImagesEditor.h"
#include "entries/PasswordToolsServices.h"
#include "exchange/ExportWizard.h"
#include "exchange/ImportWizard.h"
#include "gui/DatabaseManagerServices.h"
#include "gui/EntryToolsServices.h"
#include "gui/GroupProperties.h"
#include "gui/MainWindowServices.h"
#include "gui/OptionsDialog.h"
#include "gui/PartialPassword.h"
#include "gui/Storage.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/DatabaseManager.h"
#include "locations/DatabaseManagerInternet.h"
#include "mainwindow/MainWindow.h"
#include "server/Sharing.h"

namespace nv {

namespace {
// A locator without an installed service answers with its interface's own
// quiet defaults: an object of exactly that type.
template <class Interface>
bool Installed(const Interface& service) {
    // For a reference to a class with virtual functions typeid gives the type of the object
    // itself, so a plain IAppServices compares equal and counts as not installed, while an object
    // of a derived class counts as installed. An interface without virtual functions would always
    // compare equal. The calls below name the interface explicitly, so that the comparison stays
    // with the interface even if a locator is declared to return a derived type.
    return typeid(service) != typeid(Interface);
}
}  // namespace

// Hooks and services with a default of their own are not listed: the main
// window's document chooser, remote launcher and chooser of outside files, the
// internet transfers' prompts, the key store, the desktop shell, the drives.
std::vector<TWiringPoint> ProgramWiring(const TfrmPassMain& window) {
    // The flags are computed once, during this call; a hook set later does not change a list
    // already returned. A row holds the name, the flag and, where given, a descriptive text and
    // the names of commands tied to the point. One command may stand in several rows:
    // acSynchronize is in four, from the two downloads to ReleaseServerStream, and acExportList in
    // two. The casts are spelled out because a function object does not convert to bool implicitly
    // in a braced list. A new hook needs its own row here, or its absence goes unreported.
    return {
        // The context and the services below the forms.
        {"dmStorage", dmStorage != nullptr},
        {"SettingsContainer", SettingsContainer != nullptr},
        {"PolicyContainer", PolicyContainer != nullptr},
        {"PictureDecoder", PictureDecoder() != nullptr},
        {"PolicyPrompt", PolicyPrompt() != nullptr},
        {"AppServices", Installed<IAppServices>(AppServices())},
        {"MainWindow", Installed<IMainWindow>(MainWindow())},
        {"DatabaseManager", Installed<IDatabaseManager>(DatabaseManager())},
        {"EntryTools", Installed<IEntryTools>(EntryTools())},
        {"EntryEditorHost", Installed<IEntryEditorHost>(EntryEditorHost())},
        {"ImagesEditorHost", Installed<IImagesEditorHost>(ImagesEditorHost())},
        {"PasswordToolsHost", Installed<IPasswordToolsHost>(PasswordToolsHost())},
        {"SharingServer", Installed<ISharingServer>(SharingServer())},
        {"InternetLocations", Installed<IInternetLocations>(InternetLocations())},
        {"ManagerServer", Installed<IManagerServer>(ManagerServer())},
        // EntryEditorDialogs
        {"EntryEditorDialogs.EditCustomField", static_cast<bool>(EntryEditorDialogs().EditCustomField)},
        {"EntryEditorDialogs.ChangeSecondPassword", static_cast<bool>(EntryEditorDialogs().ChangeSecondPassword)},
        {"EntryEditorDialogs.URLTemplate", static_cast<bool>(EntryEditorDialogs().URLTemplate)},
        {"EntryEditorDialogs.SequenceEditor", static_cast<bool>(EntryEditorDialogs().SequenceEditor)},
        {"EntryEditorDialogs.PasswordGenerator", static_cast<bool>(EntryEditorDialogs().PasswordGenerator)},
        {"EntryEditorDialogs.CompareDetails", static_cast<bool>(EntryEditorDialogs().CompareDetails)},
        {"EntryEditorDialogs.SelectIcon", static_cast<bool>(EntryEditorDialogs().SelectIcon)},
        {"EntryEditorDialogs.LoadEntryFavicon", static_cast<bool>(EntryEditorDialogs().LoadEntryFavicon)},
        {"EntryEditorDialogs.EditTAN", static_cast<bool>(EntryEditorDialogs().EditTAN)},
        {"EntryEditorDialogs.EditTANList", static_cast<bool>(EntryEditorDialogs().EditTANList)},
        {"EntryEditorDialogs.ShowAttachment", static_cast<bool>(EntryEditorDialogs().ShowAttachment)},
        {"EntryEditorDialogs.ConfirmMasterPassword", static_cast<bool>(EntryEditorDialogs().ConfirmMasterPassword)},
        {"EntryEditorDialogs.EditWebFormData", static_cast<bool>(EntryEditorDialogs().EditWebFormData)},
        {"EntryEditorDialogs.OpenURL", static_cast<bool>(EntryEditorDialogs().OpenURL)},
        {"EntryEditorDialogs.OpenFile", static_cast<bool>(EntryEditorDialogs().OpenFile)},
        {"EntryEditorDialogs.CopyItemFieldToClipboard",
         static_cast<bool>(EntryEditorDialogs().CopyItemFieldToClipboard)},
        {"VirtualKeyboardServices.Show", static_cast<bool>(VirtualKeyboardServices().Show)},
        {"VirtualKeyboardServices.Hide", static_cast<bool>(VirtualKeyboardServices().Hide)},
        {"EntryEditorDialogs.ShowVirtualKeyboard", static_cast<bool>(EntryEditorDialogs().ShowVirtualKeyboard)},
        {"EntryEditorDialogs.HideVirtualKeyboard", static_cast<bool>(EntryEditorDialogs().HideVirtualKeyboard)},
        // BrowserPromptServices
        {"BrowserPromptServices.Windows", static_cast<bool>(BrowserPromptServices().Windows)},
        {"BrowserPromptServices.SelectedCollection", static_cast<bool>(BrowserPromptServices().SelectedCollection)},
        {"BrowserPromptServices.SetModified", static_cast<bool>(BrowserPromptServices().SetModified)},
        {"BrowserPromptServices.InTopBarMode", static_cast<bool>(BrowserPromptServices().InTopBarMode)},
        {"BrowserPromptServices.ServerDatabase", static_cast<bool>(BrowserPromptServices().ServerDatabase)},
        {"BrowserPromptServices.EditInfoItem", static_cast<bool>(BrowserPromptServices().EditInfoItem)},
        {"BrowserPromptServices.ShowVirtualKeyboard", static_cast<bool>(BrowserPromptServices().ShowVirtualKeyboard)},
        {"BrowserPromptServices.HideVirtualKeyboard", static_cast<bool>(BrowserPromptServices().HideVirtualKeyboard)},
        // DatabaseDialogHooks
        {"DatabaseDialogHooks.EditCustomField", static_cast<bool>(DatabaseDialogHooks().EditCustomField)},
        {"DatabaseDialogHooks.SelectIcon", static_cast<bool>(DatabaseDialogHooks().SelectIcon)},
        {"DatabaseDialogHooks.IconListsChanged", static_cast<bool>(DatabaseDialogHooks().IconListsChanged)},
        {"DatabaseDialogHooks.RefreshSiteIcons", static_cast<bool>(DatabaseDialogHooks().RefreshSiteIcons)},
        {"DatabaseDialogHooks.EditStringList", static_cast<bool>(DatabaseDialogHooks().EditStringList)},
        {"DatabaseDialogHooks.SaveDatabase", static_cast<bool>(DatabaseDialogHooks().SaveDatabase)},
        {"DatabaseDialogHooks.DatabaseChanged", static_cast<bool>(DatabaseDialogHooks().DatabaseChanged)},
        {"DatabaseDialogHooks.EasyPasswordGenerator", static_cast<bool>(DatabaseDialogHooks().EasyPasswordGenerator)},
        // OptionsDialogHooks
        {"OptionsDialogHooks.EntryColumns", static_cast<bool>(OptionsDialogHooks().EntryColumns)},
        {"OptionsDialogHooks.SetEntryColumnVisible", static_cast<bool>(OptionsDialogHooks().SetEntryColumnVisible)},
        {"OptionsDialogHooks.SequenceEditor", static_cast<bool>(OptionsDialogHooks().SequenceEditor)},
        {"OptionsDialogHooks.SelectCustomBrowser", static_cast<bool>(OptionsDialogHooks().SelectCustomBrowser)},
        {"OptionsDialogHooks.SetAddOnPassword", static_cast<bool>(OptionsDialogHooks().SetAddOnPassword)},
        {"OptionsDialogHooks.ClearAddOnPassword", static_cast<bool>(OptionsDialogHooks().ClearAddOnPassword)},
        {"OptionsDialogHooks.CustomizeTopBar", static_cast<bool>(OptionsDialogHooks().CustomizeTopBar)},
        {"OptionsDialogHooks.ShowHelp", static_cast<bool>(OptionsDialogHooks().ShowHelp)},
        // DatabaseManagerHooks
        {"DatabaseManagerHooks.CurrentFile", static_cast<bool>(DatabaseManagerHooks().CurrentFile)},
        {"DatabaseManagerHooks.DeleteFromMRU", static_cast<bool>(DatabaseManagerHooks().DeleteFromMRU)},
        {"DatabaseManagerHooks.CreateDatabase", static_cast<bool>(DatabaseManagerHooks().CreateDatabase)},
        {"DatabaseManagerHooks.BrowseFile", static_cast<bool>(DatabaseManagerHooks().BrowseFile)},
        {"DatabaseManagerHooks.FillServerFiles", static_cast<bool>(DatabaseManagerHooks().FillServerFiles)},
        // GroupPropertiesHooks
        {"GroupPropertiesHooks.IsServerDatabase", static_cast<bool>(GroupPropertiesHooks().IsServerDatabase)},
        {"GroupPropertiesHooks.UpdateFolder", static_cast<bool>(GroupPropertiesHooks().UpdateFolder)},
        {"GroupPropertiesHooks.AddCategory", static_cast<bool>(GroupPropertiesHooks().AddCategory)},
        {"GroupPropertiesHooks.LastServerResponse", static_cast<bool>(GroupPropertiesHooks().LastServerResponse)},
        {"GroupPropertiesHooks.SelectIcon", static_cast<bool>(GroupPropertiesHooks().SelectIcon)},
        {"GroupPropertiesHooks.IconsChanged", static_cast<bool>(GroupPropertiesHooks().IconsChanged)},
        {"GroupPropertiesHooks.LargeImage", static_cast<bool>(GroupPropertiesHooks().LargeImage)},
        // PartialPasswordHost
        {"PartialPasswordHost.MainFormVisible", static_cast<bool>(PartialPasswordHost().MainFormVisible)},
        {"PartialPasswordHost.ShowMainForm", static_cast<bool>(PartialPasswordHost().ShowMainForm)},
        {"PartialPasswordHost.DatabaseShowsPasswords", static_cast<bool>(PartialPasswordHost().DatabaseShowsPasswords)},
        {"PartialPasswordHost.CopyToClipboard", static_cast<bool>(PartialPasswordHost().CopyToClipboard)},
        {"PartialPasswordHost.WindowAtPoint", static_cast<bool>(PartialPasswordHost().WindowAtPoint)},
        {"PartialPasswordHost.TypeTextAtPoint", static_cast<bool>(PartialPasswordHost().TypeTextAtPoint)},
        // ToolDialogs
        {"ToolDialogs.PrintEntries", static_cast<bool>(window.Tools().ToolDialogs.PrintEntries)},
        {"ToolDialogs.PrintFavorites", static_cast<bool>(window.Tools().ToolDialogs.PrintFavorites)},
        {"ToolDialogs.PrintSelected", static_cast<bool>(window.Tools().ToolDialogs.PrintSelected)},
        {"ToolDialogs.ImportWizard", static_cast<bool>(window.Tools().ToolDialogs.ImportWizard), {}, {"acImportList"}},
        {"ToolDialogs.ExportWizard", static_cast<bool>(window.Tools().ToolDialogs.ExportWizard), {}, {"acExportList"}},
        {"ImportWizardHooks.OpenDatabaseFile", static_cast<bool>(ImportWizardHooks().OpenDatabaseFile)},
        {"ImportWizardHooks.LastServerResponse", static_cast<bool>(ImportWizardHooks().LastServerResponse)},
        {"ExportWizardHooks.CurrentViewEntries", static_cast<bool>(ExportWizardHooks().CurrentViewEntries)},
        {"ToolDialogs.AskReasonForPrint", static_cast<bool>(window.Tools().ToolDialogs.AskReasonForPrint), {}, {"acPrintList", "acPrintFolder", "acPrintPassword"}},
        {"ToolDialogs.AskReasonForExport", static_cast<bool>(window.Tools().ToolDialogs.AskReasonForExport), {}, {"acExportList"}},
        {"ToolDialogs.StartPrinting", static_cast<bool>(window.Tools().ToolDialogs.StartPrinting)},
        {"ToolDialogs.StartExport", static_cast<bool>(window.Tools().ToolDialogs.StartExport)},
        {"ToolDialogs.ConfirmMasterPassword", static_cast<bool>(window.Tools().ToolDialogs.ConfirmMasterPassword)},
        {"ToolDialogs.DownloadInternetFile", static_cast<bool>(window.Tools().ToolDialogs.DownloadInternetFile), {}, {"acSynchronize"}},
        {"ToolDialogs.DownloadCloudFile", static_cast<bool>(window.Tools().ToolDialogs.DownloadCloudFile), {}, {"acSynchronize"}},
        {"ToolDialogs.SynchronizeDatabases", static_cast<bool>(window.Tools().ToolDialogs.SynchronizeDatabases), {},
         {"acSynchronize"}},
        {"ToolDialogs.ReleaseServerStream", static_cast<bool>(window.Tools().ToolDialogs.ReleaseServerStream), {},
         {"acSynchronize"}},
        {"ToolDialogs.InstallOnRemovableDrive", static_cast<bool>(window.Tools().ToolDialogs.InstallOnRemovableDrive), {}, {"acInstallUSB"}},
        {"ToolDialogs.EditGlobalFields", static_cast<bool>(window.Tools().ToolDialogs.EditGlobalFields), {}, {"acGlobalFields"}},
        {"ToolDialogs.ChangeAuthentication", static_cast<bool>(window.Tools().ToolDialogs.ChangeAuthentication), {}, {"acChangeListAccessKey"}},
        {"ToolDialogs.CleanUpPasswords", static_cast<bool>(window.Tools().ToolDialogs.CleanUpPasswords), {}, {"acCheckOldPasswords"}},
        {"ToolDialogs.DuplicateSearch", static_cast<bool>(window.Tools().ToolDialogs.DuplicateSearch), {}, {"acSearchDuplicates"}},
        {"ToolDialogs.SearchAndReplace", static_cast<bool>(window.Tools().ToolDialogs.SearchAndReplace), {}, {"acSearchAndReplace"}},
        {"ToolDialogs.AutoSequences", static_cast<bool>(window.Tools().ToolDialogs.AutoSequences), {}, {"acAutoSequences"}},
        {"ToolDialogs.ManageInternetServers", static_cast<bool>(window.Tools().ToolDialogs.ManageInternetServers)},
        {"ToolDialogs.AboutBox", static_cast<bool>(window.Tools().ToolDialogs.AboutBox)},
        {"ToolDialogs.RatingPrompt", static_cast<bool>(window.Tools().ToolDialogs.RatingPrompt)},
        {"ToolDialogs.IntroVideo", static_cast<bool>(window.Tools().ToolDialogs.IntroVideo)},
        // ServerRequests
        {"ServerRequests.EnsureConnected", static_cast<bool>(window.ServerRequests.EnsureConnected)},
        {"ServerRequests.RenameFolder", static_cast<bool>(window.ServerRequests.RenameFolder)},
        {"ServerRequests.AddCategory", static_cast<bool>(window.ServerRequests.AddCategory)},
        {"ServerRequests.DeleteCategory", static_cast<bool>(window.ServerRequests.DeleteCategory)},
        {"ServerRequests.CreateItem", static_cast<bool>(window.ServerRequests.CreateItem)},
        {"ServerRequests.CreateFolder", static_cast<bool>(window.ServerRequests.CreateFolder)},
        {"ServerRequests.UpdateItem", static_cast<bool>(window.ServerRequests.UpdateItem)},
        {"ServerRequests.LockItem", static_cast<bool>(window.ServerRequests.LockItem)},
        {"ServerRequests.UnlockItem", static_cast<bool>(window.ServerRequests.UnlockItem)},
        {"ServerRequests.DeleteItems", static_cast<bool>(window.ServerRequests.DeleteItems)},
        {"ServerRequests.MoveItem", static_cast<bool>(window.ServerRequests.MoveItem)},
        {"ServerRequests.AccessItem", static_cast<bool>(window.ServerRequests.AccessItem)},
        {"ServerRequests.AddPermission", static_cast<bool>(window.ServerRequests.AddPermission)},
        {"ServerRequests.RevokePermission", static_cast<bool>(window.ServerRequests.RevokePermission)},
        {"ServerRequests.RequestApproval", static_cast<bool>(window.ServerRequests.RequestApproval)},
        {"ServerRequests.BreakSeal", static_cast<bool>(window.ServerRequests.BreakSeal)},
        {"ServerRequests.CreateDocument", static_cast<bool>(window.ServerRequests.CreateDocument)},
        {"ServerRequests.LoadDocument", static_cast<bool>(window.ServerRequests.LoadDocument)},
        {"ServerRequests.AddImage", static_cast<bool>(window.ServerRequests.AddImage)},
        {"ServerRequests.DeleteImage", static_cast<bool>(window.ServerRequests.DeleteImage)},
        {"ServerRequests.LastServerResponse", static_cast<bool>(window.ServerRequests.LastServerResponse)},
        // EntryDialogs
        {"EntryDialogs.EntryEditor", static_cast<bool>(window.EntryCommands().EntryDialogs.EntryEditor)},
        {"EntryDialogs.NewEntryEditor", static_cast<bool>(window.EntryCommands().EntryDialogs.NewEntryEditor)},
        {"EntryDialogs.DocumentEditor", static_cast<bool>(window.EntryCommands().EntryDialogs.DocumentEditor)},
        {"EntryDialogs.NewDocumentEditor", static_cast<bool>(window.EntryCommands().EntryDialogs.NewDocumentEditor)},
        {"EntryDialogs.EditMultipleEntries", static_cast<bool>(window.EntryCommands().EntryDialogs.EditMultipleEntries)},
        {"EntryDialogs.ChangeEntryType", static_cast<bool>(window.EntryCommands().EntryDialogs.ChangeEntryType)},
        {"EntryDialogs.ShowGrantAccess", static_cast<bool>(window.EntryCommands().EntryDialogs.ShowGrantAccess)},
        {"EntryDialogs.ShowSharedEntries", static_cast<bool>(window.EntryCommands().EntryDialogs.ShowSharedEntries)},
        {"EntryDialogs.AskReasonForDelete", static_cast<bool>(window.EntryCommands().EntryDialogs.AskReasonForDelete)},
        // EntryUse
        {"EntryUse.ShowPartialPassword", static_cast<bool>(window.EntryUse().ShowPartialPassword)},
        // TfrmPassMain
        {"TBrowserLink.SelectEntryForWebForm", static_cast<bool>(window.Browser().SelectEntryForWebForm)},
        {"TBrowserLink.AssociateURLWithEntry", static_cast<bool>(window.Browser().AssociateURLWithEntry)},
        {"TBrowserLink.ConfirmAddPassword", static_cast<bool>(window.Browser().ConfirmAddPassword)},
        {"TBrowserLink.ConfirmUpdatePassword", static_cast<bool>(window.Browser().ConfirmUpdatePassword)},
        {"TBrowserLink.StorePasswordForFiles", static_cast<bool>(window.Browser().StorePasswordForFiles)},
        {"TBrowserLink.SetAddOnPassword", static_cast<bool>(window.Browser().SetAddOnPassword)},
        {"TBrowserLink.LoadNewEntryFavicon", static_cast<bool>(window.Browser().LoadNewEntryFavicon)},
        {"TfrmPassMain.ChooseDatabase", static_cast<bool>(window.Opener().ChooseDatabase)},
        {"TfrmPassMain.ChooseNewDatabase", static_cast<bool>(window.Opener().ChooseNewDatabase)},
        {"TfrmPassMain.NewDatabaseDialog", static_cast<bool>(window.Opener().NewDatabaseDialog)},
        {"TfrmPassMain.SaveDatabase", static_cast<bool>(window.Saver().SaveDatabase)},
        {"TfrmPassMain.EditStringList", static_cast<bool>(window.EditStringList)},
        {"TfrmPassMain.EditGroupProperties", static_cast<bool>(window.FolderCommands().EditGroupProperties)},
        {"TfrmPassMain.ShowDatabaseProperties", static_cast<bool>(window.ShowDatabaseProperties)},
        {"TfrmPassMain.AskAccessPermission", static_cast<bool>(window.ClipboardCopier().AskAccessPermission),
         "the top bar"},
        {"TfrmPassMain.CreateTopBar", static_cast<bool>(window.TopBar().CreateTopBar)},
        {"TfrmPassMain.ShowProtectedLogin", static_cast<bool>(window.EntryList().ShowProtectedLogin),
         "the protected sign-on window"},
        {"TfrmPassMain.CustomModeEditor", static_cast<bool>(window.Modes().CustomModeEditor)},
        {"TfrmPassMain.CreateDatabaseBackup", static_cast<bool>(window.Modes().CreateDatabaseBackup)},
        {"TfrmPassMain.ShowOptionsDialog", static_cast<bool>(window.Appearance().ShowOptionsDialog)},
    };
}

}  // namespace nv
