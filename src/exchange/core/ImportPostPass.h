// What every import does with the entries it read before they can go into
// the open database.
#pragma once

namespace nv {

class TInfo2Items;
class TPassFile;

// From the last item to the first, at every level: an item whose fingerprint
// the database holds is dropped with everything below it when skipDuplicates
// is set, else it gets a new fingerprint, as does one without a fingerprint;
// an entry with a user name and a password but no auto-complete sequence
// gets "<USER><TAB><PASS><ENTER>". database may be null (nothing is known).
//
// target is where the items will go (folders merged by name, as the import
// does): with skipDuplicates an entry whose fingerprint the database does not
// hold is dropped too when the folder it lands in already has an entry with
// the same description, user name, address and password. May be null.
void PrepareImportedItems(TInfo2Items& items, const TPassFile* database, bool skipDuplicates,
                          const TInfo2Items* target = nullptr);

}  // namespace nv
