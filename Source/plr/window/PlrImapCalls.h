// The input-map runtime's calls that the player window makes and that its
// header does not declare yet; the runtime defines them, and until then the
// stand-ins of PlrImapPending.cpp answer.
#pragma once

#include "imap/Imap.h"
#include "ui/UiGamepad.h"

// Input focus of the guest view; on loss held keys are released and touches cleared.
void imapSetWindowFocus(bool focused);
void imapEnableScrollOnEdge(bool on);
bool imapIsTextEditMode();
// The gamepad drives the host mouse pointer.
bool imapIsGamepadMouseMode();
bool imapIsKeyPressed(int key);
bool imapHandleEventGamepadAnalog(int pad, const UiGamepadAnalogState& state, bool childWindowActive);
