#pragma once

#include <QString>

#include "app/SettingKeys.h"

namespace corvid {

// The text that tells what a bound control writes: its caption and page, its configuration key,
// the note its page attached to the field, and when no line is written for it.
QString settingTip(const SettingKey& key);

// The caption of the tab that shows the control's page.
QString pageCaption(const SettingKey& key);

} // namespace corvid
