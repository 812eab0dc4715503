// The virtual audio device: guest playback and capture.
#pragma once

class VmmgrMachine;

// Sets the device up and appends it to the machine's list.
void audLibInit(VmmgrMachine* machine);
// Stops the guest's playback: the output device is reset and closed.
void audPlaybackStop();
