// Two small databases, each in a session of its own, for the synchronisation's tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "base/DateTime.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "session/Session.h"
#include "sync/core/SyncApply.h"
#include "sync/core/SyncRows.h"

namespace nv::synctest {

// A fixed day with a time of its own per step, so that "newer" is certain.
inline TDateTime At(int seconds) {
    return 46000.5 + seconds / 86400.0;
}

struct TSyncDatabase {
    TSession Session;
    TSyncSide Side{Session};
    explicit TSyncDatabase(const std::string& file) {
        Session.Open(std::make_unique<TPassFile>());
        Session.CurrentFile().LocalFileName = file;
        Session.CurrentFile().DisplayFileName = file;
        Session.CurrentFile().FileType = ftPSWE;
    }
    TPassFile& Db() { return *Session.WorkingFile(); }
    // The folder at the path ("A/B"; empty: the top level), made where missing.
    TInfo2Items& Folder(const std::string& path) {
        TInfo2Items* list = &Db().Passwords;
        if (path.empty()) return *list;
        size_t from = 0;
        while (from <= path.size()) {
            const size_t to = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, to - from);
            TInfo2Item* folder = nullptr;
            for (int i = 0; i < list->Count(); ++i)
                if ((*list)[i].IsGroup() && (*list)[i].ID == name) folder = &(*list)[i];
            if (!folder) {
                folder = &list->Add();
                folder->ID = name;
                folder->SetIsGroup(true);
            }
            list = &folder->SubItems;
            from = to + 1;
        }
        return *list;
    }
    TInfo2Item& Put(const std::string& path, const std::string& id, const std::string& fingerPrint, int changed,
                    const std::string& password = "secret") {
        TInfo2Item& item = Folder(path).Add();
        item.ID = id;
        item.SetFingerPrint(fingerPrint);
        item.SetPass(password);
        item.SetCDate(At(changed));
        return item;
    }
    TInfo2Item* Find(const std::string& fingerPrint) { return Db().Passwords.FindByFinger(fingerPrint, true); }
    // "folder/sub/name" of every entry, depth first, folders included ("name/").
    std::string Tree() {
        std::string text;
        Dump(Db().Passwords, "", text);
        return text;
    }

private:
    static void Dump(TInfo2Items& list, const std::string& prefix, std::string& text) {
        for (int i = 0; i < list.Count(); ++i) {
            TInfo2Item& item = list[i];
            if (!text.empty()) text += " | ";
            text += prefix + "[" + item.ID + "]" + (item.IsGroup() ? "/" : "");
            if (item.IsGroup()) Dump(item.SubItems, prefix + "[" + item.ID + "]/", text);
        }
    }
};

}  // namespace nv::synctest
