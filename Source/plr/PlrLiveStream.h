// The live stream's media path: one RTC engine that joins the cloud's channel
// and publishes a capture of the player's main window with its sound
// (Platform/agora on this platform). Driven by the live-stream backend
// (plr/PlrLsgBackend.h); every operation holds the module mutex throughout.
#pragma once

#include <string>

// The channel settings of the cloud's connect reply. The certificate and the
// token are credentials: kept in memory, never logged.
struct PlrRtcConfig {
    std::string channelId;
    std::string appId;
    std::string appCertificate;
    std::string rtcToken;
    std::string liveSteamShareUrl;
};

// Where the capture region comes from, in the main window's device pixels: the
// guest display rectangle, the input window's logical top offset (element 1
// of PlrBackend's inputWinOffsets) and the window's device pixel ratio.
struct PlrCaptureGeometry {
    int renderX = 0;
    int renderY = 0;
    int renderWidth = 0;
    int renderHeight = 0;
    int inputTopOffset = 0;
    double devicePixelRatio = 1.0;
};
struct PlrCaptureRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// A start puts the region at x 0; an update at the display rectangle's x. The
// top is the offset scaled and truncated.
PlrCaptureRegion plrRtcCaptureRegion(const PlrCaptureGeometry& geometry, bool update);
// GUI thread: reads the window's geometry into the snapshot the capture
// threads use (they must not reach into the window themselves).
void plrRtcSnapshotCaptureGeometry();
void plrRtcSetCaptureGeometry(const PlrCaptureGeometry& geometry);

void plrSetRtcChannelConfig(const std::string& channelId, const std::string& appId, const std::string& appCertificate,
                            const std::string& rtcToken, const std::string& liveSteamShareUrl);
PlrRtcConfig plrGetRtcChannelConfig();
// A worker thread: creates, initialises and joins the engine, starts the
// window capture and queues the share-URL prompt; true when all of it worked.
bool plrCreateAgoraEngine();
// The capture of the main window, within the engine start's hold.
bool plrStartScreenCapture();
// A detached thread passes the region afresh to the engine; nothing without one.
void plrUpdateScreenCaptureRegion();
// GUI thread: the stream's sound off or on; nothing without an engine.
void plrSetStreamAudioMuted(bool muted);
// Stops the capture and releases the engine once; nothing without one.
void plrReleaseAgoraEngine();
// Whether an engine is initialised now.
bool plrRtcEngineInitialised();
