// A test's database that a session holds while it counts as open and hands
// back while it does not, so that a test can switch between the two.
#pragma once

#include <memory>

#include "database/model/PassFile.h"
#include "session/Session.h"

// A new empty database opened in the session; the session owns it.
inline nv::TPassFile& OpenNewDatabase(nv::TSession& session) {
    session.Open(std::make_unique<nv::TPassFile>());
    return *session.WorkingFile();
}

class THeldDatabase {
public:
    explicit THeldDatabase(nv::TSession& session) : FSession(session), FKept(std::make_unique<nv::TPassFile>()), FDb(*FKept) {}
    ~THeldDatabase() { SetOpen(false); }
    THeldDatabase(const THeldDatabase&) = delete;
    THeldDatabase& operator=(const THeldDatabase&) = delete;

    nv::TPassFile& operator*() const { return FDb; }
    nv::TPassFile* operator->() const { return &FDb; }
    nv::TPassFile* get() const { return &FDb; }
    void SetOpen(bool open) {
        if (open && FKept) {
            FSession.Open(std::move(FKept));
        } else if (!open && !FKept && FSession.WorkingFile() == &FDb) {
            FKept = FSession.Release();
        }
    }

private:
    nv::TSession& FSession;
    std::unique_ptr<nv::TPassFile> FKept;
    nv::TPassFile& FDb;
};
