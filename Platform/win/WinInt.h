// Helpers shared by the units of this stand-in; not part of its interface.
#pragma once

#include <string>

// $HOME, else the account's home folder; empty when neither is known.
std::string winHomeDir();
// $XDG_CONFIG_HOME when it is absolute, else ~/.config; empty without a home.
std::string winConfigHome();
