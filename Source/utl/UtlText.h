// Small portable text and file helpers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Copies the folder tree: target subfolders are replaced as a whole, files
// directly in the target are never overwritten. 0, or -1 when a file directly
// in the source could not be copied (deeper failures are only logged). Hidden
// entries and links are not copied, and links in the target are never followed.
int utlCopyRecursive(const std::string& source, const std::string& target);
// The 22 device names Windows reserves, upper case.
std::vector<std::string> utlGetReservedFileNames();
// Percent-encoding: letters, digits and "-._~" stay, every other byte is %XX.
std::string utlUrlEncode(const std::string& text);
// YYYY-MM-DDTHH:MM:SS.mmmZ (UTC) of milliseconds since 1970.
std::string utlFormatIsoTime(int64_t msSinceEpoch);
// "1,3" -> bits 1 and 3. Each part is a bit number in base 36 ("a" is 10, "10"
// is 36) taken modulo 64; reading a part stops at its first non-digit.
// Throws std::invalid_argument for a part without a number (also an empty one)
// and std::out_of_range beyond 64 bits.
uint64_t utlParseBitList(const std::string& text);
// The MD5 digest (RFC 1321) of the bytes as 32 lower-case hexadecimal digits.
std::string utlMd5Hex(const std::string& bytes);
// 64 random bits as lower-case hex without leading zeros.
std::string utlGenerateRandomHexId();
// low <= value < high with `inclusive`, low < value < high without.
bool utlIsInRange(int32_t value, int32_t low, int32_t high, bool inclusive);
