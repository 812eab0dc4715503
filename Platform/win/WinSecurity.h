// Accounts and local groups of this platform. A user is a system account; its
// security identifier is the standard form for Unix users, S-1-22-1-<uid>, in
// the domain "Unix User". There are no BUILTIN local groups: their identifiers
// can be built, but nobody is a member, their names cannot be looked up and
// nobody can be added. Results are the system's error numbers: 0, 87 bad
// argument, 1332 no mapping, 2220 no such group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int WIN_ERROR_NONE_MAPPED = 1332;
inline constexpr int WIN_ERROR_MEMBER_IN_ALIAS = 1378;
inline constexpr int WIN_NERR_GROUP_NOT_FOUND = 2220;
inline constexpr uint8_t WIN_SECURITY_NT_AUTHORITY = 5;
inline constexpr uint32_t WIN_SECURITY_BUILTIN_DOMAIN_RID = 32;

struct WinSid {
    uint8_t authority = 0;
    std::vector<uint32_t> subAuthorities;
    bool operator==(const WinSid&) const = default;
};

int winAllocateAndInitializeSid(uint8_t authority, const std::vector<uint32_t>& subAuthorities, WinSid* sid);
// Whether the calling process's user is `sid`.
int winCheckTokenMembership(const WinSid& sid, bool* isMember);
int winLookupAccountSid(const WinSid& sid, std::string* name, std::string* domain);
// The user name of the calling process (UTF-8).
int winGetUserName(std::string* name);
int winLookupAccountName(const std::string& name, WinSid* sid);
// "S-1-22-1-1000".
std::string winSidToString(const WinSid& sid);
int winNetLocalGroupAddMembers(const std::string& groupName, const WinSid& member);
