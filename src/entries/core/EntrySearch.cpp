/*
 * Collects items of the tree for the advanced search, the clean-up filter and the duplicate
 * search. AdvancedSearch prepares its criteria once and walks with WalkSearch, which can return
 * folders as well; the other two use WalkEntries, which visits readable entries only. Results are
 * pointers into the tree, so the items must outlive the lists. FindDuplicates needs more than one
 * look at an entry: it gathers candidates, indexes them by their stored values, and then builds
 * groups from the index.
 */
#include "entries/core/EntrySearch.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "entries/core/WildcardMask.h"

namespace nv {

namespace {

// The criteria in a form made once per search instead of once per item. C refers to the caller's
// criteria, which must live as long as this object.
struct TPreparedSearch {
    const TAdvancedSearchCriteria& C;
    TTextCriterion Description, UserName, URL, Comments, Tags;
    std::string UpperCategory;

    explicit TPreparedSearch(const TAdvancedSearchCriteria& c)
        : C(c),
          Description(c.Description),
          UserName(c.UserName),
          URL(c.URL),
          Comments(c.Comments),
          Tags(c.Tags),
          UpperCategory(AnsiUpperCase(c.Category)) {}

    bool Matches(const TInfo2Item& e) const {
        if (!Description.Matches(e.ID)) return false;
        // Applied is asked first so that the getter runs only when its criterion is in use.
        if (UserName.Applied() && !UserName.Matches(e.GetLogin())) return false;
        if (!Tags.Matches(e.Tags())) return false;
        if (URL.Applied() && !URL.Matches(e.GetURL())) return false;
        if (Comments.Applied() && !Comments.Matches(e.GetComment())) return false;
        // The date bounds are inclusive: a date equal to a bound passes.
        if (C.ModifiedAfterOn && e.CDate() < C.ModifiedAfter) return false;
        if (C.ModifiedBeforeOn && e.CDate() > C.ModifiedBefore) return false;
        if (C.ExpiredAfterOn && e.EDate < C.ExpiredAfter) return false;
        if (C.ExpiredBeforeOn && e.EDate > C.ExpiredBefore) return false;
        if (C.Importance >= 0 && C.Importance != e.Importance) return false;
        // The category is matched as a part of the text without regard to case, not as a mask.
        if (!UpperCategory.empty() && AnsiUpperCase(e.Category).find(UpperCategory) == std::string::npos)
            return false;
        if (C.AllExpired && !e.GetExpired()) return false;
        // Strictly more: with 10 KB an entry needs over 10240 bytes, whereas CleanUpMatches
        // accepts exactly 10240.
        if (C.AttachmentsOn && e.Attachments().TotalSize() <= C.AttachmentsKB * 1024) return false;
        if (C.WithHistory && e.HistoryItems().Count() == 0) return false;
        return true;
    }
};

void WalkSearch(TInfo2Items& items, const TPreparedSearch& search, std::vector<TInfo2Item*>& found,
                const TPollFunction& poll) {
    for (int i = 0; i < items.Count(); ++i) {
        if (poll) poll();
        TInfo2Item& item = items[i];
        // The contents are added before the folder itself, and are searched even when the folder
        // fails the test below.
        if (item.IsGroup() && search.C.SubFolders) WalkSearch(item.SubItems, search, found, poll);
        if (item.CanUse() && search.Matches(item)) found.push_back(&item);
    }
}

template <class TVisit>
void WalkEntries(TInfo2Items& items, const TPollFunction& poll, TVisit visit) {
    for (int i = 0; i < items.Count(); ++i) {
        if (poll) poll();
        TInfo2Item& item = items[i];
        if (item.IsGroup()) {
            WalkEntries(item.SubItems, poll, visit);
            continue;
        }
        if (item.CanRead(true)) visit(item);
    }
}

}  // namespace

void AdvancedSearch(TInfo2Items& folder, const TAdvancedSearchCriteria& criteria, std::vector<TInfo2Item*>& found,
                    const TPollFunction& poll) {
    const TPreparedSearch search(criteria);  // raises for a broken mask, before anything is walked
    WalkSearch(folder, search, found, poll);
}

bool CleanUpMatches(const TInfo2Item& e, const TCleanUpFilter& f) {
    // ticked[i] and holds[i] belong to the same criterion, so a new one has to go into both arrays
    // at the same place. With expiry and icon ticked and only the expiry met, AND gives false and
    // OR gives true.
    const bool ticked[] = {f.ExpiredOn, f.AttachmentsOn, f.CustomIcon, f.NeverUsed, f.NotUsedOn};
    const bool holds[] = {
        f.ExpiredOn && std::floor(e.EDate) <= std::floor(f.ExpiredBefore),
        f.AttachmentsOn && e.Attachments().TotalSize() >= f.AttachmentsKB * 1024,
        f.CustomIcon && e.ImageCustom,
        f.NeverUsed && e.LastAccessed < 1,
        f.NotUsedOn && e.LastAccessed <= std::floor(f.NotUsedAfter),
    };
    bool anyTicked = false, all = true, any = false;
    for (size_t i = 0; i < std::size(ticked); ++i) {
        if (!ticked[i]) continue;
        anyTicked = true;
        all = all && holds[i];
        any = any || holds[i];
    }
    // With nothing ticked, all is still true; anyTicked keeps an empty AND filter from matching
    // every entry.
    return anyTicked && (f.And ? all : any);
}

void RunCleanUpFilter(TInfo2Items& root, const TCleanUpFilter& filter, std::vector<TInfo2Item*>& found,
                      const TPollFunction& poll) {
    WalkEntries(root, poll, [&](TInfo2Item& e) {
        if (CleanUpMatches(e, filter)) found.push_back(&e);
    });
}

// Each candidate in walk order takes the later ones that share a value with it. With OR on user
// name and password, the entries (u1,p1), (u1,p2) and (u3,p2) give two groups, first with second
// and second with third, so the middle one stands in both.
void FindDuplicates(TInfo2Items& root, const TDuplicateCriteria& criteria, bool hideExpired,
                    const TDuplicateHeaderTexts& texts, std::vector<TDuplicateGroup>& groups,
                    const TPollFunction& poll) {
    if (!criteria.Any()) return;
    std::vector<TInfo2Item*> candidates;
    const TDateTime today = Date();  // read once: the clock costs more than the test
    WalkEntries(root, poll, [&](TInfo2Item& e) {
        // An entry that expires today is still a candidate; it is left out once its date lies
        // before today.
        if (!hideExpired || !(today > e.EDate)) candidates.push_back(&e);
    });

    // Each ticked value (as stored) leads to the candidates that hold it, in
    // order. A candidate placed in a group is never a partner again until it
    // is A itself, so lists drop placed and earlier candidates as they are read.
    const bool ticked[3] = {criteria.UserName, criteria.Password, criteria.URL};
    auto value = [](const TInfo2Item& e, int k) {
        return k == 0 ? e.Login() : k == 1 ? e.Pass() : e.URL();
    };
    using TIndexList = std::vector<uint32_t>;
    // The keys are views and not copies, so the entries' stored texts must not change during the
    // search.
    std::unordered_map<std::string_view, TIndexList> byValue[3];
    // With AND one key of all ticked values replaces the three lists.
    std::unordered_map<std::string, TIndexList> byKey;
    auto andKey = [&](const TInfo2Item& e, std::string& key) {
        key.clear();
        for (int k = 0; k < 3; ++k) {
            if (!ticked[k]) continue;
            const std::string_view v = value(e, k);
            // One empty ticked value is enough to keep an entry out of an AND search, both as A
            // and as a partner.
            if (v.empty()) return false;
            // The length in front keeps different splits apart: "ab" and "c" become 2:ab1:c, "a"
            // and "bc" become 1:a2:bc. Without it both would read abc.
            key += std::to_string(v.size());
            key += ':';
            key += v;
        }
        return true;
    };
    if (criteria.And)
        byKey.reserve(candidates.size());
    else
        for (int k = 0; k < 3; ++k)
            if (ticked[k]) byValue[k].reserve(candidates.size());
    std::string key;
    for (uint32_t i = 0; i < candidates.size(); ++i) {
        if (criteria.And) {
            if (andKey(*candidates[i], key)) byKey[key].push_back(i);
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            if (!ticked[k]) continue;
            const std::string_view v = value(*candidates[i], k);
            // Indexing empty values would make duplicates of all entries that lack, say, a URL.
            if (!v.empty()) byValue[k][v].push_back(i);
        }
    }

    std::vector<char> placed(candidates.size(), 0);
    std::vector<std::string> passwords;  // numbered by first use in a header
    std::unordered_map<std::string, size_t> groupOf;
    std::vector<uint32_t> partners;
    // Reads the later, unplaced candidates of a list and keeps only those.
    auto take = [&](TIndexList& list, uint32_t a) {
        size_t keep = 0;
        for (uint32_t j : list) {
            // a only grows, so indexes up to a can leave the list for good. For the list 0, 1, 2,
            // 4 with a = 1 and 2 already placed, the partner is 4 and the list shrinks to it.
            if (j <= a || placed[j]) continue;
            partners.push_back(j);
            list[keep++] = j;
        }
        list.resize(keep);
    };
    auto header = [&](const TInfo2Item& a) {
        std::string h;
        if (criteria.UserName) h += texts.UserName + " " + a.GetLogin() + " / ";
        if (criteria.Password) {
            const std::string stored(a.Pass());
            size_t n = 0;
            while (n < passwords.size() && passwords[n] != stored) ++n;
            // A password gets its number when a header first needs it, and keeps that number in
            // later headers.
            if (n == passwords.size()) passwords.push_back(stored);
            h += texts.Password + std::to_string(n + 1) + " / ";
        }
        if (criteria.URL) h += texts.URL + " " + a.GetURL() + " / ";
        h = Trim(h);
        // Removes the last separator: "URL: x / " is trimmed to "URL: x /" and then loses two
        // characters.
        if (h.size() > 2) h.resize(h.size() - 2);
        return h;
    };

    for (uint32_t a = 0; a < candidates.size(); ++a) {
        if (poll) poll();
        placed[a] = 0;
        partners.clear();
        const TInfo2Item& A = *candidates[a];
        if (criteria.And) {
            if (!andKey(A, key)) continue;
            const auto it = byKey.find(key);
            if (it != byKey.end()) take(it->second, a);
        } else {
            for (int k = 0; k < 3; ++k) {
                if (!ticked[k]) continue;
                const std::string_view v = value(A, k);
                if (v.empty()) continue;
                const auto it = byValue[k].find(v);
                if (it != byValue[k].end()) take(it->second, a);
            }
            // With OR a candidate can come from several lists; sorting restores the walk order and
            // puts repeats side by side for unique.
            std::sort(partners.begin(), partners.end());
            partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
        }
        if (partners.empty()) continue;
        const std::string h = header(A);
        // Equal headers share one group. groupOf holds an index because the groups may move in
        // memory when the vector grows.
        auto [it, added] = groupOf.try_emplace(h, groups.size());
        if (added) groups.push_back({h, {}});
        TDuplicateGroup& g = groups[it->second];
        placed[a] = 1;
        g.Items.push_back(candidates[a]);
        for (uint32_t j : partners) {
            placed[j] = 1;
            g.Items.push_back(candidates[j]);
        }
    }
}

}  // namespace nv
