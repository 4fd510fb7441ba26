// A page of the embedded browser seen as an IWebBrowser: one script reads its
// documents (the top one and the frames it may reach), forms and elements
// into a snapshot, and the changes made to the snapshot go back to the page
// by another script. Scripts run in the program's own script world.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "webform/BrowserView.h"
#include "webform/PageHelper.h"
#include "webform/WebPage.h"

namespace nv {

class TEnginePage : public IWebBrowser {
public:
    explicit TEnginePage(IBrowserView& view);
    ~TEnginePage() override;
    TEnginePage(const TEnginePage&) = delete;
    TEnginePage& operator=(const TEnginePage&) = delete;

    // Reads the page anew; done(false) when the script gave no snapshot.
    void Read(std::function<void(bool ok)> done);
    // Plays the changes recorded since the last Read or Flush; done afterwards.
    void Flush(std::function<void()> done = {});
    bool HasChanges() const { return !FOps.empty(); }

    IWebDocument* Document() override;
    std::string LocationURL() override;

    // One change as the playing script reads it.
    struct TOp {
        int Doc;  // -1: the top document, else the frame
        int Form;
        int Id;  // the form's mark in the program's script world: a new document has none
        int Element;  // -1: the form itself
        std::string Kind;  // "set", "fire", "enable", "click", "submit", "hook"
        std::string Value;
    };
    void Record(TOp op) { FOps.push_back(std::move(op)); }

    // The snapshot of a page given as the reading script's JSON (for tests of the reading).
    bool TakeSnapshot(const std::string& json);

    class TDocument;

private:
    // A hooked form was submitted: its values then, and its hooks run.
    void Message(const std::string& message);

    IBrowserView& FView;
    std::unique_ptr<TDocument> FTop;
    std::vector<TOp> FOps;
    std::shared_ptr<bool> FAlive;
};

// The page helper on a page of the embedded browser: each page that loads is
// read and handed to the helper, whose changes then go to the page.
class TEnginePageHelper {
public:
    TEnginePageHelper(IBrowserView& view, IMainProgram& mainProgram, uint32_t wndParent = 0);
    ~TEnginePageHelper();
    TEnginePageHelper(const TEnginePageHelper&) = delete;
    TEnginePageHelper& operator=(const TEnginePageHelper&) = delete;

private:
    void PageLoaded(bool ok);

    IBrowserView& FView;
    TEnginePage FPage;
    TNVIEExtension FHelper;
    std::shared_ptr<bool> FAlive;
};

}  // namespace nv
