// Share data from the player IPC or the command line. Its own file: tests of
// the callers bring their own recording definition.
#include "effect/Effect.h"
#include "gfilter/Gfilter.h"
#include "plr/PlrWindow.h"
#include "tmap/Tmap.h"

// Each of the three keeps its own copy of the share data.
void plrOnGetShareData(const std::string& shareDataId, const std::string& package) {
    effectGetShareData(shareDataId, package);
    tmapOnGetShareData(shareDataId, package);
    gfilterOnGetShareData(shareDataId, package);
}
