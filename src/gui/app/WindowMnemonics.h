#pragma once

namespace corvid {

class MainConfigDialog;

// Gives the window's own buttons, its two check boxes and the path box (through its caption) their
// access keys (Alt and the underlined letter). The tabs of both tab sets carry theirs in their
// captions (PageSets.cpp). The letters are chosen so that no two controls in sight at the same
// time share one: the window's own controls with the label tabs, and the window's own controls
// with the taskbar tabs.
void giveAccessKeys(MainConfigDialog& window);

} // namespace corvid
