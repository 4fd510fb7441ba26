// The synchronisation dialog over two small sample databases.
#include <memory>

#include "Screens.h"
#include "base/DateTime.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "session/Session.h"
#include "sync/SyncDialog.h"

namespace nv::screens {

namespace {

// Builds two sessions whose databases differ in three ways and loads them into the synchronisation
// dialog. The group with the card exists only in the other file, the shop only in the open one,
// and the mail account in both with different contents. The dialog works on the sides held here,
// so the sample has to live as long as the window.
struct SampleDatabases {
    TSession OpenSession, OtherSession;
    // Declared after the sessions because members are initialised in order and each side is built
    // from its session.
    TSyncSide Open{OpenSession}, Other{OtherSession};
    SampleDatabases() {
        auto open = std::make_unique<TPassFile>();
        auto other = std::make_unique<TPassFile>();
        TInfo2Item& bank = other->Passwords.Add();
        bank.ID = "Bank";
        bank.SetIsGroup(true);
        TInfo2Item& card = bank.SubItems.Add();
        card.ID = "Credit card";
        card.SetCDate(Now() - 2);
        TInfo2Item& mail = open->Passwords.Add();
        mail.ID = "Mail account";
        mail.SetPass("old");
        mail.SetCDate(Now() - 10);
        TInfo2Item& mail2 = other->Passwords.Add();
        mail2.ID = "Mail account";
        // The shared fingerprint marks both as one entry in two versions: "old" from ten days ago
        // here, "new" from yesterday there.
        mail2.SetFingerPrint(mail.FingerPrint());
        mail2.SetPass("new");
        mail2.SetCDate(Now() - 1);
        TInfo2Item& shop = open->Passwords.Add();
        shop.ID = "Stationery shop";
        shop.SetCDate(Now() - 3);
        OpenSession.CurrentFile().DisplayFileName = "/home/anna/Documents/Passwords.pswe";
        OtherSession.CurrentFile().DisplayFileName = "/media/anna/USB/Passwords copy.pswe";
        OtherSession.CurrentFile().IsReadOnly = true;
        // The sessions take ownership, so the databases are filled first.
        OpenSession.Open(std::move(open));
        OtherSession.Open(std::move(other));
    }
};

const TScreenRegistration kSyncFiles({"TfrmSyncFiles",
                                      [] {
                                          static std::unique_ptr<SampleDatabases> sample;
                                          // Replaces the previous language's sample, whose window
                                          // is already closed.
                                          sample = std::make_unique<SampleDatabases>();
                                          auto* w = new TfrmSyncFiles;
                                          w->Load(sample->Open, sample->Other);
                                          w->show();
                                          return static_cast<QWidget*>(w);
                                      },
                                      {}});

}  // namespace

}  // namespace nv::screens
