// The companion launcher's signed-in user, as the player's features see it.
#pragma once

#include <string>

// The current user's id as 32 upper-case hexadecimal digits of its MD5, cached;
// the built-in default id's when no user is known. Names the user's folder
// under "KlUsers" in the shared folder. The first call reads the launcher's accounts.
std::string jupUserGetIdHash();
// Makes that account current without reading the launcher's accounts.
void jupUserSet(const std::string& userId, const std::string& token);
// The current user id, the default id when none is known.
std::string jupUserGetId();
// The current token; never logged.
std::string jupUserGetToken();
// Forgets the current user and reads the launcher's accounts again.
void jupUserReload();
