// Alone in its unit: the macro log asks it, and programs that link the log
// without the player window must not pull the window in with it.
#include "mns/MnsHost.h"
#include "plr/PlrGlobal.h"

bool plrIsInstanceInShutdownListMns(const std::string& instance) { return plrIsInstanceInShutdownList(instance); }
