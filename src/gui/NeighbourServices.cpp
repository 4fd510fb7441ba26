/*
 * Hands out the installed database manager and entry tools, or a default object built on first
 * use; setting null brings the default back. The installed pointers are not owned, so they must
 * stay valid while set.
 */
#include "database/model/Info2Item.h"
#include "gui/DatabaseManagerServices.h"
#include "gui/EntryToolsServices.h"

namespace nv {

namespace {
IDatabaseManager* g_DatabaseManager = nullptr;
IEntryTools* g_EntryTools = nullptr;
}  // namespace

IDatabaseManager& DatabaseManager() {
    if (g_DatabaseManager) return *g_DatabaseManager;
    static IDatabaseManager defaults;
    return defaults;
}

void SetDatabaseManager(IDatabaseManager* manager) {
    g_DatabaseManager = manager;
}

// Asks nothing: it succeeds if SecondEye is unset or a second key is already present.
bool IEntryTools::PromptSecondPassword(TInfo2Item& item) {
    return !item.SecondEye || item.SecondKey() != nullptr;
}

IEntryTools& EntryTools() {
    if (g_EntryTools) return *g_EntryTools;
    static IEntryTools defaults;
    return defaults;
}

void SetEntryTools(IEntryTools* tools) {
    g_EntryTools = tools;
}

}  // namespace nv
