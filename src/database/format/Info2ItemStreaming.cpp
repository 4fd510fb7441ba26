// Published properties of an entry in the component streams, in declaration
// order. Protected texts go in their stored form; the setters of IsGroup,
// CDate, KeepHistory and InfoClass run on reading, as they do on copying.
#include "database/format/StreamViews.h"

namespace nv {

using streamdetail::Get;
using streamdetail::Rd;
using streamdetail::Set;
using streamdetail::Wr;

namespace {
// Gives the collection that stands for one list of the entry. The view is made on first use and
// kept in the caller's pointer, and Bind runs on every call. The list is taken only when the view
// is made; a later call with another list would still return the view of the first. The view owns
// what is returned, so callers must not delete it.
template <class TView, class TList>
TCollection* BoundView(std::unique_ptr<TView>& view, TList& list) {
    if (!view) view = std::make_unique<TView>(list);
    return &view->Bind();
}

// An entry without a collection counts as outside the bin; the null test has to come first.
bool InRecycleBin(const TInfo2Item& item) {
    return item.Collection() && item.Collection()->IsTrash();
}
}  // namespace

TInfo2ItemProxy::TInfo2ItemProxy(TCollection* collection, TInfo2Item& target) : TProxyItem(collection, target) {}

// Defined here, where the view types are complete, as the unique_ptr members need for deleting
// them.
TInfo2ItemProxy::~TInfo2ItemProxy() = default;

// Const because the property getters see the proxy as const, although the first call creates the
// view; the pointer members therefore have to be mutable. The same holds for the other four views.
TCollection* TInfo2ItemProxy::FieldsView() const {
    return BoundView(FFields, Target().Fields);
}
// Since a view is made only when it is asked for, creating a proxy does not build views for the
// whole tree below a folder.
TCollection* TInfo2ItemProxy::SubItemsView() const {
    return BoundView(FSubItems, Target().SubItems);
}
TCollection* TInfo2ItemProxy::TANsView() const {
    return BoundView(FTANs, Target().TANs);
}
TCollection* TInfo2ItemProxy::AttachmentsView() const {
    return BoundView(FAttachments, Target().Attachments);
}
// Uses a view of its own, separate from that of the subitems, although both are streamed under the
// same collection type name.
TCollection* TInfo2ItemProxy::HistoryItemsView() const {
    return BoundView(FHistoryItems, Target().HistoryItems);
}

// Built once, on the first call, and shared by all proxies. The property names and their order
// form the stream layout, so renaming or moving one changes what is written. The order also
// matters on reading, where values are set as they come: HistoryItems stands before KeepHistory,
// so in a stream of this order that setter runs when the history is already there.
const TClassInfo& TInfo2ItemProxy::StaticClassInfo() {
    using P = TInfo2ItemProxy;
    using T = TInfo2Item;
    // The position in the list has to equal the number of the enumerator, starting with icPassword
    // at 0 and icCreditCard at 1. A new class needs its name at the matching place, or values
    // would be streamed under wrong names.
    static const std::vector<std::string> infoClasses = {
        "icPassword",      "icCreditCard", "icLicense", "icIdentity", "icInformation", "icECCard",
        "icEncryptedFile", "icDocument",   "icRDP",     "icPuTTy",    "icTeamViewer"};
    // Bound to its enumeration by position in the same way, with acDefault at 0. Both lists are
    // complete before the class information that uses them is built.
    static const std::vector<std::string> methods = {"acDefault", "acCP1", "acCP2", "acKbd", "acObf", "acWM1"};
    // Default, NotStored, StoredIf and SetTypeName apply to the property declared just before
    // them, so a new property must not be put between the two. The defaults of Importance (1),
    // ImageIndex (-1), KeepHistory (2) and RndType (1) are the values the XML writer leaves out,
    // and should be changed together with it. Setters with Stored in their name take the protected
    // form as it was read. RndCustom depends on RndType: with 3 it is stored, with 2 it is not.
    // SourceID is stored only for entries in the recycle bin.
    static const TClassInfo info(
        TClassBuilder<P>("TInfo2Item", &TCollectionItem::StaticClassInfo())
            .String("ID", Rd<P, &T::ID>, Wr<P, &T::ID>)
            .Boolean(
                "IsGroup", [](const P& p) { return p.Target().IsGroup(); },
                [](P& p, bool v) { p.Target().SetIsGroup(v); })
            .Default(0)
            .String(
                "Pass", [](const P& p) { return std::string(p.Target().Pass()); },
                [](P& p, const std::string& v) { p.Target().SetStoredPass(v); })
            .DateTime(
                "CDate", [](const P& p) { return p.Target().CDate(); }, [](P& p, double v) { p.Target().SetCDate(v); })
            .DateTime("EDate", Rd<P, &T::EDate>, Wr<P, &T::EDate>)
            .SetTypeName("TDate")
            .String(
                "Login", [](const P& p) { return std::string(p.Target().Login()); },
                [](P& p, const std::string& v) { p.Target().SetStoredLogin(v); })
            .String(
                "URL", [](const P& p) { return std::string(p.Target().URL()); },
                [](P& p, const std::string& v) { p.Target().SetStoredURL(v); })
            .String(
                "Comment", [](const P& p) { return std::string(p.Target().Comment()); },
                [](P& p, const std::string& v) { p.Target().SetStoredComment(v); })
            .Integer("Importance", Rd<P, &T::Importance>, Wr<P, &T::Importance>)
            .Default(1)
            .String("Template", Rd<P, &T::Template>, Wr<P, &T::Template>)
            .Collection(
                "Fields", [](const P& p) { return p.FieldsView(); }, "TPswFields")
            .Collection(
                "SubItems", [](const P& p) { return p.SubItemsView(); }, "TInfo2Items")
            .Collection(
                "TANs", [](const P& p) { return p.TANsView(); }, "TTANItems")
            // Computed on reading; a value in a stream has no effect.
            .Boolean(
                "Expired", [](const P& p) { return p.Target().GetExpired(); }, [](P&, bool) {})
            .NotStored()
            .Integer("Group", Rd<P, &T::Group>, Wr<P, &T::Group>)
            .NotStored()
            .Boolean("UseCustomImage", Rd<P, &T::UseCustomImage>, Wr<P, &T::UseCustomImage>)
            .NotStored()
            .Boolean("UseCustomImageFile", Rd<P, &T::UseCustomImageFile>, Wr<P, &T::UseCustomImageFile>)
            .NotStored()
            .Integer("CustomImageIndex", Rd<P, &T::CustomImageIndex>, Wr<P, &T::CustomImageIndex>)
            .NotStored()
            .Object(
                "CustomImageData", [](const P& p) { return p.CustomImageView(); }, "TBitmap")
            .NotStored()
            .String("URLMask", Get<P, &T::URLMask>, Set<P, &T::SetURLMask>)
            .NotStored()
            .Enumeration("ACM", Rd<P, &T::ACM>, Wr<P, &T::ACM>, methods, "TAutoCompleteMethod")
            .Default(acDefault)
            .Integer("ImageIndex", Rd<P, &T::ImageIndex>, Wr<P, &T::ImageIndex>)
            .Default(-1)
            .Boolean("ImageCustom", Rd<P, &T::ImageCustom>, Wr<P, &T::ImageCustom>)
            .Default(0)
            .Integer("ImageCRC", Rd<P, &T::ImageCRC>, Wr<P, &T::ImageCRC>, "Cardinal")
            .NotStored()
            .String("ParamStr", Get<P, &T::ParamStr>, Set<P, &T::SetParamStr>)
            .String("Category", Rd<P, &T::Category>, Wr<P, &T::Category>)
            .String("CustomBrowser", Get<P, &T::CustomBrowser>, Set<P, &T::SetCustomBrowser>)
            .Collection(
                "Attachments", [](const P& p) { return p.AttachmentsView(); }, "TAttachments")
            .Collection(
                "HistoryItems", [](const P& p) { return p.HistoryItemsView(); }, "TInfo2Items")
            .Integer(
                "KeepHistory", [](const P& p) { return p.Target().KeepHistory(); },
                [](P& p, int v) { p.Target().SetKeepHistory(v); })
            .Default(2)
            .String(
                "WebFormData", [](const P& p) { return p.Target().WebFormData(); },
                [](P& p, const std::string& v) { p.Target().SetStoredWebFormData(v); })
            .NotStored()
            .DateTime("Created", Rd<P, &T::Created>, Wr<P, &T::Created>)
            .DateTime("LastAccessed", Rd<P, &T::LastAccessed>, Wr<P, &T::LastAccessed>)
            .Integer("UsageCount", Rd<P, &T::UsageCount>, Wr<P, &T::UsageCount>)
            .String(
                "FingerPrint", [](const P& p) { return p.Target().FingerPrint(); },
                [](P& p, const std::string& v) { p.Target().SetFingerPrint(v); })
            .Enumeration(
                "InfoClass", [](const P& p) { return p.Target().InfoClass(); },
                [](P& p, TInfoClass v) { p.Target().SetInfoClass(v); }, infoClasses, "TInfoClass")
            .Default(icPassword)
            .Boolean("DoNotAddon", Rd<P, &T::DoNotAddon>, Wr<P, &T::DoNotAddon>)
            .Default(0)
            .Boolean("MarkAsSafe", Rd<P, &T::MarkAsSafe>, Wr<P, &T::MarkAsSafe>)
            .Integer("RndType", Rd<P, &T::RndType>, Wr<P, &T::RndType>)
            .Default(1)
            .String("RndCustom", Get<P, &T::RndCustom>, Set<P, &T::SetRndCustom>)
            .StoredIf([](const P& p) { return p.Target().RndType > 2; })
            .String("SourceID", Get<P, &T::SourceID>, Set<P, &T::SetSourceID>)
            .StoredIf([](const P& p) { return InRecycleBin(p.Target()); })
            .Strings("URLs", [](const P& p) { return &p.Target().URLs; })
            .Integer("AccessAllowFlag", Rd<P, &T::AccessAllowFlag>, Wr<P, &T::AccessAllowFlag>, "Cardinal")
            .Integer("AccessDenyFlag", Rd<P, &T::AccessDenyFlag>, Wr<P, &T::AccessDenyFlag>, "Cardinal")
            .Boolean("SafeMode", Rd<P, &T::SafeMode>, Wr<P, &T::SafeMode>)
            .Boolean("SecondEye", Rd<P, &T::SecondEye>, Wr<P, &T::SecondEye>)
            .Default(0)
            .String("LoginId", Get<P, &T::LoginId>, Set<P, &T::SetLoginId>)
            .String("PassId", Get<P, &T::PassId>, Set<P, &T::SetPassId>)
            .String("Tags", Get<P, &T::Tags>, Set<P, &T::SetTags>)
            .String("Author", Rd<P, &T::Author>, Wr<P, &T::Author>)
            .String("DeletedBy", Get<P, &T::DeletedBy>, Set<P, &T::SetDeletedBy>)
            .String("OwnerID", Get<P, &T::OwnerID>, Set<P, &T::SetOwnerID>)
            .Integer("IntEncMode", Rd<P, &T::IntEncMode>, Wr<P, &T::IntEncMode>, "Byte")
            .String("WarnMsg", Get<P, &T::WarnMsg>, Set<P, &T::SetWarnMsg>)
            .Integer("WarnLvl", Rd<P, &T::WarnLvl>, Wr<P, &T::WarnLvl>, "Byte")
            .String("WarnVerify", Get<P, &T::WarnVerify>, Set<P, &T::SetWarnVerify>)
            .Boolean("ServerRqrd", Rd<P, &T::ServerRqrd>, Wr<P, &T::ServerRqrd>)
            .String("Secret", Get<P, &T::Secret>, Set<P, &T::SetSecret>));
    // The reference stays valid until the program ends, so callers may keep it.
    return info;
}

}  // namespace nv
