/*
 * Accepts a name only if it can serve as one path component.
 */
#include "xpl/XfileName.h"

bool xfileIsPlainName(const std::string& name) {
    // The explicit length 3 keeps the NUL in the searched set.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}
