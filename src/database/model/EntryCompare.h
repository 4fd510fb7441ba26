// Comparison of entries (the one measure of whether an entry changed), and
// the copy helpers that paste, drag and drop and synchronisation share.
#pragma once

#include "database/model/Attachments.h"
#include "database/model/Info2Item.h"
#include "database/model/PswFields.h"
#include "database/model/TANItems.h"

namespace nv {

class TPassFile;

int CountEntryDifferences(const TInfo2Item& a, const TInfo2Item& b);
int CountFieldDifferences(const TPswField& a, const TPswField& b);
int CountFieldListDifferences(const TInfo2Item& a, const TInfo2Item& b);
int CountAttachmentDifferences(const TAttachment& a, const TAttachment& b);
int CountAttachmentListDifferences(const TInfo2Item& a, const TInfo2Item& b);
int CountTANDifferences(const TTANItem& a, const TTANItem& b);
int CountTANListDifferences(const TInfo2Item& a, const TInfo2Item& b);
int CountURLDifferences(const TInfo2Item& a, const TInfo2Item& b);
int CountIconDifference(const TInfo2Item& a, const TInfo2Item& b);

// Gives the target entry the source entry's icon, carrying a custom icon
// into the target database once.
void CopyItemIcon(const TPassFile& source, TPassFile& target, const TInfo2Item& sourceItem, TInfo2Item& targetItem);
// False when the list is the entry's own list or lies inside the entry.
bool CanMoveItemTo(const TInfo2Item& item, const TInfo2Items& list);
// False when the entry owns the list or a folder above it.
bool IsNotAncestorOf(const TInfo2Item& item, const TInfo2Items& list);
// New fingerprints and no history for the entry and everything below it.
void RenewFingerPrints(TInfo2Item& item);

}  // namespace nv
