// The core service thread: brings the instance's machine up with its devices,
// follows it until it powers off, and asks the GUI thread what to do when the
// host runs out of disk or memory. Also the dialogs of its failures and the
// camera device's capture report.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <string>

class VmmgrMachine;

// The thread's body; failures never leave it as exceptions.
void plrCoreSvcThreadEntry();

// The first port of [first, end) that a TCP socket can bind to, on every
// address with `anyAddress` and on the IPv4 loop-back otherwise; `first` when
// none can be bound. The socket is only a probe: nothing stays reserved.
int plrGetAvailablePort(int first, int end, bool anyAddress);

// Runs `fn` on g_plr's machine while no other thread can release it; false,
// without running it, when there is no machine. A VmmgrException from `fn` is
// logged with `what` and swallowed: a machine that refuses is left as it is.
bool plrWithMachine(const char* what, const std::function<void(VmmgrMachine&)>& fn);

// What the core service thread does with a start-up exception: records the
// reason (coreSvcErr -1, stateReason, maybe silentProblemReport), sends the
// statistics of its kind and shows its dialog.
void plrReportCoreSvcFailure(const std::exception& e);
// A dialog button's action that opens the help article `key` (a literal: it is kept).
std::function<void()> plrOpenArticleAction(const char* key);
// The dialog of a machine that powered off while the player was not stopping.
void plrShowUnexpectedShutdownDialog();
// GUI thread: the question after the event loop ended with `code` (28 disk
// full, 12 memory low); the dialog's buttons answer through plrGuiAnswer.
void plrShowVmLoopErrorDialog(int code);

// The camera device's report when the guest begins a capture (GUI thread):
// statistics once per app, and the first time with more than one host camera
// the notice that another camera can be chosen.
void plrShowMultipleCameraAttachedInfo(const std::string& cameraName, int cameraCount, const std::string& cameraInfo,
                                       const std::string& supportedResolutions, const std::string& selectedResolution);

// Tests: where the thread reads the host's hypervisor vendor text (an empty
// function restores the processor's own).
void plrSetHypervisorVendorSource(std::function<std::string()> source);
