// Web addresses leave the player through one opener, which tests replace; and the
// plain-name rule of the names that outside input puts into a path.
#include <QDesktopServices>
#include <QUrl>

#include <functional>
#include <mutex>

#include "plr/PlrHcallInt.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

std::mutex g_openerMutex;
std::function<bool(const QUrl&)> g_opener;

}  // namespace

// Only web pages: a "file:" link or another registered handler could start a
// program or open a host file.
bool plrIsWebUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void plrSetUrlOpener(std::function<bool(const QUrl&)> opener) {
    std::lock_guard lock(g_openerMutex);
    g_opener = std::move(opener);
}

bool plrOpenUrl(const QUrl& url) {
    std::function<bool(const QUrl&)> opener;
    {
        std::lock_guard lock(g_openerMutex);
        opener = g_opener;
    }
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

bool plrOpenGuestUrl(const std::string& url, const char* caller) {
    QUrl parsed(QString::fromStdString(url), QUrl::TolerantMode);
    if (!plrIsWebUrl(parsed)) {
        XLOGFE(kLogModule, "{}: refused to open a link of scheme \"{}\"", caller, parsed.scheme().toStdString());
        return false;
    }
    return plrOpenUrl(parsed);
}

bool plrIsPlainName(const std::string& name) {
    // A NUL would end the name early at the system call: "a\0b" would name the file "a".
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}
