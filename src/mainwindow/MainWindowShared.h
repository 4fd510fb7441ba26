// Small routines that several parts of the main window share.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include "base/Exceptions.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "gui/Storage.h"
#include "mainwindow/MainWindow.h"

namespace nv::mainwindow_shared {

// The policy check, false where it refused (after its message unless silent).
inline bool Allowed(TInfo2Item* item, uint32_t flags, uint32_t subFlags = 0, bool silent = false) {
    if (!item) return true;
    try {
        return ItemPolicyCheck(item, flags, subFlags, silent);
    } catch (const EAbort&) {
        return false;
    }
}

// The storage module's conditional access lets the entry be used (true without the module).
inline bool ConditionalAccessAllowed(TInfo2Item* item) {
    if (!dmStorage) return true;
    try {
        dmStorage->CheckConditionalAccess(item);
        return true;
    } catch (const EAbort&) {
        return false;
    }
}

// Every document entry below the list goes (their files stay with the source).
inline void RemoveDocuments(TInfo2Items& items) {
    for (int i = items.Count() - 1; i >= 0; --i) {
        if (items[i].InfoClass() == icDocument)
            items.Delete(i);
        else if (items[i].IsGroup())
            RemoveDocuments(items[i].SubItems);
    }
}

// Runs a handler, ending quietly at the silent abort; other errors reach the warning box.
template <class F>
std::function<void()> Guarded(F f) {
    return [f] {
        try {
            f();
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            TfrmPassMain::AppExceptionHandler(e);
        }
    };
}

}  // namespace nv::mainwindow_shared
