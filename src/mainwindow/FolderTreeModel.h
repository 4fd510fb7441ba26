// The folder tree's model is shared with the top bar and lives in gui/.
#pragma once

#include "gui/FolderTreeModel.h"
