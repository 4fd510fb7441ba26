// Collection views of the model's lists for the component streams. Entries,
// fields, TANs, attachments, icons, history rows and grants live in lists of
// their own; a view shows one such list as a collection whose
// items stand for the list's items and publish their properties, so the
// component writer and reader handle them like any collection.
#pragma once

#include <memory>

#include "base/ComponentStream.h"
#include "base/Published.h"
#include "database/model/AccessRights.h"
#include "database/model/Attachments.h"
#include "database/model/IconItems.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/MPHistoryItems.h"
#include "database/model/PswFields.h"
#include "database/model/TANItems.h"

namespace nv {

namespace streamdetail {
// Getter and setter of a data member of a proxy's target, for the tables.
template <class P, auto M>
inline constexpr auto Rd = [](const P& p) { return p.Target().*M; };
template <class P, auto M>
inline constexpr auto Wr = [](P& p, const auto& v) { p.Target().*M = v; };
// The same through a getter and a setter.
template <class P, auto G>
inline constexpr auto Get = [](const P& p) { return (p.Target().*G)(); };
template <class P, auto S>
inline constexpr auto Set = [](P& p, const auto& v) { (p.Target().*S)(v); };
}  // namespace streamdetail

// An item of a view: the list item it stands for.
template <class T>
class TProxyItem : public TCollectionItem {
public:
    TProxyItem(TCollection* collection, T& target) : TCollectionItem(collection), FTarget(&target) {}
    T& Target() const { return *FTarget; }

private:
    T* FTarget;
};

// A view of one list. Bind rebuilds it over the list's present items before
// a writer walks it; the reader's first new item empties the list, as
// reading a collection that holds items does.
template <class TList, class TProxy>
class TListView final : public TCollection {
public:
    explicit TListView(TList& list) : FList(list) {}

    TListView& Bind() {
        FBinding = true;
        try {
            Clear();
            for (FBindIndex = 0; FBindIndex < FList.Count(); ++FBindIndex) TCollection::Add();
        } catch (...) {
            FBinding = false;
            throw;
        }
        FBinding = false;
        return *this;
    }
    const TClassInfo& ItemClass() const override { return TProxy::StaticClassInfo(); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override {
        if (FBinding) return std::make_unique<TProxy>(this, ItemAt(FBindIndex));
        if (Count() == 0) FList.Clear();
        if constexpr (requires { FList.AddEmpty(); })
            return std::make_unique<TProxy>(this, FList.AddEmpty());
        else
            return std::make_unique<TProxy>(this, FList.Add());
    }

private:
    auto& ItemAt(int index) {
        if constexpr (requires { FList.GetItems(index); })
            return FList.GetItems(index);
        else
            return FList.GetItem(index);
    }

    TList& FList;
    bool FBinding = false;
    int FBindIndex = 0;
};

// A picture property of the older streams: its serialised form as the
// binary property "Data".
class TPictureView final : public TPersistent {
public:
    // Without an image the view takes what a stream holds and drops it.
    explicit TPictureView(TIconImage* image = nullptr) : FImage(image) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void DefineProperties(TFiler& filer) override;

private:
    TIconImage* FImage;
};

class TPswFieldProxy final : public TProxyItem<TPswField> {
public:
    using TProxyItem::TProxyItem;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

class TTANItemProxy final : public TProxyItem<TTANItem> {
public:
    using TProxyItem::TProxyItem;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

class TAttachmentProxy final : public TProxyItem<TAttachment> {
public:
    using TProxyItem::TProxyItem;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void DefineProperties(TFiler& filer) override;
};

class TMPHistoryItemProxy final : public TProxyItem<TMPHistoryItem> {
public:
    using TProxyItem::TProxyItem;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

class TIconItemProxy final : public TProxyItem<TIconItem> {
public:
    TIconItemProxy(TCollection* collection, TIconItem& target)
        : TProxyItem(collection, target), FSmall(&target.Small), FLarge(&target.Large) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void DefineProperties(TFiler& filer) override;

private:
    TPictureView FSmall;
    TPictureView FLarge;
};

class TPWDAccessRightsProxy final : public TProxyItem<TPWDAccessRights> {
public:
    using TProxyItem::TProxyItem;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

class TInfo2ItemProxy;

using TPswFieldsView = TListView<TPswFields, TPswFieldProxy>;
using TTANItemsView = TListView<TTANItems, TTANItemProxy>;
using TAttachmentsView = TListView<TAttachments, TAttachmentProxy>;
using TMPHistoryItemsView = TListView<TMPHistoryItems, TMPHistoryItemProxy>;
using TIconItemsView = TListView<TIconItems, TIconItemProxy>;
using TPWDAccessUsersView = TListView<TPWDAccessUsers, TPWDAccessRightsProxy>;
using TInfo2ItemsView = TListView<TInfo2Items, TInfo2ItemProxy>;

// An entry, with views of its own lists made when the stream reaches them.
class TInfo2ItemProxy final : public TProxyItem<TInfo2Item> {
public:
    TInfo2ItemProxy(TCollection* collection, TInfo2Item& target);
    ~TInfo2ItemProxy() override;
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TCollection* FieldsView() const;
    TCollection* SubItemsView() const;
    TCollection* TANsView() const;
    TCollection* AttachmentsView() const;
    TCollection* HistoryItemsView() const;
    TPersistent* CustomImageView() const { return &FCustomImage; }

private:
    mutable std::unique_ptr<TPswFieldsView> FFields;
    mutable std::unique_ptr<TInfo2ItemsView> FSubItems;
    mutable std::unique_ptr<TTANItemsView> FTANs;
    mutable std::unique_ptr<TAttachmentsView> FAttachments;
    mutable std::unique_ptr<TInfo2ItemsView> FHistoryItems;
    mutable TPictureView FCustomImage;  // display only: read and dropped
};

}  // namespace nv
