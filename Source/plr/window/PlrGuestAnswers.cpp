// Flows that wait for the guest's answer (a screenshot, an install, an import)
// end with a message when the answer does not come: the guest protocol has no
// time limit, and a guest that never answers would leave the user in silence.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

struct Waits {
    std::mutex mutex;
    uint64_t next = 1;
    std::map<std::pair<int, std::string>, std::map<uint64_t, std::string>> open;  // by kind and key: id -> shown name
    std::chrono::milliseconds timeouts[3] = {std::chrono::seconds(30), std::chrono::minutes(5),
                                             std::chrono::minutes(2)};
};
Waits& waits() {
    static Waits* w = new Waits;  // timers may fire during the exit
    return *w;
}

QString timeoutText(PlrGuestWait kind, const QString& name) {
    switch (kind) {
        case PlrGuestWait::Screenshot: return QObject::tr("The screenshot was not taken: Android did not answer.");
        case PlrGuestWait::Install: return QObject::tr("Android did not finish installing %1.").arg(name);
        case PlrGuestWait::Import: return QObject::tr("Android did not finish importing the files.");
    }
    return {};
}

const char* kindName(PlrGuestWait kind) {
    switch (kind) {
        case PlrGuestWait::Screenshot: return "screenshot";
        case PlrGuestWait::Install: return "install";
        case PlrGuestWait::Import: return "import";
    }
    return "";
}

void expire(PlrGuestWait kind, const std::string& key, uint64_t id) {
    Waits& w = waits();
    std::string shown;
    {
        std::lock_guard lock(w.mutex);
        auto it = w.open.find({static_cast<int>(kind), key});
        if (it == w.open.end()) return;
        auto one = it->second.find(id);
        if (one == it->second.end()) return;
        shown = one->second;
        it->second.erase(one);
        if (it->second.empty()) w.open.erase(it);
    }
    XLOGFW(kLogModule, "{}: no answer of the guest to the {} of {}", __func__, kindName(kind), key);
    // The window the wait began under may have gone since (a restart of the UI).
    if (g_plr && g_plr->mainWindow && QGuiApplication::topLevelWindows().contains(g_plr->mainWindow))
        QMetaObject::invokeMethod(g_plr->mainWindow, "fShowToast",
                                  Q_ARG(QVariant, timeoutText(kind, QString::fromStdString(shown))));
}

}  // namespace

void plrAwaitGuestAnswer(PlrGuestWait kind, const std::string& key, const std::string& shownName) {
    Waits& w = waits();
    uint64_t id = 0;
    std::chrono::milliseconds timeout{};
    {
        std::lock_guard lock(w.mutex);
        id = w.next++;
        w.open[{static_cast<int>(kind), key}][id] = shownName;
        timeout = w.timeouts[static_cast<int>(kind)];
    }
    plrPostToGui([kind, key, id, timeout] {
        QTimer::singleShot(timeout, QCoreApplication::instance(), [kind, key, id] { expire(kind, key, id); });
    });
}

void plrGuestAnswered(PlrGuestWait kind, const std::string& key) {
    Waits& w = waits();
    std::lock_guard lock(w.mutex);
    auto it = w.open.find({static_cast<int>(kind), key});
    if (it == w.open.end()) return;
    it->second.erase(it->second.begin());  // the oldest of that key
    if (it->second.empty()) w.open.erase(it);
}

void plrSetGuestAnswerTimeout(PlrGuestWait kind, std::chrono::milliseconds timeout) {
    std::lock_guard lock(waits().mutex);
    waits().timeouts[static_cast<int>(kind)] = timeout;
}

size_t plrGuestAnswersAwaited() {
    std::lock_guard lock(waits().mutex);
    size_t n = 0;
    for (const auto& [key, ids] : waits().open) n += ids.size();
    return n;
}
