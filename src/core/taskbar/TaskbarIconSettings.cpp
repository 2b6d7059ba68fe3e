/*
 * Sets up the icon section step; the shared template does the writing.
 */
#include "taskbar/TaskbarIconSettings.h"

namespace corvid {

constinit const PerStateSection<TaskbarIconSettings> appendTaskbarIconSettings{
    kTaskbarIconHeading, &TaskbarIconSettings::oneIconForAll, iconrows::kRows};

} // namespace corvid
