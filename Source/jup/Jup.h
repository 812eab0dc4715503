// The companion launcher's signed-in user, as the player's features see it.
#pragma once

#include <string>

// The current user's id as 32 upper-case hexadecimal digits of its MD5; the
// built-in default id's when no user is known. Names the user's folder under
// "KlUsers" in the shared folder.
std::string jupUserGetIdHash();
