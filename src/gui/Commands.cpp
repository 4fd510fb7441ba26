/*
 * Keeps a window's commands and the QActions that show them in step. Add creates the action and
 * routes its trigger to Run, Connect supplies the handler, and UpdateStates gathers fresh state
 * and then applies the enable rules. Menu items are separate actions that mirror a command's
 * action and pass clicks back to it, so they go through Run as well. CheckWiring belongs after the
 * handlers are connected, since it disables and reports the commands that have none.
 */
#include "gui/Commands.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/Log.h"
#include "gui/Texts.h"

namespace nv {

namespace {

#ifdef NDEBUG
// Shared by all command sets in the process; SetStrictWiring overrides this build default.
bool g_StrictWiring = false;
#else
bool g_StrictWiring = true;
#endif

// A function-local static is built on first use, so the handler can be set whatever the order of
// static initialisation.
std::function<void(const std::vector<QString>&)>& WiringFailureHandler() {
    static std::function<void(const std::vector<QString>&)> handler;
    return handler;
}

std::string Utf8(const QString& s) {
    return s.toStdString();
}

// A hidden or disabled command gives a disabled item, which a popup may then
// hide. (Qt reports a hidden action as disabled: the tick of Enabled comes
// first, then the visibility.)
void SyncMenuItem(QAction* item, const QAction* action) {
    item->setText(action->text());
    item->setIcon(action->icon());
    item->setCheckable(action->isCheckable());
    item->setChecked(action->isChecked());
    item->setShortcut(action->shortcut());
    item->setEnabled(action->isEnabled() && action->isVisible());
    item->setVisible(action->isVisible());
}

}  // namespace

QString TCommand::Name() const {
    return QString::fromLatin1(FInfo.Name);
}

bool TCommand::CanRun() const {
    // A missing handler or a withdrawal decides before the rule is asked, so the rule is not
    // called for such a command.
    if (!FHandler || FWithdrawn) return false;
    if (!FEnableRule) return true;
    try {
        return FEnableRule();
    } catch (const std::exception&) {
        LogCurrentException(lcGui, std::string("enable rule of ") + FInfo.Name);
        return false;
    }
}

TCommandSet::TCommandSet(QWidget* owner, const char* textForm) : FOwner(owner), FTextForm(textForm) {}

TCommandSet::~TCommandSet() {
    // The actions may outlive the set (their owner deletes them later).
    for (const auto& c : FCommands) QObject::disconnect(c->FTriggered);
}

TCommand& TCommandSet::Add(const TCommandInfo& info) {
    if (!info.Name || !*info.Name) throw std::logic_error("a command needs a name");
    // Names must be unique because Find returns the first match, which would make a second command
    // unreachable by name.
    if (Find(info.Name)) throw std::logic_error(std::string("command added twice: ") + info.Name);
    auto* action = new QAction(FOwner);
    action->setObjectName(QLatin1String(info.Name));
    if (!info.Shortcut.isEmpty()) action->setShortcut(info.Shortcut);
    if (info.Icon && *info.Icon) action->setIcon(QIcon::fromTheme(QLatin1String(info.Icon)));
    action->setCheckable(info.Checkable);
    if (FOwner) FOwner->addAction(action);
    // The vector holds pointers, so the returned reference and the pointer captured below stay
    // valid when it grows.
    FCommands.push_back(std::unique_ptr<TCommand>(new TCommand(info, action)));
    TCommand* command = FCommands.back().get();
    command->FTriggered = QObject::connect(action, &QAction::triggered, action, [this, command] { Run(*command); });
    return *command;
}

TCommand& TCommandSet::Add(const TCommandInfo& info, std::function<void()> handler) {
    TCommand& command = Add(info);
    // Goes through Connect so that an empty handler is refused here too.
    Connect(command.Action(), std::move(handler));
    return command;
}

void TCommandSet::Connect(QAction* action, std::function<void()> handler) {
    TCommand* command = Require(action);
    if (!handler) throw std::logic_error("command connected to nothing: " + Utf8(command->Name()));
    command->FHandler = std::move(handler);
}

void TCommandSet::Connect(std::string_view name, std::function<void()> handler) {
    TCommand* command = Find(name);
    if (!command) throw std::logic_error("no such command: " + std::string(name));
    Connect(command->Action(), std::move(handler));
}

void TCommandSet::SetCaption(QAction* action, std::function<QString()> caption) {
    TCommand* command = Require(action);
    command->FCaption = std::move(caption);
    // Applied at once, without waiting for the next Retranslate. An empty function drops the
    // composed caption, and Retranslate then uses the declared text again.
    if (command->FCaption) action->setText(command->FCaption());
}

void TCommandSet::SetEnableRule(QAction* action, std::function<bool()> rule) {
    // The rule takes effect at the next UpdateStates; an empty one removes the rule.
    Require(action)->FEnableRule = std::move(rule);
}

TCommand* TCommandSet::Find(std::string_view name) const {
    for (const auto& c : FCommands)
        if (name == c->FInfo.Name) return c.get();
    return nullptr;
}

TCommand* TCommandSet::Find(const QAction* action) const {
    if (!action) return nullptr;
    for (const auto& c : FCommands)
        if (c->FAction == action) return c.get();
    return nullptr;
}

QAction* TCommandSet::Action(std::string_view name) const {
    const TCommand* c = Find(name);
    return c ? c->Action() : nullptr;
}

QAction* TCommandSet::AddMenuItem(QMenu* menu, QAction* command, const QString& itemName) {
    Require(command);
    auto* item = new QAction(menu);
    item->setObjectName(itemName);
    // The item carries the key for display. The narrow context keeps it from competing with the
    // command's own action for the same shortcut, which Qt would treat as ambiguous.
    item->setShortcutContext(Qt::WidgetShortcut);
    SyncMenuItem(item, command);
    // The item is the context object, so the connection ends when the menu deletes it.
    QObject::connect(command, &QAction::changed, item, [item, command] { SyncMenuItem(item, command); });
    // Triggers the command's action instead of calling the handler, so the run guard and the tick
    // of a checkable command work as they do elsewhere.
    QObject::connect(item, &QAction::triggered, command, [command] { command->trigger(); });
    menu->addAction(item);
    FMenuItems.emplace_back(item, command);
    return item;
}

void TCommandSet::SyncMenuItems() {
    // Also undoes what a popup changed on an item, such as hiding it. Items deleted along with
    // their menu have become null and are skipped.
    for (const auto& [item, command] : FMenuItems)
        if (item) SyncMenuItem(item, command);
}

std::vector<std::pair<QAction*, const QAction*>> TCommandSet::MenuItems() const {
    std::vector<std::pair<QAction*, const QAction*>> out;
    for (const auto& [item, command] : FMenuItems)
        if (item) out.emplace_back(item.data(), command);
    return out;
}

std::vector<const TCommand*> TCommandSet::Commands() const {
    std::vector<const TCommand*> out;
    out.reserve(FCommands.size());
    for (const auto& c : FCommands) out.push_back(c.get());
    return out;
}

void TCommandSet::SetRunGuard(std::function<bool(const TCommand&)> mayRun) {
    FRunGuard = std::move(mayRun);
}

void TCommandSet::Retranslate() {
    for (const auto& c : FCommands) {
        const std::string name = c->FInfo.Name;
        // A composed caption wins over the declared text; with neither, the action keeps the text
        // it has. Menu items follow through the changed signal.
        if (c->FCaption)
            c->FAction->setText(c->FCaption());
        else if (EnglishText(FTextForm, name))
            c->FAction->setText(Tr(FTextForm, name));
        // For a command named X the hint is looked up as X.Hint, and a tooltip set earlier stays
        // where none is declared.
        const std::string hint = name + ".Hint";
        if (EnglishText(FTextForm, hint)) c->FAction->setToolTip(Tr(FTextForm, hint));
    }
}

void TCommandSet::SetStateSource(std::function<void()> gather) {
    FStateSource = std::move(gather);
}

void TCommandSet::UpdateStates() {
    // Must run before the rules, which read the state it gathers.
    if (FStateSource) FStateSource();
    // A command with a handler and no rule is passed over unless withdrawn, so the state its
    // window set is kept.
    for (const auto& c : FCommands)
        if (c->FEnableRule || !c->FHandler || c->FWithdrawn) c->FAction->setEnabled(c->CanRun());
}

void TCommandSet::DisableUnwired() {
    // Asks no rules and enables nothing, unlike UpdateStates.
    for (const auto& c : FCommands)
        if (!c->FHandler || c->FWithdrawn) c->FAction->setEnabled(false);
}

bool TCommandSet::Withdraw(std::string_view name, std::string_view reason) {
    TCommand* command = Find(name);
    if (!command) return false;
    // A repeated withdrawal is not logged again.
    if (!command->FWithdrawn)
        nvWarning(lcGui) << "command disabled, not installed: " << std::string(reason) << " (" << std::string(name) << ")";
    // The flag makes the withdrawal last: CanRun refuses from now on, so a later UpdateStates
    // cannot enable the action again.
    command->FWithdrawn = true;
    command->FAction->setEnabled(false);
    return true;
}

std::vector<QString> TCommandSet::CheckWiring() {
    std::vector<QString> missing;
    for (const auto& c : FCommands) {
        // Looks at the handler alone: a withdrawn command that has one is not reported, and one
        // without is.
        if (c->FHandler) continue;
        missing.push_back(c->Name());
        c->FAction->setEnabled(false);
        nvCritical(lcGui) << "command without a handler: " << c->FInfo.Name;
    }
    // The loop above has finished, so the failure handler gets the full list. If it returns, the
    // caller still receives the names.
    if (!missing.empty() && g_StrictWiring) {
        if (const auto& handler = WiringFailureHandler()) {
            handler(missing);
        } else {
            // Written straight to stderr as well, so the names are visible before the program
            // ends.
            for (const QString& name : missing)
                std::fprintf(stderr, "command without a handler: %s\n", name.toUtf8().constData());
            std::abort();
        }
    }
    return missing;
}

void TCommandSet::SetStrictWiring(bool strict) {
    g_StrictWiring = strict;
}

bool TCommandSet::StrictWiring() {
    return g_StrictWiring;
}

void TCommandSet::SetWiringFailureHandler(std::function<void(const std::vector<QString>&)> handler) {
    WiringFailureHandler() = std::move(handler);
}

// Turns a null action or one from another set into an exception, so callers can use the result
// without a check.
TCommand* TCommandSet::Require(const QAction* action) const {
    TCommand* command = Find(action);
    if (!command)
        throw std::logic_error("not a command of this set: " +
                               (action ? Utf8(action->objectName()) : std::string("(none)")));
    return command;
}

void TCommandSet::Run(TCommand& command) {
    // The guard comes first, and its refusal is silent. The enable rule is not asked again here;
    // it acts through the action's enabled state.
    if (FRunGuard && !FRunGuard(command)) return;
    if (command.FWithdrawn) return;
    if (!command.FHandler) {
        nvWarning(lcGui) << "command without a handler triggered: " << command.FInfo.Name;
        return;
    }
    // A copy: the handler may connect another one in its place.
    const std::function<void()> handler = command.FHandler;
    handler();
}

}  // namespace nv
