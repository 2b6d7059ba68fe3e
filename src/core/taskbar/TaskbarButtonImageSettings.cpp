/*
 * Binds heading, one-for-all flag and rows into a section step built at compile time.
 */
#include "taskbar/TaskbarButtonImageSettings.h"

namespace corvid {

constinit const PerStateSection<TaskbarButtonImageSettings> appendTaskbarImageSettings{
    kTaskbarImageHeading, &TaskbarButtonImageSettings::oneImageForAll, buttonimagerows::kRows};

} // namespace corvid
