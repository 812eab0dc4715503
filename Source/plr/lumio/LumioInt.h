// What the units of the cloud-gaming library share among themselves.
#pragma once

#include <QByteArray>
#include <QVariant>

#include <boost/json/fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

// The body as a JSON object; throws on anything else.
boost::json::value lumioParseReply(const QByteArray& body);
// Runs `work`; an exception is logged at E with `failureText` ("... exc {}").
void lumioParsing(const char* failureText, const std::function<void()>& work);
// The guest's foreground app, read under the player's state mutex.
std::string lumioForegroundPackage();
// One moments statistic with the foreground package, from a detached thread.
void lumioSendMomentsStats(const std::string& eventType, const std::string& arg1, const std::string& arg2);
// The setting that lets a guest's refresh token into login and portal addresses.
bool lumioGuestTokenInUrls();
// Every other instance re-reads the configuration.
void lumioReloadConfInOtherInstances();
// The free bytes on the volume of a folder; tests replace the file system's answer (null restores it).
using LumioFreeSpaceProbe = std::function<std::error_code(const std::string& folder, uintmax_t& available)>;
void lumioSetFreeSpaceProbe(LumioFreeSpaceProbe probe);
// Whether the recordings folder's volume has room for a recording (200 MiB): 1 yes, 0 no, -1 the
// query failed (logged; the caller's operation ends without a dialog).
int lumioEnoughSpaceForRecording(const char* caller);
// Calls a QML function of the main window (child null) or of its named child, on the GUI thread.
void lumioInvokeQml(const char* child, const char* function, std::vector<QVariant> args = {});

// The framing of one login request as its bytes arrive: complete at the header end, or for a POST
// once the body holds its Content-Length. Each byte is looked at about once, however it is cut.
class LumioRequestFramer {
public:
    enum Status { More, Complete, TooLarge };
    explicit LumioRequestFramer(qsizetype maxBytes) : maxBytes_(maxBytes) {}
    Status feed(const char* data, qsizetype size);
    const QByteArray& request() const { return buffer_; }
    void reset();

private:
    QByteArray buffer_;
    qsizetype maxBytes_;
    qsizetype scanned_ = 0;     // bytes searched for the header end
    qsizetype headerEnd_ = -1;  // offset of CR LF CR LF
    qlonglong declared_ = 0;    // a POST's Content-Length (0: none)
};
