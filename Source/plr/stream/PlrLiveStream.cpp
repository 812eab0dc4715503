// The RTC engine of the live stream. One module mutex guards the engine, its
// handler, the media-engine interface and the channel settings, for the whole
// of each operation, so a release never runs while another call uses the engine.
#include "plr/PlrLiveStream.h"

#include <QMetaObject>
#include <QQuickWindow>
#include <QVariant>

#include <memory>
#include <mutex>
#include <thread>

#include "agora/AgoraRtc.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/window/PlrUi.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"

namespace {

// Streams the player's main window into an RTC channel with sound. The channel settings must be
// stored first, because plrCreateAgoraEngine reads the app id, token and channel from them; it
// then initialises the engine, joins, starts the window capture and has the main window show the
// share link. The capture area takes another path: the GUI thread publishes a geometry snapshot,
// which capture starts and region updates read later.
constexpr int kLogModule = XLOG_MODULE_PLR;
using namespace agora::rtc;

// The handler's four events only log; the engine calls them on its own thread.
class AgoraManagerEventHandler final : public IRtcEngineEventHandler {
public:
    void onJoinChannelSuccess(const char*, uid_t, int) override {
        XLOGFI(kLogModule, "{}: Agora::: Host joined the channel", __func__);
    }
    void onLeaveChannel(const RtcStats&) override {
        XLOGFI(kLogModule, "{}: Agora::: Host left the channel", __func__);
    }
    void onUserJoined(uid_t, int) override {
        XLOGFI(kLogModule, "{}: Agora::: Remote user joined the channel", __func__);
    }
    void onUserOffline(uid_t, int) override {
        XLOGFI(kLogModule, "{}: Agora::: Remote user left the channel", __func__);
    }
};

struct RtcState {
    std::mutex mutex;
    IRtcEngine* engine = nullptr;
    // True only after initialize succeeded. Operations on a running engine test it together with
    // the pointer.
    bool initialised = false;
    IMediaEngine* mediaEngine = nullptr;
    // The engine holds a raw pointer to this handler, so it must live as long as the engine does.
    std::unique_ptr<AgoraManagerEventHandler> handler;
    PlrRtcConfig config;
    ~RtcState() {
        // releaseLocked leaves this interface alone, so the last one held is given back here.
        if (mediaEngine) mediaEngine->release();
    }
};

RtcState g_rtc;

// Separate from the engine's mutex, so the GUI thread can publish geometry during a long engine
// call. A capture start takes it while holding the engine's mutex; taking them in the opposite
// order could deadlock.
std::mutex g_geometryMutex;
PlrCaptureGeometry g_geometry;

PlrCaptureGeometry geometrySnapshot() {
    // Copies the whole struct under the lock, so position and size come from the same snapshot.
    std::lock_guard lock(g_geometryMutex);
    return g_geometry;
}

Rectangle toRect(const PlrCaptureRegion& r) { return Rectangle{r.x, r.y, r.width, r.height}; }

// The engine's release as the engine start's failure and the stop need it;
// the module mutex is held.
void releaseLocked() {
    // Without an initialised engine this does nothing, so a repeated stop is harmless.
    if (!g_rtc.engine || !g_rtc.initialised) return;
    g_rtc.engine->stopScreenCapture();
    // The release is static and ends the one engine, so the pointer must be cleared right after
    // it.
    IRtcEngine::release(false);
    g_rtc.engine = nullptr;
    g_rtc.initialised = false;
}

// The media-engine interface, kept across starts; true when one is held.
bool plrSetupMediaEngine() {
    void* queried = nullptr;
    const int rc = g_rtc.engine->queryInterface(AGORA_IID_MEDIA_ENGINE, &queried);
    auto* media = static_cast<IMediaEngine*>(queried);
    // A new interface takes the place of the held one, which is released first.
    if (rc == 0 && media && media != g_rtc.mediaEngine) {
        if (g_rtc.mediaEngine) g_rtc.mediaEngine->release();
        g_rtc.mediaEngine = media;
    } else if (media && media != g_rtc.mediaEngine) {
        media->release();  // a failed query's interface is not kept
    }
    return g_rtc.mediaEngine != nullptr;
}

// The caller holds the module mutex. The main window is captured only if the engine lists it among
// its sources.
bool startScreenCaptureLocked() {
    if (!g_rtc.engine || !g_rtc.initialised) return false;
    // The last argument leaves out whole screens, so the list holds windows only.
    IScreenCaptureSourceList* sources = g_rtc.engine->getScreenCaptureSources(SIZE{300, 300}, SIZE{300, 300}, false);
    if (!sources) {
        XLOGFE(kLogModule, "{}: Agora::: No window screens found", __func__);
        return false;
    }
    // Stays 0 without a player record; the search below never accepts 0 as a match.
    const view_t mainWindow = g_plr ? static_cast<view_t>(g_plr->mainWindowHandle) : 0;
    bool found = false;
    for (unsigned int i = 0; i < sources->getCount(); ++i)
        if (mainWindow != 0 && sources->getSourceInfo(i).sourceId == mainWindow) {
            found = true;
            break;
        }
    // The list belongs to this function and must be released on both outcomes, so this comes
    // before the result is tested.
    sources->release();
    if (!found || !g_rtc.engine) {
        XLOGFE(kLogModule, "{}: Agora::: Error occurred in initializing engine or capturing handle.", __func__);
        return false;
    }
    // The window to the front, from the GUI thread.
    plrPostToGui([] {
        // Tested inside the posted work, because it may run later, when the window could be gone.
        if (g_plr && g_plr->mainWindow) {
            g_plr->mainWindow->raise();
            g_plr->mainWindow->requestActivate();
        }
    });
    const PlrCaptureRegion region = plrRtcCaptureRegion(geometrySnapshot(), false);
    ScreenCaptureParameters params;
    params.dimensions = VideoDimensions{1920, 1080};
    params.frameRate = 24;
    params.bitrate = 0;
    params.captureMouseCursor = true;
    // The engine need not raise the window, since the work posted above does that.
    params.windowFocus = false;
    params.excludeWindowList = nullptr;
    params.excludeWindowCount = 0;
    params.highLightWidth = 1;
    params.highLightColor = 0x00FFFFFF;
    params.enableHighLight = true;
    if (const int rc = g_rtc.engine->startScreenCaptureByWindowId(mainWindow, toRect(region), params); rc != 0) {
        XLOGFE(kLogModule, "{}: Agora::: Error occurred in starting streaming, error code: {}", __func__, rc);
        return false;
    }
    // Sends the screen and the microphone but no camera, and takes in the others' sound but not
    // their video.
    ChannelMediaOptions options;
    options.publishCameraTrack = false;
    options.publishMicrophoneTrack = true;
    options.publishScreenTrack = true;
    options.autoSubscribeAudio = true;
    options.autoSubscribeVideo = false;
    options.clientRoleType = CLIENT_ROLE_BROADCASTER;
    options.channelProfile = CHANNEL_PROFILE_LIVE_BROADCASTING;
    g_rtc.engine->updateChannelMediaOptions(options);
    g_rtc.engine->setScreenCaptureScenario(SCREEN_SCENARIO_GAMING);
    return true;
}

}  // namespace

PlrCaptureRegion plrRtcCaptureRegion(const PlrCaptureGeometry& g, bool update) {
    PlrCaptureRegion r;
    // A capture start uses the left edge 0, an update uses renderX.
    r.x = update ? g.renderX : 0;
    // The offset is scaled by the pixel ratio and the fraction cut off: 33 at a ratio of 1.5 gives
    // 49.5, so 49. Width and height are used unscaled.
    r.y = static_cast<int>(g.inputTopOffset * g.devicePixelRatio);
    r.width = g.renderWidth;
    r.height = g.renderHeight;
    return r;
}

// Only stores the geometry; a running capture follows when plrUpdateScreenCaptureRegion is called.
void plrRtcSetCaptureGeometry(const PlrCaptureGeometry& geometry) {
    std::lock_guard lock(g_geometryMutex);
    g_geometry = geometry;
}

void plrRtcSnapshotCaptureGeometry() {
    // The window and the backend are read directly here, which is why the GUI thread is required.
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr || !g_plr->mainWindow) return;
    PlrCaptureGeometry g;
    plrGetRenderRect(&g.renderX, &g.renderY, &g.renderWidth, &g.renderHeight);
    g.devicePixelRatio = g_plr->mainWindow->devicePixelRatio();
    if (g_plr->plrBackend) {
        const QVariantList offsets = g_plr->plrBackend->inputWinOffsetsList();
        // The top offset is the second entry; a shorter list leaves the field at its default.
        if (offsets.size() > 1) g.inputTopOffset = offsets.at(1).toInt();
    }
    plrRtcSetCaptureGeometry(g);
}

// Used by the next engine start. An engine that has already joined stays in its channel.
void plrSetRtcChannelConfig(const std::string& channelId, const std::string& appId, const std::string& appCertificate,
                            const std::string& rtcToken, const std::string& liveSteamShareUrl) {
    std::lock_guard lock(g_rtc.mutex);
    g_rtc.config = PlrRtcConfig{channelId, appId, appCertificate, rtcToken, liveSteamShareUrl};
}

PlrRtcConfig plrGetRtcChannelConfig() {
    std::lock_guard lock(g_rtc.mutex);
    return g_rtc.config;
}

// False after a successful initialize leaves the engine held: plrReleaseAgoraEngine or the next
// start ends it, and until then plrStartScreenCapture can try the capture again.
bool plrCreateAgoraEngine() {
    std::lock_guard lock(g_rtc.mutex);
    // An engine still running from an earlier start ends before its handler is replaced.
    releaseLocked();
    g_rtc.engine = createAgoraRtcEngine();
    if (!g_rtc.engine) return false;
    g_rtc.handler = std::make_unique<AgoraManagerEventHandler>();
    RtcEngineContext context;
    context.eventHandler = g_rtc.handler.get();
    // Points into the stored settings, which cannot change during the call because the mutex is
    // held.
    context.appId = g_rtc.config.appId.c_str();
    context.context = nullptr;
    context.channelProfile = CHANNEL_PROFILE_LIVE_BROADCASTING;
    context.license = nullptr;
    context.audioScenario = AUDIO_SCENARIO_DEFAULT;
    context.areaCode = AREA_CODE_GLOB;
    context.logConfig = LogConfig{nullptr, 2048, LOG_LEVEL_INFO};
    context.threadPriority.reset();
    context.useExternalEglContext = false;
    context.domainLimit = false;
    context.autoRegisterAgoraExtensions = true;
    if (const int rc = g_rtc.engine->initialize(context); rc != 0) {
        XLOGFE(kLogModule, "{}: Agora::: initialization error: {}", __func__, rc);
        g_rtc.initialised = false;
        // Released directly, because releaseLocked does nothing for an engine that was not
        // initialised.
        IRtcEngine::release(false);
        g_rtc.engine = nullptr;
        return false;
    }
    g_rtc.initialised = true;
    g_rtc.engine->setChannelProfile(CHANNEL_PROFILE_LIVE_BROADCASTING);
    g_rtc.engine->setClientRole(CLIENT_ROLE_BROADCASTER);
    if (!plrSetupMediaEngine()) {
        XLOGFE(kLogModule, "{}: Agora::: Error in plrSetupMediaEngine", __func__);
        return false;
    }
    g_rtc.engine->enableLocalAudio(true);
    // Loopback adds the sound the computer plays to the microphone. Camera video stays off, as the
    // picture comes from the screen capture.
    g_rtc.engine->enableLoopbackRecording(true, nullptr);
    g_rtc.engine->enableLocalVideo(false);
    // A result of 0 means only that the request was accepted; the join itself is reported later
    // through onJoinChannelSuccess.
    if (const int rc =
            g_rtc.engine->joinChannel(g_rtc.config.rtcToken.c_str(), g_rtc.config.channelId.c_str(), nullptr, 1);
        rc != 0) {
        XLOGFE(kLogModule, "{}: Agora::: connection error in joining channel: {}", __func__, rc);
        return false;
    }
    // The mutex is already held and is not recursive, so calling plrStartScreenCapture here would
    // lock it twice.
    if (!startScreenCaptureLocked()) return false;
    const QString url = QString::fromStdString(g_rtc.config.liveSteamShareUrl);
    if (g_plr && g_plr->mainWindow)
        QMetaObject::invokeMethod(g_plr->mainWindow, "fShowLiveStreamingUrlPrompt", Qt::QueuedConnection,
                                  Q_ARG(QVariant, QVariant(url)));
    return true;
}

bool plrStartScreenCapture() {
    std::lock_guard lock(g_rtc.mutex);
    return startScreenCaptureLocked();
}

void plrUpdateScreenCaptureRegion() {
    {
        std::lock_guard lock(g_rtc.mutex);
        // A first test that saves starting a thread when no engine runs.
        if (!g_rtc.engine || !g_rtc.initialised) return;
    }
    // The engine call runs on its own thread, so the caller does not wait for it. The geometry is
    // read there, so a late update uses the newest snapshot.
    std::thread([] {
        std::lock_guard lock(g_rtc.mutex);
        // Released meanwhile: nothing to move.
        if (!g_rtc.engine || !g_rtc.initialised) return;
        g_rtc.engine->updateScreenCaptureRegion(toRect(plrRtcCaptureRegion(geometrySnapshot(), true)));
    }).detach();
}

void plrSetStreamAudioMuted(bool muted) {
    std::lock_guard lock(g_rtc.mutex);
    if (!g_rtc.engine || !g_rtc.initialised) return;
    // Muting switches off local audio capture only; loopback is requested again either way.
    g_rtc.engine->enableLocalAudio(!muted);
    g_rtc.engine->enableLoopbackRecording(true, nullptr);
}

void plrReleaseAgoraEngine() {
    std::lock_guard lock(g_rtc.mutex);
    // The channel settings stay, so a later start can use them again.
    releaseLocked();
}

// Tells that an engine is initialised, not that it has joined or is capturing. It waits for the
// mutex, so during a start it answers only when that has finished.
bool plrRtcEngineInitialised() {
    std::lock_guard lock(g_rtc.mutex);
    return g_rtc.engine && g_rtc.initialised;
}
