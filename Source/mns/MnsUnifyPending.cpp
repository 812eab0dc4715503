// A unit of its own: the programs that call only the module's other stand-ins
// bring no event code (and no host functions) with them.
#include "mns/MnsEvents.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;
}

// No macro list yet: the named macro's own event file with default settings,
// as a plain macro (no merge steps to expand).
XPL_PENDING std::unique_ptr<MnsMacro> mnsUnifyMacro(const QString& macroName) {
    xplPendingNotice(kLogModule, "mns", __func__);
    auto macro = std::make_unique<MnsMacro>();
    macro->settings->name = macroName;
    macro->events = mnsLoadMacroEvents(macroName.toStdString());
    return macro;
}
