// The guest's quest text through a load, some use and a test pass: nothing
// crashes, every loaded rule reports to a plain cloud path, and the answers
// of the reports (some failing) leave the state consistent.
#include <boost/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <regex>
#include <vector>

#include "qst/QstInt.h"

namespace {
std::vector<CldResponseCallback> g_answers;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        qstHooks().startThread = false;
        qstHooks().now = [] {
            static int64_t t = 0;
            return t += 7000000000;
        };
        qstHooks().report = [](const std::string& path, const std::string&, const std::string&, const std::string&,
                               const std::string&, const std::string&, const std::string&, CldResponseCallback answer) {
            static const std::regex kPath("^/[A-Za-z0-9_/.-]+$");
            if (!std::regex_match(path, kPath)) std::abort();
            g_answers.push_back(std::move(answer));
            return 0;
        };
        return true;
    }();
    (void)ready;
    boost::system::error_code ec;
    boost::json::value quest = boost::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), ec);
    if (ec) quest = nullptr;
    qstReadQuest(quest);
    qstUpdateTimeForPackage("com.a.game");
    qstUpdateClickForPackage("com.a.game");
    qstUpdateClickForPackage("*");
    qstUpdateTimeForPackage("com.b.game");
    {
        std::lock_guard lock(g_qst.mutex);
        qstUpdate();
    }
    // Answered after the pass, as the cloud thread would.
    std::vector<CldResponseCallback> answers = std::move(g_answers);
    g_answers.clear();
    int i = 0;
    for (CldResponseCallback& a : answers) a(i++ % 2 == 0 ? 0 : -1, QByteArray());
    return 0;
}
