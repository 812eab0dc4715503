// What the gallery's suites share: small tagged clips made by the real ffmpeg,
// a host that records the QML calls and openers, and a scripted service client
// whose replies a test sends from a thread of its own, as the cloud client would.
#pragma once

#include <QProcess>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <boost/json.hpp>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrMediaGallery.h"
#include "plr/PlrRecord.h"
#include "xpl/Xpl.h"

namespace gallerytest {

// The data folder of the test process (its Client/Assets holds the fallback thumbnail).
inline void useDataDir() {
    if (xregGetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", "").empty())
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", tvxtest::testRoot() + "/data");
}

// A clip of `seconds` (1 frame a second, 64x36) at `path`, with the "comment" tag when one is given.
inline bool makeClip(PlrScreenRecord& recorder, const std::string& path, const char* comment, int seconds = 1) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                            QStringLiteral("color=c=0x2B2E4C:s=64x36:r=1:d=%1").arg(seconds), "-c:v",
                                            "libx264", "-pix_fmt", "yuv420p", QString::fromStdString(path)});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) return false;
    if (comment) recorder.setMetadatas(QString::fromStdString(path), {{"comment", comment}});
    return true;
}

struct QmlCall {
    std::string child;  // empty: the main window
    std::string function;
    QVariantList args;
};

class RecordingHost : public PlrMediaGalleryHost {
public:
    void callQml(const char* child, const char* function, const QVariantList& args) override {
        calls.push_back({child ? child : "", function, args});
    }
    bool galleryWindowOpen() override { return windowOpen; }
    void openUrl(const QUrl& url) override { opened.push_back(url); }
    void signinToLumio() override { ++signIns; }
    void setLinkAccountSource(const QString& source) override { linkSources.push_back(source); }
    void reloadConfInAllInstances() override { ++reloads; }

    std::vector<QmlCall> named(const std::string& function) const {
        std::vector<QmlCall> out;
        for (const QmlCall& c : calls)
            if (c.function == function) out.push_back(c);
        return out;
    }
    // The last status text the gallery window was given.
    QString status() const {
        const auto all = named("fSetStatusText");
        return all.empty() ? QString() : all.back().args.value(0).toString();
    }

    std::vector<QmlCall> calls;
    std::vector<QUrl> opened;
    bool windowOpen = false;
    int signIns = 0;
    int reloads = 0;
    std::vector<QString> linkSources;
};

// Keeps each request's handlers; the test answers them later.
class ScriptedService : public LumioCommunication {
public:
    ScriptedService() : LumioCommunication(nullptr, {}, {}, {}, QString()) {}
    struct Create {
        std::string package, appName, path;
        bool isMoment, signInOnFailure;
        std::function<void(const std::string&, const std::string&)> created;
        std::function<void()> failed;
    };
    struct Update {
        std::string videoId, state, title;
    };

    void getMomentUploadUrl(const std::string& appPackage, const std::string& appName, const std::string& videoFilePath,
                            bool isMoment, bool signInOnFailure,
                            std::function<void(const std::string&, const std::string&)> created,
                            std::function<void()> failed) override {
        std::lock_guard<std::mutex> lock(mutex);
        creates.push_back({appPackage, appName, videoFilePath, isMoment, signInOnFailure, created, failed});
    }
    void getChannelHandle(std::function<void(const std::string&)> handler, std::function<void()> failed) override {
        std::lock_guard<std::mutex> lock(mutex);
        channelHandlers.push_back({handler, failed});
    }
    void getVideoList(const std::string& cursor,
                      std::function<void(const boost::json::value*, const std::string&)> handler) override {
        std::lock_guard<std::mutex> lock(mutex);
        listRequests.push_back({cursor, handler});
    }
    void getVideoInfo(const std::string& videoId, std::function<void(const std::string&)> handler) override {
        std::lock_guard<std::mutex> lock(mutex);
        infoRequests.push_back({videoId, handler});
        if (infoAnswer) {
            const std::string state = infoAnswer(int(infoRequests.size()));
            if (!state.empty()) std::thread([handler, state] { handler(state); }).detach();
        }
    }
    void updateVideo(const std::string& videoId, const std::string& state, const std::string& title,
                     std::function<void()> handler) override {
        std::lock_guard<std::mutex> lock(mutex);
        updates.push_back({videoId, state, title});
        if (handler) handler();
    }
    void openChannel(const std::string& channelHandle, bool signedIn) override {
        std::lock_guard<std::mutex> lock(mutex);
        openedChannels.push_back({channelHandle, signedIn});
    }
    void playMomentsVideo(const std::string& videoId, bool signedIn) override {
        std::lock_guard<std::mutex> lock(mutex);
        played.push_back({videoId, signedIn});
    }

    size_t infoCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return infoRequests.size();
    }

    // Runs a reply on a thread of its own (the cloud client's stand-in) and waits for it.
    static void reply(const std::function<void()>& send) { std::thread(send).join(); }

    std::mutex mutex;
    std::vector<Create> creates;
    std::vector<std::pair<std::function<void(const std::string&)>, std::function<void()>>> channelHandlers;
    std::vector<std::pair<std::string, std::function<void(const boost::json::value*, const std::string&)>>>
        listRequests;
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> infoRequests;
    // The state the n-th info request (from 1) answers; "" answers nothing.
    std::function<std::string(int)> infoAnswer;
    std::vector<Update> updates;
    std::vector<std::pair<std::string, bool>> openedChannels;
    std::vector<std::pair<std::string, bool>> played;
};

}  // namespace gallerytest
