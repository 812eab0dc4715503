// Standard Base64 (RFC 4648 alphabet, "=" padding, one line).
#pragma once

#include <string>

std::string utlBase64Encode(const std::string& bytes);

// What the decoder does at a character outside the alphabet (blanks, line
// breaks, "="): the stored launcher texts end there, cloud payloads skip it.
enum class UtlBase64Foreign { Stop, Skip };
// Groups of 4 characters give 3 bytes; a final 2 or 3 give 1 or 2, a final 1 none.
std::string utlBase64Decode(const std::string& text, UtlBase64Foreign foreign);
