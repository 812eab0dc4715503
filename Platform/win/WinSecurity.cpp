/*
 * Answers account questions from the system's user database: a numeric user id becomes an
 * identifier with two sub-authorities, and such an identifier leads back to a name. The membership
 * check and the name lookup build identifiers with the same helper, so they compare equal field by
 * field. The lookups that need an account record share one query helper. Nothing is kept between
 * calls.
 */
#include "win/WinSecurity.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr uint8_t kUnixAuthority = 22;
constexpr uint32_t kUnixUsers = 1;

WinSid userSid(uid_t uid) { return WinSid{kUnixAuthority, {kUnixUsers, static_cast<uint32_t>(uid)}}; }

// The account record of `uid` or of `name`; false when there is none.
bool account(const char* name, uid_t uid, std::string* userName, uid_t* userId) {
    // sysconf returns -1 when the system sets no limit; 16384 bytes are taken then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd pw {};
    struct passwd* found = nullptr;
    int rc = name ? getpwnam_r(name, &pw, buffer.data(), buffer.size(), &found)
                  : getpwuid_r(uid, &pw, buffer.data(), buffer.size(), &found);
    if (rc != 0 || found == nullptr) return false;
    // The strings of pw live in buffer, so the name is copied out before the buffer goes.
    if (userName) *userName = pw.pw_name;
    if (userId) *userId = pw.pw_uid;
    return true;
}

}  // namespace

int winAllocateAndInitializeSid(uint8_t authority, const std::vector<uint32_t>& subAuthorities, WinSid* sid) {
    if (sid == nullptr || subAuthorities.empty() || subAuthorities.size() > 8) return 87;
    *sid = WinSid{authority, subAuthorities};
    return 0;
}

int winCheckTokenMembership(const WinSid& sid, bool* isMember) {
    if (isMember == nullptr) return 87;
    *isMember = sid == userSid(getuid());
    return 0;
}

int winLookupAccountSid(const WinSid& sid, std::string* name, std::string* domain) {
    // S-1-22-1-1000 asks for the user with id 1000; another first sub-authority or a third one is
    // not mapped.
    if (sid.authority == kUnixAuthority && sid.subAuthorities.size() == 2 && sid.subAuthorities[0] == kUnixUsers &&
        account(nullptr, static_cast<uid_t>(sid.subAuthorities[1]), name, nullptr)) {
        if (domain) *domain = "Unix User";
        return 0;
    }
    return WIN_ERROR_NONE_MAPPED;
}

int winGetUserName(std::string* name) {
    if (name == nullptr) return 87;
    return account(nullptr, getuid(), name, nullptr) ? 0 : WIN_ERROR_NONE_MAPPED;
}

int winLookupAccountName(const std::string& name, WinSid* sid) {
    uid_t uid = 0;
    if (sid == nullptr || name.empty()) return 87;
    // The 0 is ignored, since a non-null name selects the lookup by name.
    if (!account(name.c_str(), 0, nullptr, &uid)) return WIN_ERROR_NONE_MAPPED;
    *sid = userSid(uid);
    return 0;
}

std::string winSidToString(const WinSid& sid) {
    // Appended piece by piece: GCC 12's -Wrestrict misfires at -O3 on "literal" + temporary.
    std::string text = "S-1-";
    // to_string widens the byte to int, so 22 gives "22"; appending the byte itself would add one
    // character.
    text += std::to_string(sid.authority);
    for (uint32_t sub : sid.subAuthorities) {
        text += '-';
        text += std::to_string(sub);
    }
    return text;
}

int winNetLocalGroupAddMembers(const std::string&, const WinSid&) { return WIN_NERR_GROUP_NOT_FOUND; }
