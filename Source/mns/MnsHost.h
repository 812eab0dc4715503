// What the macro module needs of its host, the player: the UI events and the
// guest volume of played events. The player defines them (Source/plr/macro);
// tests of the module define their own.
#pragma once

// Performs one UI event in the guest: 0 back, 1 home, 2 recent apps, 3 and 4
// one volume step up and down, 5 shake; another code does nothing. Called on
// the playback thread, without the module mutex; a volume step waits for the
// GUI thread to read the sidebar's levels.
void plrInjectUiEventMns(int code);
// Sets the guest volume to `level` of a scale of `maxLevel`. Called on the
// playback thread, without the module mutex.
void plrSetGuestVolumeMns(bool mute, int level, int maxLevel);
