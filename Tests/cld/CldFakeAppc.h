// An app cache for the cloud calls that look apps up: installed while alive,
// none afterwards (the stand-in module has no cache at all).
#pragma once

#include <string>
#include <vector>

#include "appc/Appc.h"

namespace cldtest {

struct FakeApp {
    std::string package;
    std::string label;
    int versionCode = 1;
};

class FakeAppc {
public:
    explicit FakeAppc(std::vector<FakeApp> apps);
    ~FakeAppc();
    FakeAppc(const FakeAppc&) = delete;
    FakeAppc& operator=(const FakeAppc&) = delete;
};

}  // namespace cldtest
