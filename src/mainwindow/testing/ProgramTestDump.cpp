/*
 * Turns the visible Qt windows into JSON when SIGUSR1 arrives. The signal handler only puts a byte
 * into a socket pair; a notifier on the other end wakes the event loop, and there the snapshot is
 * built and saved, since widgets may not be touched from a signal handler. The snapshot walks each
 * visible top-level window down through its children and adds type-specific keys such as texts,
 * rows, menu entries and global click points. The socket pair is the one shared state, and it must
 * exist before the handler is installed.
 */
#include "mainwindow/testing/ProgramTestDump.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include "mainwindow/TestSwitches.h"

namespace nv {

namespace {

// The handler writes to end 1 and the event loop reads from end 0. A value of -1 in end 0 also
// means that nothing is installed yet.
int g_DumpPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls, allocation and locks are forbidden but write is allowed.
// The byte's value carries nothing. If the socket is full the write fails at once instead of
// blocking, and the unread bytes already there will still cause a snapshot.
void OnDumpSignal(int) {
    const char c = 1;
    [[maybe_unused]] ssize_t n = write(g_DumpPipe[1], &c, 1);
}

QJsonObject DumpRect(const QWidget* w) {
    const QPoint p = w->mapToGlobal(QPoint(0, 0));
    return {{"x", p.x()}, {"y", p.y()}, {"w", w->width()}, {"h", w->height()}};
}

// The part of the widget its parents leave on screen (scrolled away: empty).
QJsonObject DumpVisibleRect(const QWidget* w) {
    // Works in global coordinates and clips by each parent up to the window. A widget at y 280
    // with height 40 in a parent covering 0 to 299 keeps y 280 and height 20.
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w; !p->isWindow() && p->parentWidget();) {
        p = p->parentWidget();
        r = r.intersected(QRect(p->mapToGlobal(QPoint(0, 0)), p->size()));
    }
    // An empty rectangle can still carry a position, so it is written as four zeros to give
    // readers one form to test.
    if (r.isEmpty()) r = QRect(0, 0, 0, 0);
    return {{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

// Gives one entry per action, in order, with separators and hidden actions included. DumpWidget
// depends on this when it matches entries to action geometries by index, so nothing may be
// filtered out here. Submenus are followed recursively whether or not they are open.
QJsonArray DumpMenuActions(const QList<QAction*>& actions) {
    QJsonArray list;
    for (QAction* a : actions) {
        QJsonObject o{{"text", a->text()},
                      {"objectName", a->objectName()},
                      {"separator", a->isSeparator()},
                      {"enabled", a->isEnabled()},
                      {"visible", a->isVisible()},
                      {"checked", a->isChecked()}};
        QJsonArray keys;
        for (const QKeySequence& k : a->shortcuts()) keys.append(k.toString(QKeySequence::PortableText));
        o["shortcuts"] = keys;
        o["shortcutContext"] = static_cast<int>(a->shortcutContext());
        if (QMenu* sub = a->menu()) {
            o["submenu"] = sub->objectName();
            o["submenuActions"] = DumpMenuActions(sub->actions());
        }
        list.append(o);
    }
    return list;
}

QString DumpItemText(const QAbstractItemModel* m, int row, int col, const QModelIndex& parent) {
    return m->data(m->index(row, col, parent), Qt::DisplayRole).toString();
}

// The rows a view shows: for trees the expanded rows, each with its depth.
void DumpViewRows(const QAbstractItemView* view, const QModelIndex& parent, int depth, QJsonArray& rows) {
    const QAbstractItemModel* m = view->model();
    const auto* tree = qobject_cast<const QTreeView*>(view);
    const int cols = m->columnCount(parent);
    // All levels of the recursion append to the same array, so 500 limits the whole view and not
    // each branch. Once it is reached, the outer loops stop too.
    for (int r = 0; r < m->rowCount(parent) && rows.size() < 500; ++r) {
        const QModelIndex index = m->index(r, 0, parent);
        if (tree && tree->isRowHidden(r, parent)) continue;
        QJsonArray texts;
        for (int c = 0; c < cols; ++c) texts.append(DumpItemText(m, r, c, parent));
        QJsonObject row{{"texts", texts}, {"depth", depth}};
        // The row's place: the first of its cells the view shows.
        QRect vr;
        for (int c = 0; c < cols && !vr.isValid(); ++c) {
            // Hidden or almost closed tree columns offer no useful click point, so the next column
            // is tried. With column 0 hidden, the point comes from column 1.
            if (tree && (tree->isColumnHidden(c) || tree->columnWidth(c) <= 4)) continue;
            vr = view->visualRect(m->index(r, c, parent));
        }
        // Without a valid cell rectangle the row keeps its texts but gets no x and y.
        if (vr.isValid()) {
            const QPoint g = view->viewport()->mapToGlobal(vr.center());
            row["x"] = g.x();
            row["y"] = g.y();
        }
        // Selection and current state are tested on the cell in column 0, and the keys are left
        // out when the test fails.
        if (view->selectionModel() && view->selectionModel()->isSelected(index)) row["selected"] = true;
        if (view->currentIndex() == index) row["current"] = true;
        rows.append(row);
        // Children follow directly after their parent, so the flat list reads from top to bottom
        // like the tree, and depth alone tells the nesting.
        if (tree && tree->isExpanded(index)) DumpViewRows(view, index, depth + 1, rows);
    }
}

// Writes the keys common to all widgets, then those of the first matching type, then item view
// contents, and last the visible children by calling itself.
QJsonObject DumpWidget(QWidget* w) {
    QJsonObject o{{"class", QString::fromLatin1(w->metaObject()->className())},
                  {"objectName", w->objectName()},
                  {"enabled", w->isEnabled()},
                  {"visible", w->isVisible()},
                  {"focus", w->hasFocus()},
                  {"rect", DumpRect(w)},
                  {"shown", DumpVisibleRect(w)}};
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        o["text"] = b->text();
        o["checkable"] = b->isCheckable();
        o["checked"] = b->isChecked();
        if (auto* t = qobject_cast<QToolButton*>(w); t && t->menu()) o["menuActions"] = DumpMenuActions(t->menu()->actions());
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        o["text"] = l->text();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Password inputs show what the user sees: their echo, never the text.
        o["text"] = e->echoMode() == QLineEdit::Normal ? e->text() : e->displayText();
        o["placeholder"] = e->placeholderText();
        o["readOnly"] = e->isReadOnly();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        o["text"] = c->currentText();
        o["currentIndex"] = c->currentIndex();
        QJsonArray items;
        for (int i = 0; i < c->count(); ++i) items.append(c->itemText(i));
        o["items"] = items;
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        o["text"] = g->title();
        o["checked"] = g->isChecked();
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        o["text"] = s->text();
    } else if (auto* pt = qobject_cast<QPlainTextEdit*>(w)) {
        o["text"] = pt->toPlainText();
    } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
        o["text"] = te->toPlainText();
    } else if (auto* tb = qobject_cast<QTabBar*>(w)) {
        QJsonArray tabs;
        for (int i = 0; i < tb->count(); ++i) {
            // The tab's centre is given in global coordinates, so a test can click it without
            // knowing the tab bar's place.
            const QPoint c = tb->mapToGlobal(tb->tabRect(i).center());
            tabs.append(QJsonObject{{"text", tb->tabText(i)}, {"x", c.x()}, {"y", c.y()}, {"visible", tb->isTabVisible(i)}});
        }
        o["tabs"] = tabs;
        o["currentIndex"] = tb->currentIndex();
    } else if (auto* mb = qobject_cast<QMenuBar*>(w)) {
        QJsonArray actions = DumpMenuActions(mb->actions());
        for (int i = 0; i < actions.size(); ++i) {
            // A JSON array hands out copies of its objects, so the entry is taken out, extended
            // and stored back under the same index.
            QJsonObject a = actions[i].toObject();
            const QRect r = mb->actionGeometry(mb->actions()[i]);
            const QPoint c = mb->mapToGlobal(r.center());
            a["x"] = c.x();
            a["y"] = c.y();
            actions[i] = a;
        }
        o["actions"] = actions;
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
        o["menu"] = true;
        o["text"] = menu->title();
        QJsonArray actions = DumpMenuActions(menu->actions());
        for (int i = 0; i < actions.size(); ++i) {
            QJsonObject a = actions[i].toObject();
            const QRect r = menu->actionGeometry(menu->actions()[i]);
            // An action without a place in the menu, such as a hidden one, has no valid geometry;
            // its entry stays but gets no click point.
            if (r.isValid()) {
                const QPoint c = menu->mapToGlobal(r.center());
                a["x"] = c.x();
                a["y"] = c.y();
            }
            actions[i] = a;
        }
        o["actions"] = actions;
    }
    // A header is itself an item view over its tree's model. Without the exclusion the same rows
    // would be written again under the header.
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model() && !qobject_cast<QHeaderView*>(w)) {
        QJsonArray rows;
        // Starts at the view's root index, not the model's, so a view set on a subtree lists just
        // that part.
        DumpViewRows(view, view->rootIndex(), 0, rows);
        o["rows"] = rows;
        if (auto* tree = qobject_cast<QTreeView*>(w); tree && !tree->isHeaderHidden()) {
            QJsonArray headers;
            const QHeaderView* h = tree->header();
            for (int c = 0; c < h->count(); ++c) {
                if (h->isSectionHidden(c)) continue;
                // The section's middle in viewport coordinates, which already include horizontal
                // scrolling: position 120 and size 80 give x 160. Hidden sections are left out, so
                // the section key, not the place in the array, names the column.
                const int x = h->sectionViewportPosition(c) + h->sectionSize(c) / 2;
                const QPoint g = h->viewport()->mapToGlobal(QPoint(x, h->height() / 2));
                headers.append(QJsonObject{
                    {"text", view->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()},
                    {"section", c},
                    {"x", g.x()},
                    {"y", g.y()}});
            }
            o["headers"] = headers;
            // -1 means that no sort indicator is shown; sortAscending then says nothing about the
            // rows.
            o["sortColumn"] = h->isSortIndicatorShown() ? h->sortIndicatorSection() : -1;
            o["sortAscending"] = h->sortIndicatorOrder() == Qt::AscendingOrder;
        }
    }
    QJsonArray children;
    for (QObject* child : w->children()) {
        auto* cw = qobject_cast<QWidget*>(child);
        // Child dialogs and popups are windows of their own and appear in the top-level list, so
        // following them here would write them twice. Invisible children, such as the pages behind
        // the current tab, are dropped with all they contain.
        if (!cw || cw->isWindow() || !cw->isVisible()) continue;
        children.append(DumpWidget(cw));
    }
    if (!children.isEmpty()) o["children"] = children;
    // Actions bound to the widget itself (context menus' shortcuts show here).
    if (!w->actions().isEmpty() && !qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w))
        o["ownActions"] = DumpMenuActions(w->actions());
    return o;
}

// The target changes only at commit, so a test polling the path never reads half a snapshot. If
// opening fails, an earlier snapshot stays as it was.
void DumpWriteSnapshot(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(ProgramTestSnapshot());
    file.commit();
}

}  // namespace

// Reads live widgets and so must run on the GUI thread. The focus, active, modal and popup keys
// are absent when there is no such widget. An open menu is a top-level widget and gets its own
// entry under windows.
QByteArray ProgramTestSnapshot() {
    QJsonArray windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        QJsonObject o = DumpWidget(w);
        o["title"] = w->windowTitle();
        o["active"] = w->isActiveWindow();
        o["minimized"] = w->isMinimized();
        o["modal"] = w->isModal();
        windows.append(o);
    }
    QJsonObject root{{"windows", windows}};
    if (QWidget* f = QApplication::focusWidget()) {
        root["focusClass"] = QString::fromLatin1(f->metaObject()->className());
        root["focusName"] = f->objectName();
        root["focusWindow"] = f->window()->objectName();
    }
    if (QWidget* a = QApplication::activeWindow()) {
        root["activeWindow"] = a->objectName();
        root["activeTitle"] = a->windowTitle();
    }
    if (QWidget* m = QApplication::activeModalWidget()) root["modalWindow"] = m->objectName();
    if (QWidget* p = QApplication::activePopupWidget()) root["popupWindow"] = p->objectName();
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void InstallProgramTestDump(QApplication& app) {
    const QString path = TestSwitch(TTestSwitch::Dump);
    // The check on the descriptor makes a second call do nothing, so there is one notifier and one
    // handler.
    if (path.isEmpty() || g_DumpPipe[0] >= 0) return;
    // Non-blocking mode serves both ends: the handler can't hang on a full socket, and the read
    // loop ends when the socket is empty. Close-on-exec keeps the descriptors out of programs
    // started from here.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_DumpPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_DumpPipe[0], QSocketNotifier::Read, &app);
    // The path is captured now, so later changes of the switch have no effect. The slot also runs
    // inside the nested event loop of a modal dialog, which lets a test dump the dialog while it
    // is open.
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [path] {
        char buf[16];
        // Empties the socket before the dump, so signals that piled up give one snapshot: 20 bytes
        // are read as 16 and 4, then the next read fails and ends the loop. A signal during the
        // dump leaves a new byte and causes another.
        while (read(g_DumpPipe[0], buf, sizeof buf) > 0) {
        }
        DumpWriteSnapshot(path);
    });
    // Comes last, so the handler can't run before the socket and its reader exist.
    struct sigaction sa {};
    sa.sa_handler = OnDumpSignal;
    sigemptyset(&sa.sa_mask);
    // System calls interrupted by the signal are resumed where the system supports it, so the dump
    // disturbs the program less.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &sa, nullptr);
}

}  // namespace nv
