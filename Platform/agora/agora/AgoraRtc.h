// The RTC engine calls the live stream makes: one engine that joins a channel
// and publishes a window capture with the host's sound. This stand-in runs in
// process and sends nothing anywhere: it lists the X11 windows of the display
// as capture sources, answers 0 and reports the join on its own event thread.
// Tests script and observe it through agora/AgoraSim.h.
#pragma once

#include <cstdint>
#include <optional>

namespace agora {
namespace rtc {

// An X11 window id.
using view_t = std::uint64_t;
using uid_t = unsigned int;

enum CHANNEL_PROFILE_TYPE { CHANNEL_PROFILE_COMMUNICATION = 0, CHANNEL_PROFILE_LIVE_BROADCASTING = 1 };
enum CLIENT_ROLE_TYPE { CLIENT_ROLE_BROADCASTER = 1, CLIENT_ROLE_AUDIENCE = 2 };
enum AUDIO_SCENARIO_TYPE { AUDIO_SCENARIO_DEFAULT = 0 };
enum INTERFACE_ID_TYPE { AGORA_IID_MEDIA_ENGINE = 4 };
enum LOG_LEVEL { LOG_LEVEL_NONE = 0, LOG_LEVEL_INFO = 1 };
enum SCREEN_SCENARIO_TYPE { SCREEN_SCENARIO_DOCUMENT = 1, SCREEN_SCENARIO_GAMING = 2, SCREEN_SCENARIO_VIDEO = 3 };
constexpr unsigned int AREA_CODE_GLOB = 0xFFFFFFFFu;

struct SIZE {
    int width = 0;
    int height = 0;
};

struct Rectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct VideoDimensions {
    int width = 640;
    int height = 360;
};

struct ScreenCaptureParameters {
    VideoDimensions dimensions{1920, 1080};
    int frameRate = 5;
    int bitrate = 0;  // 0: the engine's standard bitrate
    bool captureMouseCursor = true;
    bool windowFocus = false;
    const view_t* excludeWindowList = nullptr;
    int excludeWindowCount = 0;
    int highLightWidth = 0;
    unsigned int highLightColor = 0;
    bool enableHighLight = false;
};

struct LogConfig {
    const char* filePath = nullptr;
    unsigned int fileSizeInKB = 1024;
    LOG_LEVEL level = LOG_LEVEL_INFO;
};

struct RtcStats {
    unsigned int duration = 0;
};

class IRtcEngineEventHandler {
public:
    virtual ~IRtcEngineEventHandler() = default;
    virtual void onJoinChannelSuccess(const char* channel, uid_t uid, int elapsed) {
        (void)channel, (void)uid, (void)elapsed;
    }
    virtual void onLeaveChannel(const RtcStats& stats) { (void)stats; }
    virtual void onUserJoined(uid_t uid, int elapsed) { (void)uid, (void)elapsed; }
    virtual void onUserOffline(uid_t uid, int reason) { (void)uid, (void)reason; }
};

struct RtcEngineContext {
    IRtcEngineEventHandler* eventHandler = nullptr;
    const char* appId = nullptr;
    void* context = nullptr;  // a window context; none on this platform
    CHANNEL_PROFILE_TYPE channelProfile = CHANNEL_PROFILE_LIVE_BROADCASTING;
    const char* license = nullptr;
    AUDIO_SCENARIO_TYPE audioScenario = AUDIO_SCENARIO_DEFAULT;
    unsigned int areaCode = AREA_CODE_GLOB;
    LogConfig logConfig;
    std::optional<int> threadPriority;
    bool useExternalEglContext = false;
    bool domainLimit = false;
    bool autoRegisterAgoraExtensions = true;
};

struct ChannelMediaOptions {
    std::optional<bool> publishCameraTrack;
    std::optional<bool> publishMicrophoneTrack;
    std::optional<bool> publishScreenTrack;
    std::optional<bool> autoSubscribeAudio;
    std::optional<bool> autoSubscribeVideo;
    std::optional<CLIENT_ROLE_TYPE> clientRoleType;
    std::optional<CHANNEL_PROFILE_TYPE> channelProfile;
};

enum ScreenCaptureSourceType { ScreenCaptureSourceType_Window = 0, ScreenCaptureSourceType_Screen = 1 };

struct ScreenCaptureSourceInfo {
    ScreenCaptureSourceType type = ScreenCaptureSourceType_Window;
    view_t sourceId = 0;
    const char* sourceName = "";
};

class IScreenCaptureSourceList {
public:
    virtual unsigned int getCount() = 0;
    // An index past the count gives an empty record.
    virtual ScreenCaptureSourceInfo getSourceInfo(unsigned int index) = 0;
    virtual void release() = 0;

protected:
    virtual ~IScreenCaptureSourceList() = default;
};

// The media-engine interface (queried with AGORA_IID_MEDIA_ENGINE).
class IMediaEngine {
public:
    virtual void release() = 0;

protected:
    virtual ~IMediaEngine() = default;
};

class IRtcEngine {
public:
    // Ends the process's engine (its events stop before this returns); nothing
    // without one.
    static void release(bool sync = false);

    virtual int initialize(const RtcEngineContext& context) = 0;
    virtual int setChannelProfile(CHANNEL_PROFILE_TYPE profile) = 0;
    virtual int setClientRole(CLIENT_ROLE_TYPE role) = 0;
    virtual int queryInterface(INTERFACE_ID_TYPE iid, void** inter) = 0;
    // The local-audio switch: whether the channel carries the local sound at all
    // (the microphone and the host's own sound mixed in below).
    virtual int enableLocalAudio(bool enabled) = 0;
    // The second audio switch: the host's own sound in the local mix (null: the
    // default device).
    virtual int enableLoopbackRecording(bool enabled, const char* deviceName) = 0;
    // The camera picture.
    virtual int enableLocalVideo(bool enabled) = 0;
    virtual int joinChannel(const char* token, const char* channelId, const char* info, uid_t uid) = 0;
    // Null when the sources cannot be listed.
    virtual IScreenCaptureSourceList* getScreenCaptureSources(const SIZE& thumbSize, const SIZE& iconSize,
                                                              bool includeScreen) = 0;
    virtual int startScreenCaptureByWindowId(view_t windowId, const Rectangle& regionRect,
                                             const ScreenCaptureParameters& captureParams) = 0;
    virtual int updateChannelMediaOptions(const ChannelMediaOptions& options) = 0;
    virtual int setScreenCaptureScenario(SCREEN_SCENARIO_TYPE scenario) = 0;
    virtual int updateScreenCaptureRegion(const Rectangle& regionRect) = 0;
    virtual int stopScreenCapture() = 0;

protected:
    virtual ~IRtcEngine() = default;
};

}  // namespace rtc
}  // namespace agora

// The engine factory: the process's one engine (made on the first call), or
// null when none can be made.
agora::rtc::IRtcEngine* createAgoraRtcEngine();
