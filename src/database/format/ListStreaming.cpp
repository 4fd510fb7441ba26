// Published properties of the database's small lists in the component
// streams: custom fields, TANs, attachments, master-password history, icons
// and grants, each in declaration order.
#include <cmath>

#include "base/Exceptions.h"
#include "database/format/StreamViews.h"

namespace nv {

using streamdetail::Rd;
using streamdetail::Wr;

// Has no published properties: the picture travels entirely as the binary property below. The name
// given here, "TGraphic", differs from the C++ class name.
const TClassInfo& TPictureView::StaticClassInfo() {
    static const TClassInfo info(TClassBuilder<TPictureView>("TGraphic", &TPersistent::StaticClassInfo()));
    return info;
}

void TPictureView::DefineProperties(TFiler& filer) {
    // The last argument protects the writing lambda: it is true only with a picture that is
    // present and not empty, so that lambda can use FImage without a test of its own.
    filer.DefineBinaryProperty(
        "Data",
        [this](TStream& s) {
            // The block is taken from the stream even when there is no picture object to receive
            // it; only the assignment depends on FImage.
            std::string data = s.ReadRest();
            if (FImage) FImage->Data = std::move(data);
        },
        [this](TStream& s) { s.WriteBytes(FImage->Data); }, FImage && !FImage->Empty());
}

// The proxy is registered under the name "TPswField", and the property names, including the
// lower-case "name", are part of the file format: renaming one changes what is written and what is
// recognised on reading. Value has no plain member access like the others; it is read through
// Value() and set through SetStoredValue().
const TClassInfo& TPswFieldProxy::StaticClassInfo() {
    using P = TPswFieldProxy;
    static const TClassInfo info(TClassBuilder<P>("TPswField", &TCollectionItem::StaticClassInfo())
                                     .String("name", Rd<P, &TPswField::name>, Wr<P, &TPswField::name>)
                                     .String(
                                         "Value", [](const P& p) { return std::string(p.Target().Value()); },
                                         [](P& p, const std::string& v) { p.Target().SetStoredValue(v); })
                                     .Boolean("Visible", Rd<P, &TPswField::Visible>, Wr<P, &TPswField::Visible>)
                                     .String("InputId", Rd<P, &TPswField::InputId>, Wr<P, &TPswField::InputId>));
    return info;
}

// Amount is an integer count of ten-thousandths in the model and a floating-point number towards
// the stream. An Amount of 123400 is written as 12.34; reading multiplies 12.34 by 10000 and gets
// 123400 back. Rounding is needed because the product can land just below the whole number, and
// the cast alone would cut it to 123399.
const TClassInfo& TTANItemProxy::StaticClassInfo() {
    using P = TTANItemProxy;
    static const TClassInfo info(TClassBuilder<P>("TTANItem", &TCollectionItem::StaticClassInfo())
                                     .String("sNumber", Rd<P, &TTANItem::sNumber>, Wr<P, &TTANItem::sNumber>)
                                     .String(
                                         "Value", [](const P& p) { return p.Target().Value(); },
                                         [](P& p, const std::string& v) { p.Target().SetStoredValue(v); })
                                     .DateTime("Used", Rd<P, &TTANItem::Used>, Wr<P, &TTANItem::Used>)
                                     .Float(
                                         "Amount",
                                         [](const P& p) { return static_cast<double>(p.Target().Amount) / 10000.0; },
                                         [](P& p, double v) {
                                             // A currency holds the amount times 10000 in 64 bits.
                                             const double scaled = std::round(v * 10000.0);
                                             // The comparison is negated so that NaN fails it as
                                             // well, since every ordered comparison with NaN is
                                             // false. The limit lies just under 2^63, about
                                             // 9.22e18, which keeps the cast below within the
                                             // range of int64_t; values of about 9.2e14 and more,
                                             // of either sign, are refused.
                                             if (!(std::fabs(scaled) < 9.2e18))
                                                 throw EReadError("Invalid property value");
                                             p.Target().Amount = static_cast<int64_t>(scaled);
                                         },
                                         "Currency")
                                     .String("Comment", Rd<P, &TTANItem::Comment>, Wr<P, &TTANItem::Comment>)
                                     .String("CCode", Rd<P, &TTANItem::CCode>, Wr<P, &TTANItem::CCode>));
    return info;
}

// The table carries only the description of the file. Its contents go through DefineProperties as
// a binary block.
const TClassInfo& TAttachmentProxy::StaticClassInfo() {
    using P = TAttachmentProxy;
    static const TClassInfo info(
        TClassBuilder<P>("TAttachment", &TCollectionItem::StaticClassInfo())
            .String("FileName", Rd<P, &TAttachment::FileName>, Wr<P, &TAttachment::FileName>)
            .String("OriginalPath", Rd<P, &TAttachment::OriginalPath>, Wr<P, &TAttachment::OriginalPath>)
            .DateTime("LastModified", Rd<P, &TAttachment::LastModified>, Wr<P, &TAttachment::LastModified>));
    return info;
}

// The lambdas hold a reference to the attachment itself, so the target must stay alive until the
// filer has run them. DataStored() decides whether a Data block is written at all, and ReadData
// and WriteData handle the contents in both directions.
void TAttachmentProxy::DefineProperties(TFiler& filer) {
    TAttachment& a = Target();
    filer.DefineBinaryProperty(
        "Data", [&a](TStream& s) { a.ReadData(s); }, [&a](TStream& s) { a.WriteData(s); }, a.DataStored());
}

// Both properties are plain members of the history item, so no conversion happens between model
// and stream.
const TClassInfo& TMPHistoryItemProxy::StaticClassInfo() {
    using P = TMPHistoryItemProxy;
    static const TClassInfo info(
        TClassBuilder<P>("TMPHistoryItem", &TCollectionItem::StaticClassInfo())
            .String("Hash", Rd<P, &TMPHistoryItem::Hash>, Wr<P, &TMPHistoryItem::Hash>)
            .DateTime("Created", Rd<P, &TMPHistoryItem::Created>, Wr<P, &TMPHistoryItem::Created>));
    return info;
}

// Small and Large hand out objects that belong to the proxy, FSmall and FLarge, and not to the
// icon item. The image bytes of the item itself travel separately as SmallData and LargeData,
// while CRC and Hidden are read from and written to the target directly.
const TClassInfo& TIconItemProxy::StaticClassInfo() {
    using P = TIconItemProxy;
    static const TClassInfo info(TClassBuilder<P>("TIconItem", &TCollectionItem::StaticClassInfo())
                                     .Object(
                                         "Small", [](const P& p) { return &p.FSmall; }, "TIcon")
                                     .Object(
                                         "Large", [](const P& p) { return &p.FLarge; }, "TIcon")
                                     .Integer("CRC", Rd<P, &TIconItem::CRC>, Wr<P, &TIconItem::CRC>, "Cardinal")
                                     .Boolean("Hidden", Rd<P, &TIconItem::Hidden>, Wr<P, &TIconItem::Hidden>));
    return info;
}

// The flag passed to ReadData and WriteData selects the image: true for the small one, false for
// the large one. It must agree between the two lambdas of a block, or the images would change
// places on the next load. Both blocks are defined as present without a condition, unlike the Data
// block of an attachment.
void TIconItemProxy::DefineProperties(TFiler& filer) {
    TIconItem& icon = Target();
    filer.DefineBinaryProperty(
        "SmallData", [&icon](TStream& s) { icon.ReadData(s, true); }, [&icon](TStream& s) { icon.WriteData(s, true); },
        true);
    filer.DefineBinaryProperty(
        "LargeData", [&icon](TStream& s) { icon.ReadData(s, false); },
        [&icon](TStream& s) { icon.WriteData(s, false); }, true);
}

// The three string lists are given as pointers into the grant itself, so reading fills its own
// lists and no setter is needed. The remaining properties go through member access, with Attr,
// AttrDeny and SealStatus declared as Cardinal, an unsigned 32-bit type.
const TClassInfo& TPWDAccessRightsProxy::StaticClassInfo() {
    using P = TPWDAccessRightsProxy;
    using T = TPWDAccessRights;
    static const TClassInfo info(TClassBuilder<P>("TPWDAccessRights", &TCollectionItem::StaticClassInfo())
                                     .String("UserID", Rd<P, &T::UserID>, Wr<P, &T::UserID>)
                                     .Integer("Attr", Rd<P, &T::Attr>, Wr<P, &T::Attr>, "Cardinal")
                                     .Integer("AttrDeny", Rd<P, &T::AttrDeny>, Wr<P, &T::AttrDeny>, "Cardinal")
                                     .Strings("ItemAllowRights", [](const P& p) { return &p.Target().ItemAllowRights; })
                                     .Strings("ItemDenyRights", [](const P& p) { return &p.Target().ItemDenyRights; })
                                     .String("Issuer", Rd<P, &T::Issuer>, Wr<P, &T::Issuer>)
                                     .DateTime("ValidFrom", Rd<P, &T::ValidFrom>, Wr<P, &T::ValidFrom>)
                                     .DateTime("ExpiryDate", Rd<P, &T::ExpiryDate>, Wr<P, &T::ExpiryDate>)
                                     .String("ID", Rd<P, &T::ID>, Wr<P, &T::ID>)
                                     .Integer("SealStatus", Rd<P, &T::SealStatus>, Wr<P, &T::SealStatus>, "Cardinal")
                                     .Strings("Approvers", [](const P& p) { return &p.Target().Approvers; }));
    return info;
}

}  // namespace nv
