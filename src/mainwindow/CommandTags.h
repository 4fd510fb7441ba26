// The tags of the window's commands that the interface modes read, and the
// mark of a command this installation cannot run.
#pragma once

class QAction;

namespace nv {

// Tags of the interface modes: the expert commands (hidden in beginner
// mode) and the actions that no mode shows or hides. Other tags up to 1000
// are ordinary commands.
inline constexpr int kTagExpert = 110;
inline constexpr int kTagNoMode = 1001;
int ActionTag(const QAction* action);
void SetActionTag(QAction* action, int tag);
// Takes away a command this installation cannot run (its program is missing):
// hidden and disabled for good, whatever the modes or the policy do.
void WithdrawCommand(QAction* action);
bool IsWithdrawn(const QAction* action);

}  // namespace nv
