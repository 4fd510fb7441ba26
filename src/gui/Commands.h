// The commands of a window as one set: each with its name, caption and hint,
// icon, shortcut, enable rule and handler. Menus, context menus, tool bars and
// the tray show the commands' actions, so every place shows the same command
// in the same state.
//
// A window adds its commands, the parts that implement them connect the
// handlers, and at the end of its start the window checks the wiring: a
// command left without a handler is logged and stays disabled; in a debug
// build, or where strict wiring is on (the tests), the start fails.
#pragma once

#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace nv {

// What a command is and shows. The caption is the text "<form>.<name>" of the
// set's form, the hint "<form>.<name>.Hint" where a text table declares one.
// The set keeps copies of the names.
struct TCommandInfo {
    const char* Name = nullptr;
    QKeySequence Shortcut = {};
    // A freedesktop icon name; empty for a command without an icon of its own.
    const char* Icon = nullptr;
    bool Checkable = false;
};

class TCommand {
public:
    TCommand(const TCommand&) = delete;
    TCommand& operator=(const TCommand&) = delete;

    QString Name() const;
    QAction* Action() const { return FAction; }
    const TCommandInfo& Info() const { return FInfo; }
    bool HasHandler() const { return static_cast<bool>(FHandler); }
    // Taken out of use for good: a hook it needs is not installed.
    bool Withdrawn() const { return FWithdrawn; }
    bool HasEnableRule() const { return static_cast<bool>(FEnableRule); }
    bool HasComposedCaption() const { return static_cast<bool>(FCaption); }
    // Whether the command may run: it has a handler, is not withdrawn and its rule (if any)
    // allows it, by the state the set's last update gathered. A rule that
    // throws counts as a refusal and is logged.
    bool CanRun() const;

private:
    friend class TCommandSet;
    TCommand(const TCommandInfo& info, QAction* action)
        : FName(info.Name), FIcon(info.Icon ? info.Icon : ""), FInfo(info), FAction(action) {
        FInfo.Name = FName.c_str();
        FInfo.Icon = FIcon.c_str();
    }

    std::string FName;
    std::string FIcon;
    TCommandInfo FInfo;
    QAction* FAction;
    std::function<void()> FHandler;
    std::function<bool()> FEnableRule;
    std::function<QString()> FCaption;
    QMetaObject::Connection FTriggered;
    bool FWithdrawn = false;
};

class TCommandSet {
public:
    // The actions are children of the owner and added to it, so their shortcuts
    // act in the owner's window; their texts are those of the form textForm.
    TCommandSet(QWidget* owner, const char* textForm);
    ~TCommandSet();
    TCommandSet(const TCommandSet&) = delete;
    TCommandSet& operator=(const TCommandSet&) = delete;

    // Adds a command, off until its handler is connected. A second command of
    // the same name is refused (std::logic_error).
    TCommand& Add(const TCommandInfo& info);
    // Adds a command with its handler at once (see Connect).
    TCommand& Add(const TCommandInfo& info, std::function<void()> handler);
    // Connects the command's handler in place of one connected before. A
    // command connected to nothing is refused: an empty handler or an action
    // that is not one of the set's throws std::logic_error.
    void Connect(QAction* action, std::function<void()> handler);
    void Connect(std::string_view name, std::function<void()> handler);
    // A caption the window composes from translated texts, filled by every
    // Retranslate in place of the declared one.
    void SetCaption(QAction* action, std::function<QString()> caption);
    // The rule that decides whether the command is enabled (UpdateStates).
    // A command without one keeps the state its window gives it.
    void SetEnableRule(QAction* action, std::function<bool()> rule);

    TCommand* Find(std::string_view name) const;
    TCommand* Find(const QAction* action) const;
    QAction* Action(std::string_view name) const;
    // An item of a context menu or the tray that shows the command: its text,
    // icon, tick, key (shown only: the command's own action binds it) and
    // state follow the command, and a click runs it. Hiding the item leaves
    // the command alone elsewhere. Only the set's commands can be shown.
    QAction* AddMenuItem(QMenu* menu, QAction* command, const QString& itemName);
    // Brings every item back in step with its command.
    void SyncMenuItems();
    // The items with the command each shows.
    std::vector<std::pair<QAction*, const QAction*>> MenuItems() const;

    // Every command, in the order they were added.
    std::vector<const TCommand*> Commands() const;
    const char* TextForm() const { return FTextForm; }

    // A veto checked before a handler runs (a window mode that hides commands).
    void SetRunGuard(std::function<bool(const TCommand&)> mayRun);

    // Captions and hints in the active language.
    void Retranslate();
    // Gathers what the rules read (the window's selection, its database);
    // runs first in every UpdateStates.
    void SetStateSource(std::function<void()> gather);
    // Applies every enable rule; commands without a handler go off.
    void UpdateStates();
    // Turns off the commands that have no handler or are withdrawn.
    void DisableUnwired();
    // Takes the command out of use for good because what it needs (reason)
    // is missing: logged once, it stays disabled whatever its rule says and
    // its handler no longer runs. False when the set has no such command.
    bool Withdraw(std::string_view name, std::string_view reason);
    // The names of the commands without a handler. Each is logged and
    // disabled; in a debug build or with strict wiring, the failure handler
    // runs then (by default it aborts the program).
    std::vector<QString> CheckWiring();

    // Strict wiring turns a missing handler into a failed start (the tests turn it on).
    static void SetStrictWiring(bool strict);
    static bool StrictWiring();
    // What a failed check does under strict wiring; the default aborts.
    static void SetWiringFailureHandler(std::function<void(const std::vector<QString>&)> handler);

private:
    TCommand* Require(const QAction* action) const;
    void Run(TCommand& command);

    QWidget* FOwner;
    const char* FTextForm;
    std::vector<std::unique_ptr<TCommand>> FCommands;
    std::function<bool(const TCommand&)> FRunGuard;
    std::function<void()> FStateSource;
    std::vector<std::pair<QPointer<QAction>, const QAction*>> FMenuItems;
};

}  // namespace nv
