// Recording fakes of the further calls the player's IPC handlers make into
// modules that are not built yet (the shared ones are in PlrFakes.h).
#pragma once

#include <cstdint>

#include "PlrFakes.h"
#include "plr/PlrBackend.h"

namespace tvxtest {

using plrfake::calls;
using plrfake::clearCalls;

// The process whose sync the fake macro module follows (mnsIsBeingSyncedBy);
// -1 none. Packets decoded off a server thread come from process 0.
inline int64_t& syncLeaderPid() {
    static int64_t pid = 0;
    return pid;
}

// What plrShowPlayer answers in these tests.
inline constexpr uint64_t kFakeWindowHandle = 0x123456789abcULL;

// A player backend that records the locale change.
class FakeBackend : public PlrBackend {
public:
    void setPlayerLocale(const QString& oldLocale, const QString& newLocale) override;
};

}  // namespace tvxtest
