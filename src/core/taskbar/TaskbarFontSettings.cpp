/*
 * Sets up the font section step, a constant object called like a function.
 */
#include "taskbar/TaskbarFontSettings.h"

namespace corvid {

constinit const PerStateSection<TaskbarFontSettings> appendTaskbarFontSettings{
    kTaskbarFontHeading, &TaskbarFontSettings::oneFontForAll, fontrows::kRows};

} // namespace corvid
