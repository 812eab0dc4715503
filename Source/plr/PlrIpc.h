// The player's side of its own endpoint: the decode function handed to the IPC
// server, and the handlers it calls, one per call of the player protocol. All
// of them run on the IPC server thread, one packet at a time; strings and
// blocks point into the received packet and are valid only during the call.
#pragma once

#include <cstdint>

struct IpcConnectionInfo;

// Decodes one packet of the player protocol and calls its handler; false for
// another opcode or a malformed packet, which reaches no handler.
bool plrDecode(IpcConnectionInfo* connection, const uint8_t* packet, uint32_t len, uint8_t* reply, uint32_t replyLen);
// The endpoint's decode function: the player protocol, then the instance-state call.
bool plrDecodeAll(IpcConnectionInfo* connection, const uint8_t* packet, uint32_t len, uint8_t* reply,
                  uint32_t replyLen);
// The reply length an opcode of the endpoint may ask for (8 for 2001, else 0).
uint32_t plrReplyLength(uint32_t opcode);

void plrRequestShutdownClbk(bool shutdownOnlyIfHidden);
// The main window's handle, written back as the call's reply.
uint64_t plrBringToFrontClbk();
void plrEnableEcoModeClbk(bool enable);
void plrMuteMediaClbk(bool mute);
void plrResizeWindowClbk(int x, int y, int width, int height);
void plrLaunchAppStoreClbk(const char* store, const char* package, const char* extras, const char* source);
void plrLaunchAppStoreSearchClbk(const char* store, const char* query);
void plrLaunchAppClbk(const char* package, const char* source);
void plrLaunchUrlClbk(const char* url);
void plrUninstallAppClbk(const char* package);
void plrInstallApkClbk(const char* apkFilePath, bool initedFromBridge, const char* attemptId, const char* source,
                       const char* package, const char* zipPath);
void plrMnsSyncKeyEventClbk(int key, bool down);
void plrMnsSyncMouseEventClbk(int event, double x, double y, int delta);
void plrMnsSyncImeEventClbk(const char* msg);
void plrMnsSyncUiEventClbk(int event);
void plrMnsSyncStartClbk(const char* instance, const char* targets);
void plrMnsSyncStopClbk(const char* instance);
void plrOnConfChangedClbk();
void plrMnsOnAnyMacroChangedClbk();
void plrMnsSyncPauseResumeClbk();
void plrMnsSyncUiVolumeEventClbk(bool mute, int level, int maxLevel);
void plrMnsOnMacroLogsChangedClbk();
void plrLocaleChangedClbk(const char* locale);
void plrUpdateEffectClbk(const char* uid, const char* token);
void plrAffiliateTrackingForPackageClbk(const char* package, const char* source, const char* attemptId);
void plrRefreshJupClbk();
void plrEffectGetShareDataClbk(const char* csid, const char* package);
void plrEnableKelvaneClbk(bool enable);
void plrOnboardingOnDataChangedClbk();
void plrUpdateListOnShutdownClbk(const char* instancesList);
// `byteCount` / 16 touch-point records; bytes over a whole record are not read.
void plrMnsSyncTouchEventClbk(const uint8_t* points, uint32_t byteCount);
// One 16-byte tablet-point record.
void plrMnsSyncTabletEventClbk(const uint8_t* point);
void plrOnLumioAccountSignedOutClbk();
