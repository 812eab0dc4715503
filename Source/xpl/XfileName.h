// Names from outside (a file, a guest call, a peer) that become one path component.
#pragma once

#include <string>

// Not empty, not "." or "..", and without a separator or NUL: the path built
// with it stays under its folder.
bool xfileIsPlainName(const std::string& name);
