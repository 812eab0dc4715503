// The guest-call service's host for programs that run the service without the
// player (library tvx_hcall_host_stub): the player's own least behaviour for
// every handler, weak so that a test's recording handler wins, and a player
// state that the program sets.
#pragma once

namespace tvxtest {
// What plrIsReadyHcall answers; false until set.
void setPlayerReady(bool ready);
}  // namespace tvxtest
