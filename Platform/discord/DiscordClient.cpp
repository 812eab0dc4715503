#include "discord/DiscordClient.h"

#include <utility>
#include <vector>

// A core never comes into being here; the rest keeps the library's contract
// for a core that could (completions queued and run by the pump).
struct DiscordCore {
    std::vector<std::pair<DiscordResultCallback, void*>> pending;
    DiscordClientActivity activity;
};

int discordCoreCreate(int64_t, uint64_t, DiscordCore** core) {
    if (core == nullptr) return DISCORD_RESULT_INVALID_ARGUMENT;
    *core = nullptr;
    return DISCORD_RESULT_NOT_RUNNING;
}

void discordCoreDestroy(DiscordCore* core) { delete core; }

int discordCoreRunCallbacks(DiscordCore* core) {
    if (core == nullptr) return DISCORD_RESULT_INVALID_ARGUMENT;
    std::vector<std::pair<DiscordResultCallback, void*>> due;
    due.swap(core->pending);
    for (auto& [done, data] : due) done(data, DISCORD_RESULT_OK);
    return DISCORD_RESULT_OK;
}

void discordCoreUpdateActivity(DiscordCore* core, const DiscordClientActivity& activity, void* data,
                               DiscordResultCallback done) {
    if (core == nullptr) return;
    core->activity = activity;
    if (done != nullptr) core->pending.emplace_back(done, data);
}

void discordCoreClearActivity(DiscordCore* core, void* data, DiscordResultCallback done) {
    if (core == nullptr) return;
    core->activity = {};
    if (done != nullptr) core->pending.emplace_back(done, data);
}
