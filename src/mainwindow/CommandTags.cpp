/*
 * Keeps a command's tag and its withdrawn mark as dynamic properties on the QAction itself, so
 * both go when the action goes; a null action reads as tag 0 and as not withdrawn.
 */
#include "mainwindow/CommandTags.h"

#include <QAction>

namespace nv {

namespace {

constexpr const char* kTagProperty = "Tag";
constexpr const char* kWithdrawnProperty = "nvWithdrawn";

}  // namespace

int ActionTag(const QAction* action) {
    return action ? action->property(kTagProperty).toInt() : 0;
}

void SetActionTag(QAction* action, int tag) {
    if (action) action->setProperty(kTagProperty, tag);
}

void WithdrawCommand(QAction* action) {
    if (!action) return;
    action->setProperty(kWithdrawnProperty, true);
    action->setVisible(false);
    action->setEnabled(false);
}

bool IsWithdrawn(const QAction* action) {
    return action && action->property(kWithdrawnProperty).toBool();
}

}  // namespace nv
