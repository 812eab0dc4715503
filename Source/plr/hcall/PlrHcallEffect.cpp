// The guest's effect-control messages go to the effect module.
#include "effect/Effect.h"
#include "plr/PlrHcall.h"
#include "xpl/Xlog.h"

void plrOnEffectControl(int code, const std::string& name, const std::string& data) {
    XLOGFD(XLOG_MODULE_PLR, "{}: code: {}, name: {}, data: {}", "plrOnEffectControl", code, name, data);
    effectOnEffectControl(code, name, data);
}
