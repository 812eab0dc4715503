// Stand-ins for calls into modules that are not built yet.
#pragma once

// Marks a stand-in: the call's least behaviour as a weak definition, which the
// module's real definition replaces when it lands. The section lets
// scripts/check-pending find every stand-in in the built libraries and compare
// them with Source/PENDING.md; a stand-in that also has a real definition
// somewhere fails that check (with static libraries the stand-in could win).
#define XPL_PENDING __attribute__((weak, section(".text.tvx_pending")))

// For a stand-in that answers as if the work was done: logs at W, once per run
// and module, "<function>: the <module> module is not built".
void xplPendingNotice(int logModule, const char* module, const char* function);
