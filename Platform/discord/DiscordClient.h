// The chat service's client library, reduced to what the presence calls: a core
// for an application id, its callback pump, and setting or clearing the user's
// activity. Completions run inside discordCoreRunCallbacks on the caller's thread.
//
// This platform has no client library and no running client: discordCoreCreate
// always fails with DISCORD_RESULT_NOT_RUNNING and gives no core.
#pragma once

#include <cstdint>

enum DiscordResult : int {
    DISCORD_RESULT_OK = 0,
    DISCORD_RESULT_NOT_RUNNING = 1,  // no client to talk to
    DISCORD_RESULT_INVALID_ARGUMENT = 2,
};

enum DiscordCreateFlags : uint64_t {
    DISCORD_CREATE_DEFAULT = 0,            // requires a running client
    DISCORD_CREATE_NO_REQUIRE_CLIENT = 1,  // fails instead of waiting for one
};

// Every text holds at most 127 bytes and its terminating zero.
constexpr int kDiscordTextSize = 128;

struct DiscordClientActivity {
    int type = 0;                // 0: playing
    int64_t startTimestamp = 0;  // seconds or milliseconds since 1970, as the caller keeps it
    char details[kDiscordTextSize] = {};
    char state[kDiscordTextSize] = {};
    char largeImage[kDiscordTextSize] = {};
    char largeText[kDiscordTextSize] = {};
    char smallImage[kDiscordTextSize] = {};
    char smallText[kDiscordTextSize] = {};
};

struct DiscordCore;
using DiscordResultCallback = void (*)(void* data, int result);

// DISCORD_RESULT_OK and *core, or an error and a null *core.
int discordCoreCreate(int64_t applicationId, uint64_t flags, DiscordCore** core);
// Completions not yet run are dropped unrun.
void discordCoreDestroy(DiscordCore* core);
int discordCoreRunCallbacks(DiscordCore* core);
void discordCoreUpdateActivity(DiscordCore* core, const DiscordClientActivity& activity, void* data,
                               DiscordResultCallback done);
void discordCoreClearActivity(DiscordCore* core, void* data, DiscordResultCallback done);
