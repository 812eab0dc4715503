// The product's core on the platform's client library.
#include <algorithm>
#include <cstring>
#include <set>

#include "dcrd/DcrdCore.h"
#include "discord/DiscordClient.h"

namespace {

class DcrdClientCore;

// Travels through the library as an opaque pointer, so that the static complete() can find both
// the object and the caller's function.
struct Completion {
    DcrdClientCore* owner;
    std::function<void(int)> done;
};

// Owns core_ and the records in pending_. It has no lock of its own, so callers must serialize
// their calls.
class DcrdClientCore : public DcrdCore {
public:
    explicit DcrdClientCore(DiscordCore* core) : core_(core) {}
    ~DcrdClientCore() override {
        // The library drops completions that have not run; their records are ours.
        discordCoreDestroy(core_);
        // Deleted only after the destroy, because until then the library still holds pointers to
        // these records.
        for (Completion* c : pending_) delete c;
    }

    void runCallbacks() override { discordCoreRunCallbacks(core_); }

    void updateActivity(const DcrdActivity& activity, std::function<void(int)> done) override {
        DiscordClientActivity a;
        a.type = activity.type;
        a.startTimestamp = activity.startMs;
        copy(a.details, activity.details);
        copy(a.state, activity.state);
        copy(a.largeImage, activity.largeImage);
        copy(a.largeText, activity.largeText);
        copy(a.smallImage, activity.smallImage);
        copy(a.smallText, activity.smallText);
        discordCoreUpdateActivity(core_, a, track(std::move(done)), &complete);
    }

    void clearActivity(std::function<void(int)> done) override {
        discordCoreClearActivity(core_, track(std::move(done)), &complete);
    }

private:
    // The caller has cut the text to the field; a longer one is cut here too.
    static void copy(char (&field)[kDiscordTextSize], const std::string& text) {
        // A text that fills the field or exceeds it stops at sizeof(field) - 1 bytes, which leaves
        // room for the terminating zero.
        const size_t n = std::min(text.size(), sizeof(field) - 1);
        std::memcpy(field, text.data(), n);
        field[n] = '\0';
    }

    Completion* track(std::function<void(int)> done) {
        auto* c = new Completion{this, std::move(done)};
        pending_.insert(c);
        return c;
    }

    static void complete(void* data, int result) {
        auto* c = static_cast<Completion*>(data);
        // The record leaves the set before done runs and before the delete, so the destructor
        // cannot free it a second time.
        c->owner->pending_.erase(c);
        if (c->done) c->done(result);
        delete c;
    }

    DiscordCore* core_;
    std::set<Completion*> pending_;
};

}  // namespace

std::unique_ptr<DcrdCore> dcrdCreateClientCore(int64_t appId, int* result) {
    DiscordCore* core = nullptr;
    const int r = discordCoreCreate(appId, DISCORD_CREATE_NO_REQUIRE_CLIENT, &core);
    if (r != DISCORD_RESULT_OK || core == nullptr) {
        // A failed creation may still have handed back a core, which no object would own. Success
        // with a null core is reported as not running, so a null return never comes with an OK
        // result.
        if (core != nullptr) discordCoreDestroy(core);
        *result = r != DISCORD_RESULT_OK ? r : DISCORD_RESULT_NOT_RUNNING;
        return nullptr;
    }
    *result = DISCORD_RESULT_OK;
    return std::make_unique<DcrdClientCore>(core);
}
