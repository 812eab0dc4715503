// Recording fakes of what the command-line actions call in this process: the
// guest calls, the window calls, the launch check and the app cache. Each call
// becomes one line, "<function>(<args>)".
#pragma once

#include <string>
#include <vector>

#include "PlrFakes.h"
#include "plr/PlrCmdLine.h"

namespace cmdtest {

// The options on g_plr's parser, registered once for the process.
inline void registerOptionsOnce() {
    static bool registered = (plrRegisterCommandLineOptions(), true);
    (void)registered;
}

using plrfake::calls;
using plrfake::clearCalls;
using plrfake::FakeAppCache;
using plrfake::g_appCache;
using plrfake::g_launchAllowed;

// What the fakes answer.
inline bool g_qloLaunches = true;

}  // namespace cmdtest
