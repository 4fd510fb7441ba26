/*
 * Turns a WebDAV server's XML answers into plain data: a PROPFIND listing becomes a list of remote
 * items, an error body becomes a short text. Elements are matched by the namespace bound to their
 * prefix, looked up through the parent nodes. For a listing, the requested address and each href
 * go through the same normalisation, so that the folder's own entry can be told from its children.
 * Nodes and string views point into the parser's tree, so what is kept is copied out before the
 * parser goes. No state is held between calls.
 */
#include "locations/core/WebDavMultistatus.h"

#include <cctype>
#include <charconv>
#include <ctime>

#include "base/StrUtils.h"
#include "base/XmlParser.h"

namespace nv {
namespace {

constexpr std::string_view kDav = "DAV:";

// The namespace bound to prefix at node (xmlns or xmlns:prefix on it or an ancestor).
std::string_view NamespaceOf(const TXmlNode* node, std::string_view prefix) {
    // Prefix "D" looks for the attribute "xmlns:D", an empty prefix for plain "xmlns". The walk
    // starts at the node itself, so the nearest declaration wins over one further up.
    std::string attr = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    for (const TXmlNode* n = node; n; n = n->Parent)
        for (const TXmlAttribute& a : n->Attributes)
            if (a.Name.view() == attr) return a.Value.view();
    // An undeclared prefix gives an empty view, which never equals kDav, so such an element is not
    // taken for a DAV: one.
    return {};
}

// A DAV: element named local, whatever prefix stands for the namespace.
bool IsDav(const TXmlNode* node, std::string_view local) {
    std::string_view name = node->NodeName.view();
    // "D:href" splits into prefix "D" and bare name "href"; "href" alone has an empty prefix and
    // so depends on the default namespace.
    size_t colon = name.find(':');
    std::string_view prefix = colon == std::string_view::npos ? std::string_view{} : name.substr(0, colon);
    std::string_view bare = colon == std::string_view::npos ? name : name.substr(colon + 1);
    return SameText(bare, local) && NamespaceOf(node, prefix) == kDav;
}

const TXmlNode* DavChild(const TXmlNode* node, std::string_view local) {
    // Null in gives null out, so lookups can be nested without a check at each step, as
    // ExtractErrorDescription does.
    if (!node) return nullptr;
    for (const TXmlNode* c : node->ChildNodes)
        if (IsDav(c, local)) return c;
    return nullptr;
}

const TXmlNode* FindDav(const TXmlNode* root, std::string_view local) {
    // Looks at the root and its direct children only, not deeper.
    if (!root) return nullptr;
    if (IsDav(root, local)) return root;
    return DavChild(root, local);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        int hi, lo;
        // An escape counts only when two hex digits follow within the text: "%20" becomes a space,
        // while "%2" at the end or "%zz" is copied as it stands.
        if (s[i] == '%' && i + 2 < s.size() && (hi = HexValue(s[i + 1])) >= 0 && (lo = HexValue(s[i + 2])) >= 0) {
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// "Wed, 16 Dec 2026 14:05:55 GMT" as local time; 0 when it does not read.
TDateTime ParseHttpDate(std::string_view text) {
    // strptime needs a terminated string, which a view does not promise, hence the copy.
    std::string s(text);
    std::tm tm{};
    const char* end = strptime(s.c_str(), "%a, %d %b %Y %H:%M:%S", &tm);
    if (!end) return 0;
    // The fields are read as UTC by timegm and only then turned into local time; mktime would take
    // them as local and shift the result by the zone's offset.
    time_t utc = timegm(&tm);
    std::tm local{};
    if (!localtime_r(&utc, &local)) return 0;
    TDateTime date, time;
    if (!TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date) ||
        !TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec, 0, time))
        return 0;
    return date + time;
}

std::string Unquote(std::string_view tag) {
    // Only a tag with a quote at both ends is unwrapped, and a doubled quote inside becomes one. A
    // weak tag such as W/"abc" does not begin with a quote and is returned unchanged.
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') {
        std::string out;
        tag = tag.substr(1, tag.size() - 2);
        for (size_t i = 0; i < tag.size(); ++i) {
            out.push_back(tag[i]);
            if (tag[i] == '"' && i + 1 < tag.size() && tag[i + 1] == '"') ++i;
        }
        return out;
    }
    return std::string(tag);
}

std::string ReplaceAllNoCase(std::string s, std::string_view what) {
    // Each removal restarts the search from the beginning, so a match formed by joining the two
    // sides goes too. what must not be empty: erasing nothing would never end the loop.
    for (;;) {
        size_t found = std::string::npos;
        for (size_t i = 0; i + what.size() <= s.size(); ++i)
            if (SameText(std::string_view(s).substr(i, what.size()), what)) {
                found = i;
                break;
            }
        if (found == std::string::npos) return s;
        s.erase(found, what.size());
    }
}

std::string Between(std::string_view s, std::string_view open, std::string_view close) {
    size_t a = s.find(open);
    if (a == std::string_view::npos) return {};
    a += open.size();
    // Without the closing mark the text runs to the end of s; without the opening mark the result
    // is empty.
    size_t b = s.find(close, a);
    return std::string(s.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a));
}

}  // namespace

std::string NormalizeHrefPath(std::string_view href) {
    size_t scheme = href.find("://");
    if (scheme != std::string_view::npos) {
        size_t slash = href.find('/', scheme + 3);
        href = slash == std::string_view::npos ? std::string_view("/") : href.substr(slash);
    }
    // The query is cut before decoding, so an escaped "%3F" stays in the path as a question mark
    // of the name.
    size_t query = href.find_first_of("?#");
    if (query != std::string_view::npos) href = href.substr(0, query);
    std::string path = PercentDecode(href);
    // Doubled slashes name the same folder.
    std::string out;
    for (char c : path)
        if (!(c == '/' && !out.empty() && out.back() == '/')) out.push_back(c);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    // The result always begins with "/", also for empty input: "a//b/" gives "/a/b" and "" gives
    // "/".
    if (out.empty() || out.front() != '/') out.insert(out.begin(), '/');
    return out;
}

bool ParseMultistatus(std::string_view body, std::string_view requestPath, TRemoteItems& items,
                      std::string& error) {
    items.clear();
    TXmlParser xml;
    try {
        xml.LoadText(std::string(body));
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    const TXmlNode* multistatus = FindDav(xml.Root.get(), "multistatus");
    if (!multistatus) {
        error = "The server's answer is no WebDAV listing.";
        return false;
    }
    // Both sides of the comparison below pass through NormalizeHrefPath, so a full address and a
    // bare path of the same folder match.
    const std::string self = NormalizeHrefPath(requestPath);
    for (const TXmlNode* response : multistatus->ChildNodes) {
        if (!IsDav(response, "response")) continue;
        const TXmlNode* hrefNode = DavChild(response, "href");
        if (!hrefNode || hrefNode->Text.empty()) continue;
        const std::string path = NormalizeHrefPath(hrefNode->Text.view());
        if (path == self) continue;
        TRemoteItem item;
        // "/a/b" gives "b". The root "/" leaves an empty name and is skipped.
        item.Name = path.substr(path.rfind('/') + 1);
        if (item.Name.empty()) continue;
        // The first propstat whose status is 200 (or that has none) holds the values.
        const TXmlNode* prop = nullptr;
        for (const TXmlNode* ps : response->ChildNodes) {
            if (!IsDav(ps, "propstat")) continue;
            const TXmlNode* status = DavChild(ps, "status");
            // A server may put properties it does not have into a propstat of their own with
            // status 404; those are passed over.
            if (status && status->Text.view().find(" 200") == std::string_view::npos) continue;
            prop = DavChild(ps, "prop");
            if (prop) break;
        }
        if (prop) {
            const TXmlNode* type = DavChild(prop, "resourcetype");
            item.IsFolder = type && DavChild(type, "collection");
            if (!item.IsFolder)
                if (const TXmlNode* len = DavChild(prop, "getcontentlength")) {
                    std::string_view v = len->Text.view();
                    int64_t size = 0;
                    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
                    // The size is taken only when the whole text is a number that is not negative
                    // and fits: "12x" stops before the end and is ignored, as is "-1".
                    if (ec == std::errc() && p == v.data() + v.size() && size >= 0) item.Size = size;
                }
            if (const TXmlNode* tag = DavChild(prop, "getetag")) item.Tag = Unquote(tag->Text.view());
            if (const TXmlNode* mod = DavChild(prop, "getlastmodified")) item.Modified = ParseHttpDate(mod->Text.view());
        }
        // An entry without a usable prop is still listed, with its name alone.
        items.push_back(std::move(item));
    }
    return true;
}

std::string ExtractErrorDescription(std::string_view body) {
    const bool html = body.find("<html>") != std::string_view::npos;
    if (html && body.find("<body>") != std::string_view::npos) {
        std::string text = Between(body, "<body>", "</body>");
        for (std::string_view tag : {"<p>", "</p>", "<h1>", "</h1>", "<h2>", "</h2>", "<hr>", "<hr/>", "<hr />",
                                     "<address>", "</address>", "<pre>", "</pre>", "<i>", "</i>", "<small>",
                                     "</small>"})
            text = ReplaceAllNoCase(std::move(text), tag);
        return text;
    }
    if (html && body.find("<title>") != std::string_view::npos) return Between(body, "<title>", "</title>");
    if (html) return ReplaceAllNoCase(ReplaceAllNoCase(std::string(body), "<html>"), "</html>");
    TXmlParser xml;
    try {
        xml.LoadText(std::string(body));
    } catch (const std::exception&) {
        return std::string(body);
    }
    {
        const TXmlNode* n = xml.Root.get();
        if (const TXmlNode* ms = FindDav(n, "multistatus")) {
            // Only the first response and its first propstat are looked at; a missing element on
            // the way leaves status null and the result empty.
            const TXmlNode* status = DavChild(DavChild(DavChild(ms, "response"), "propstat"), "status");
            if (status && status->Text.view().find("200") == std::string_view::npos) return status->Text.str();
            return {};
        }
        if (const TXmlNode* err = FindDav(n, "error")) {
            for (const TXmlNode* c : err->ChildNodes) {
                std::string_view name = c->NodeName.view();
                size_t colon = name.find(':');
                // The message element counts under any prefix, whatever its namespace, unlike the
                // error element around it.
                if (SameText(colon == std::string_view::npos ? name : name.substr(colon + 1), "message"))
                    return c->Text.str();
            }
        }
    }
    return std::string(body);
}

}  // namespace nv
