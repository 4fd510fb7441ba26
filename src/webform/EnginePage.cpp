/*
 * Turns a live browser page into a snapshot of documents and forms, and plays the changes made to
 * that snapshot back into the page. Read runs the reading script and builds the TDocument tree
 * from its JSON; calls on a TSnapForm record operations, which Flush sends as one script.
 * Submissions of hooked forms come back through Message, which refreshes the stored values before
 * the sinks run. TEnginePageHelper drives the cycle for each loaded page: Read, DocumentComplete,
 * Flush. Script results arrive later, so callbacks test a shared alive flag before they touch the
 * object.
 */
#include "webform/EnginePage.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/SecureMemory.h"

namespace nv {

namespace {

// The reading script: documents, forms and elements by the prototypes'
// own getters, so that an input named "elements" or "name" hides nothing.
const char* const kReadScript = R"JS((function () {
  function own(d, type, prop) {
    var v = d.defaultView;
    return Object.getOwnPropertyDescriptor(v[type].prototype, prop).get;
  }
  function kind(e) {
    switch (e.tagName) {
      case 'INPUT': return 'input';
      case 'SELECT': return 'select';
      case 'TEXTAREA': return 'textarea';
      case 'BUTTON': return 'button';
    }
    return 'other';
  }
  function readDoc(d) {
    var forms = [], items = d.forms, elementsOf = own(d, 'HTMLFormElement', 'elements');
    for (var i = 0; i < items.length; i++) {
      var f = items[i];
      if (!(f instanceof d.defaultView.HTMLFormElement)) { forms.push(null); continue; }
      var els = [], list = elementsOf.call(f);
      for (var j = 0; j < list.length; j++) {
        var e = list[j];
        els.push({k: kind(e), n: String(e.getAttribute('name') || ''), t: String(e.type || ''),
                  v: e.value == null ? '' : String(e.value), change: !!e.onchange, click: !!e.onclick});
      }
      if (f.__nvId === undefined) f.__nvId = window.__nvSeq = (window.__nvSeq || 0) + 1;
      forms.push({id: f.__nvId, n: String(f.getAttribute('name') || ''), submit: !!f.onsubmit, e: els});
    }
    return {url: String(d.URL), title: String(d.title), forms: forms};
  }
  var top = readDoc(document), docs = [];
  for (var i = 0; i < window.frames.length; i++) {
    try { docs.push(readDoc(window.frames[i].document)); } catch (x) { docs.push(null); }
  }
  top.frames = window.frames.length;
  top.docs = docs;
  return JSON.stringify({location: String(location.href), top: top});
})())JS";

// The playing script's body; %1 is the changes as JSON.
const char* const kPlayScript = R"JS((function (ops) {
  function elementsOf(f) {
    var v = f.ownerDocument.defaultView;
    return Object.getOwnPropertyDescriptor(v.HTMLFormElement.prototype, 'elements').get.call(f);
  }
  ops.forEach(function (op) {
    try {
      var d = op.d < 0 ? document : window.frames[op.d].document;
      var f = d.forms[op.f];
      if (!f || f.__nvId !== op.id) return;  // another document by now
      var t = op.e < 0 ? f : elementsOf(f)[op.e];
      var v = d.defaultView;
      switch (op.k) {
        case 'set': t.value = op.v; break;
        case 'fire': t.dispatchEvent(new v.Event(op.v, {bubbles: true, cancelable: true})); break;
        case 'enable': t.disabled = false; break;
        case 'click': t.click(); break;
        case 'submit': v.HTMLFormElement.prototype.submit.call(f); break;
        case 'hook':
          // One listener per form: it hands the values at submission to the program.
          if (f.__nvHooked) break;
          f.__nvHooked = true;
          f.addEventListener('submit', function () {
            try {
              var els = elementsOf(f), values = [];
              for (var i = 0; i < els.length; i++) values.push(els[i].value == null ? '' : String(els[i].value));
              if (window.__nvPost) window.__nvPost(JSON.stringify({submit: f.__nvId, values: values}));
            } catch (x) {}
          }, true);
          break;
      }
    } catch (x) {}
  });
  return true;
}))JS";

}  // namespace

// ------------------------------------------------------------------ snapshot

class TSnapForm : public IWebForm {
public:
    // Holds one element's state as read. The declared destructor also rules out an implicit move,
    // so when the vector grows its elements are copied and each old Value is wiped.
    struct TElement {
        TElementKind Kind;
        std::string Name, Type, Value;
        bool OnChange, OnClick;
        ~TElement() { SecureZero(Value); }
    };
    // The document and form positions tell the playing script where to look, and the id proves
    // that the form found there is the one that was read; on a mismatch the operation is skipped.
    TSnapForm(TEnginePage& page, int doc, int form, int id) : FPage(page), FDoc(doc), FForm(form), FId(id) {}

    std::string Name() override { return FName; }
    int Length() override { return static_cast<int>(Elements.size()); }
    TElementKind Kind(int i) override { return Elements.at(static_cast<size_t>(i)).Kind; }
    std::string ElementName(int i) override { return Elements.at(static_cast<size_t>(i)).Name; }
    std::string ElementType(int i) override { return Elements.at(static_cast<size_t>(i)).Type; }
    std::string ElementValue(int i) override { return Elements.at(static_cast<size_t>(i)).Value; }
    // Updates the snapshot as well as recording the change, so that ElementValue returns the new
    // value even before Flush.
    void SetElementValue(int i, const std::string& value) override {
        Elements.at(static_cast<size_t>(i)).Value = value;
        FPage.Record({FDoc, FForm, FId, i, "set", value});
    }
    // The callback stays on this side and only a "hook" operation goes to the page. Attaching
    // twice adds two sinks, but the script's __nvHooked mark keeps it to one listener, so a
    // submission runs each sink once.
    void AttachSubmit(std::function<void()> onSubmit) override {
        Sinks.push_back(std::move(onSubmit));
        FPage.Record({FDoc, FForm, FId, -1, "hook", {}});
    }
    int Id() const { return FId; }
    // A negative index asks about the form itself, which knows only "submit"; elements know only
    // "change" and "click".
    bool HasHandler(int i, const std::string& event) override {
        if (i < 0) return event == "submit" && FOnSubmit;
        const TElement& e = Elements.at(static_cast<size_t>(i));
        return (event == "change" && e.OnChange) || (event == "click" && e.OnClick);
    }
    // Like the three methods below, this only queues an operation. Nothing reaches the page before
    // Flush, and operations play in the order recorded, so a value set before a fired event is in
    // place when the page's handler runs.
    void FireEvent(int i, const std::string& event) override { FPage.Record({FDoc, FForm, FId, i, "fire", event}); }
    void EnableElement(int i) override { FPage.Record({FDoc, FForm, FId, i, "enable", {}}); }
    void Click(int i) override { FPage.Record({FDoc, FForm, FId, i, "click", {}}); }
    void Submit() override { FPage.Record({FDoc, FForm, FId, -1, "submit", {}}); }

    std::string FName;
    bool FOnSubmit = false;
    std::vector<TElement> Elements;
    std::vector<std::function<void()>> Sinks;

private:
    // The form lives inside the page's snapshot: the next TakeSnapshot destroys it, so pointers to
    // it must not be kept beyond that.
    TEnginePage& FPage;
    int FDoc, FForm, FId;
};

// Snapshot of one document. The top document also owns those of its direct frames; unreadable
// forms and frames are kept as null entries so that the positions of the others still match the
// page.
class TEnginePage::TDocument : public IWebDocument {
public:
    std::string URL() override { return FURL; }
    std::string Title() override { return FTitle; }
    int FormCount() override { return static_cast<int>(FForms.size()); }
    // Raises when the index is out of range and returns null for an entry the reading script could
    // not take as a form.
    IWebForm* Form(int i) override { return FForms.at(static_cast<size_t>(i)).get(); }
    int FrameCount() override { return FFrameCount; }
    // The pointers stay owned by this document, and a frame that could not be read is null, so
    // callers must test each one.
    std::vector<IWebDocument*> FrameDocuments() override {
        std::vector<IWebDocument*> out;
        for (auto& d : FFrames) out.push_back(d.get());
        return out;
    }
    // One search over the top document and its frames is enough, because the reading script
    // numbers all their forms from a single counter in the top window.
    TSnapForm* FindById(int id) {
        for (auto& f : FForms)
            if (f && f->Id() == id) return f.get();
        for (auto& d : FFrames)
            if (TSnapForm* f = d ? d->FindById(id) : nullptr) return f;
        return nullptr;
    }

    // Builds the tree from the reading script's JSON; doc is -1 for the top document, else the
    // frame's position. A missing key or a wrong type raises, and TakeSnapshot then drops the
    // whole result.
    static std::unique_ptr<TDocument> Read(TEnginePage& page, const nlohmann::json& j, int doc) {
        auto d = std::make_unique<TDocument>();
        d->FURL = j.at("url").get<std::string>();
        d->FTitle = j.at("title").get<std::string>();
        int index = 0;
        for (const auto& f : j.at("forms")) {
            // Null entries use up a number too: with forms [null, A], A gets 1, the position at
            // which the playing script finds it in d.forms.
            const int formIndex = index++;
            if (f.is_null()) {
                d->FForms.push_back(nullptr);
                continue;
            }
            auto form = std::make_unique<TSnapForm>(page, doc, formIndex, f.at("id").get<int>());
            form->FName = f.at("n").get<std::string>();
            form->FOnSubmit = f.at("submit").get<bool>();
            for (const auto& e : f.at("e")) {
                const std::string k = e.at("k").get<std::string>();
                const TElementKind kind = k == "input"      ? TElementKind::ekInput
                                          : k == "select"   ? TElementKind::ekSelect
                                          : k == "textarea" ? TElementKind::ekTextArea
                                          : k == "button"   ? TElementKind::ekButton
                                                            : TElementKind::ekOther;
                form->Elements.push_back({kind, e.at("n").get<std::string>(), e.at("t").get<std::string>(),
                                          e.at("v").get<std::string>(), e.at("change").get<bool>(),
                                          e.at("click").get<bool>()});
            }
            d->FForms.push_back(std::move(form));
        }
        // Only the top document carries "frames" and "docs". Frames are read with a number of 0 or
        // more, so the recursion ends after one level.
        if (doc < 0) {
            d->FFrameCount = j.at("frames").get<int>();
            int frame = 0;
            for (const auto& fd : j.at("docs")) {
                const int frameIndex = frame++;
                // As with forms, a null frame keeps its number: for docs [null, X], X is read as
                // document 1, matching window.frames[1].
                d->FFrames.push_back(fd.is_null() ? nullptr : Read(page, fd, frameIndex));
            }
        }
        return d;
    }

private:
    std::string FURL, FTitle;
    std::vector<std::unique_ptr<TSnapForm>> FForms;
    int FFrameCount = 0;
    std::vector<std::unique_ptr<TDocument>> FFrames;
};

// ------------------------------------------------------------------ page

TEnginePage::TEnginePage(IBrowserView& view) : FView(view), FAlive(std::make_shared<bool>(true)) {
    FView.OnMessage = [this](const QString& message) { Message(message.toStdString()); };
}

TEnginePage::~TEnginePage() {
    *FAlive = false;
    // The handler captures this, and the view may outlive the page, so it must be taken out here.
    FView.OnMessage = {};
}

// Takes the values a hooked form had at submission into the snapshot, then runs the form's sinks,
// which can read them through ElementValue.
void TEnginePage::Message(const std::string& message) {
    TSnapForm* form = nullptr;
    try {
        const nlohmann::json j = nlohmann::json::parse(message);
        form = FTop ? FTop->FindById(j.at("submit").get<int>()) : nullptr;
        if (!form) return;  // a form of a page read before this one
        const auto& values = j.at("values");
        // Values are matched by position alone. If the page has added or removed elements since
        // the reading, the counts differ and the message is dropped without running the sinks.
        if (values.size() != form->Elements.size()) return;
        for (size_t i = 0; i < values.size(); ++i) {
            SecureZero(form->Elements[i].Value);
            form->Elements[i].Value = values[i].get<std::string>();
        }
    } catch (...) {
        LogCurrentException(lcGui, "page message not read", LogLevel::Debug);
        return;
    }
    // Iterating over a copy keeps the loop valid if a sink attaches another one or causes a new
    // snapshot, which would destroy the form.
    const auto sinks = form->Sinks;
    for (const auto& sink : sinks) sink();
}

// Null before the first reading and after a failed one; otherwise valid until the next
// TakeSnapshot.
IWebDocument* TEnginePage::Document() {
    return FTop.get();
}

// The browser's address now, not the one read: a page that moved on since
// then has documents of another origin than the snapshot's.
std::string TEnginePage::LocationURL() {
    return FView.Url().toString().toStdString();
}

bool TEnginePage::TakeSnapshot(const std::string& json) {
    // Pending operations refer to the old snapshot's forms by position and id, so they are
    // discarded with it, even if the new text turns out to be unreadable.
    FOps.clear();
    FTop.reset();
    try {
        const nlohmann::json j = nlohmann::json::parse(json);
        FTop = TDocument::Read(*this, j.at("top"), -1);
        return true;
    } catch (...) {
        LogCurrentException(lcGui, "page not read", LogLevel::Debug);
        FTop.reset();
        return false;
    }
}

void TEnginePage::Read(std::function<void(bool ok)> done) {
    std::weak_ptr<bool> alive = FAlive;
    FView.RunScript(QString::fromLatin1(kReadScript), [this, alive, done](const QVariant& result) {
        // The script may finish after the page object is gone; the captured this must not be used
        // before this test. In that case done is not called.
        if (auto a = alive.lock(); !a || !*a) return;
        QByteArray text = result.toString().toUtf8();
        const bool ok = TakeSnapshot(text.toStdString());
        text.fill('\0');
        if (done) done(ok);
    });
}

TEnginePageHelper::TEnginePageHelper(IBrowserView& view, IMainProgram& mainProgram, uint32_t wndParent)
    : FView(view), FPage(view), FHelper(FPage, mainProgram, wndParent), FAlive(std::make_shared<bool>(true)) {
    FView.OnLoadFinished = [this](bool ok) { PageLoaded(ok); };
}

TEnginePageHelper::~TEnginePageHelper() {
    *FAlive = false;
    FView.OnLoadFinished = {};
}

// Runs one cycle for a finished load: read the page, let the helper work on the snapshot, then
// send its changes.
void TEnginePageHelper::PageLoaded(bool ok) {
    // A load that ends while a fill run waits for the main program is dropped,
    // as the helper drops such a run: the run still holds the page it read.
    if (!ok || FHelper.Loading()) return;
    std::weak_ptr<bool> alive = FAlive;
    FPage.Read([this, alive](bool read) {
        // Reading is asynchronous, so the conditions are tested again: this object may have gone
        // or a fill run may have started since the request.
        if (auto a = alive.lock(); !a || !*a || !read || FHelper.Loading()) return;
        FHelper.DocumentComplete(true, FPage.LocationURL());
        // Tested once more in case this object was destroyed during DocumentComplete; FPage would
        // be gone with it.
        if (auto a = alive.lock(); a && *a) FPage.Flush();
    });
}

// Each operation becomes an object with the short keys the playing script reads. Setting element 2
// of the top document's form 0, id 5, to "a" gives {"d":-1,"e":2,"f":0,"id":5,"k":"set","v":"a"}.
// With nothing recorded the script still runs, on an empty array, and done follows.
void TEnginePage::Flush(std::function<void()> done) {
    nlohmann::json ops = nlohmann::json::array();
    for (const TOp& op : FOps)
        ops.push_back({{"d", op.Doc}, {"f", op.Form}, {"id", op.Id}, {"e", op.Element}, {"k", op.Kind}, {"v", op.Value}});
    for (TOp& op : FOps) SecureZero(op.Value);
    // Cleared before the script runs, so changes recorded while it is under way wait for the next
    // Flush and none is played twice.
    FOps.clear();
    std::string text = ops.dump();
    // The script is a function expression in parentheses; appending the JSON array in a second
    // pair calls it with the operations as its argument.
    QString script = QString::fromLatin1(kPlayScript) + QLatin1Char('(') + QString::fromStdString(text) + QLatin1Char(')');
    SecureZero(text);
    std::weak_ptr<bool> alive = FAlive;
    FView.RunScript(script, [alive, done](const QVariant&) {
        if (auto a = alive.lock(); !a || !*a) return;
        if (done) done();
    });
    script.fill(QLatin1Char(' '));
}

}  // namespace nv
