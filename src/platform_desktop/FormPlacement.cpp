/*
 * Fits a stored window placement onto the present screens, cutting the size first because the
 * position limits are worked out from the final width and height.
 */
#include "platform_desktop/FormPlacement.h"

namespace nv {

TFormPlacement FitFormPlacement(const TStoredPlacement& stored, const TFormPlacement& current,
                                const TPlacementRect& workArea, const TPlacementRect& desktop) {
    TFormPlacement out;
    TPlacementRect& r = out.Normal;
    r.Left = stored.PosLeft.value_or(current.Normal.Left);
    r.Top = stored.PosTop.value_or(current.Normal.Top);
    r.Width = stored.PosRight.value_or(current.Normal.Width);
    if (workArea.Width < r.Width) r.Width = workArea.Width;
    r.Height = stored.PosBottom.value_or(current.Normal.Height);
    if (workArea.Height < r.Height) r.Height = workArea.Height;
    // The desktop's far edges, also where it does not start at 0.
    const int right = desktop.Left + desktop.Width, bottom = desktop.Top + desktop.Height;
    // On a desktop from 0 to 1920, a form 800 wide stored at 1500 moves to 1120. The near edges
    // are checked last and win, so a form larger than the desktop keeps its top left corner
    // visible.
    if (r.Left + r.Width > right) r.Left = right - r.Width;
    if (r.Top + r.Height > bottom) r.Top = bottom - r.Height;
    if (r.Left < desktop.Left) r.Left = desktop.Left;
    if (r.Top < desktop.Top) r.Top = desktop.Top;
    int state = stored.ShowCmd.value_or(current.ShowCmd);
    out.ShowCmd = state == fsMaximized ? fsMaximized : fsNormal;
    return out;
}

}  // namespace nv
