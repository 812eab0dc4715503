// What the player window needs of the live-stream library above it
// (plr/stream): the backend made at the UI's start-up and the capture that
// follows the window's layout. plr_stream defines them; a program that links
// the window without it says so with the target property TVX_OWN_STREAM_HOST
// and brings its own.
#pragma once

// GUI thread, before the main QML file loads: makes the one PlrLsgBackend,
// keeps it in g_plr and publishes it as "lsgBackend".
void plrStreamUiInit();
// GUI thread, at the end of each relayout: the capture region follows while a
// stream captures.
void plrStreamWindowRepositioned();
// Any thread, after the configuration was read again or edited (another instance, a cloud rule): the
// streaming windows follow the settings they show. Posts to the GUI thread.
void plrStreamConfigurationChanged();
