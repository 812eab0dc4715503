// The chat service's client as the presence drives it: one core per switch-on,
// behind a factory so that a build with the client library, or a test, can
// supply its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct DcrdActivity {
    int type = 0;  // 0: playing
    int64_t startMs = 0;
    std::string details, state, largeImage, largeText, smallImage, smallText;
};

class DcrdCore {  // one client core; its destructor destroys it
public:
    virtual ~DcrdCore() = default;
    virtual void runCallbacks() = 0;  // completions run inside
    virtual void updateActivity(const DcrdActivity&, std::function<void(int)> done) = 0;
    virtual void clearActivity(std::function<void(int)> done) = 0;
};

// A core for the application id, creation allowed to fail; null and *result on failure.
using DcrdCoreFactory = std::function<std::unique_ptr<DcrdCore>(int64_t appId, int* result)>;
void dcrdSetCoreFactory(DcrdCoreFactory factory);  // empty: the product's factory

// The product's factory: the platform's client library.
std::unique_ptr<DcrdCore> dcrdCreateClientCore(int64_t appId, int* result);
