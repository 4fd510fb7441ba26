// Stand-ins for the database object and the picture decoder in entry tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "database/model/AccessRights.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/Picture.h"

namespace nv::test {

// A folder entry with the given ID at the end of the list.
inline TInfo2Item& AddFolder(TInfo2Items& list, const char* name) {
    TInfo2Item& f = list.Add();
    f.ID = name;
    f.SetIsGroup(true);
    return f;
}

struct FakeDatabase : IEntryDatabase {
    bool Read = true, Modify = true, Insert = true, Delete = true, Share = false, Seal = false;
    std::string Owner;
    int MaxHistory = 7;
    TInfo2Items Passwords;
    // Seals the entries (and what lies below them) whose fingerprints are listed.
    TPWDAccessRights SealGrant;
    FakeDatabase() {
        Passwords.SetPassFile(this);
        SealGrant.SealStatus = 1;
    }
    const TPWDAccessRights* GetActiveSeal(const TInfo2Item& item) const override {
        for (const TInfo2Item* i = &item; i; i = i->ParentItem())
            if (SealGrant.ItemAllowRights.IndexOfName(i->FingerPrint()) >= 0) return &SealGrant;
        return nullptr;
    }
    int GetMaxHistory() const override { return MaxHistory; }
    TInfo2Items& GetPasswords() override { return Passwords; }
    bool GetCanRead() const override { return Read; }
    bool GetCanModify() const override { return Modify; }
    bool GetCanInsert() const override { return Insert; }
    bool GetCanDelete() const override { return Delete; }
    bool GetCanShare() const override { return Share; }
    bool GetCanSeal() const override { return Seal; }
    std::string GetOwnerID() const override { return Owner; }
};

struct FakePicture : IPicture {
    explicit FakePicture(std::string bmp, std::string own = {}) : Bmp(std::move(bmp)), Own(std::move(own)) {}
    std::string Bmp, Own;
    int Width() const override { return 16; }
    int Height() const override { return 16; }
    std::string BitmapFileData() const override { return Bmp; }
    std::string FileData() const override { return Own; }
};

// Decodes by keeping the file bytes; "BMbad" counts as damaged.
struct FakeDecoder : IPictureDecoder {
    std::string LastInput;
    std::unique_ptr<IPicture> DecodeBitmap(std::string_view fileData) override {
        LastInput = std::string(fileData);
        if (fileData == "BMbad") throw std::runtime_error("damaged bitmap");
        return std::make_unique<FakePicture>(std::string(fileData));
    }
};

// Installs a decoder for the lifetime of a test.
struct ScopedDecoder {
    FakeDecoder Decoder;
    ScopedDecoder() { SetPictureDecoder(&Decoder); }
    ~ScopedDecoder() { SetPictureDecoder(nullptr); }
};

}  // namespace nv::test
