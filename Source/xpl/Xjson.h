// Typed access to JSON values (Boost.JSON), JSON files and the program's own
// two layouts (pretty and one-line).
#pragma once

#include <boost/json/value.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Getters look a member up by key in `object`, which must be a JSON object
// (otherwise std::invalid_argument "not an object", in every form).
// Required form: a missing member throws std::out_of_range.
// Form with a default: the default is returned only when the member is missing;
// a member of the wrong kind throws in both forms (std::invalid_argument from
// Boost.JSON, or XjsonParseError for the double and float getters, after an
// error line naming the key).
bool xjsonGetBool(const boost::json::value& object, const std::string& key);
bool xjsonGetBool(const boost::json::value& object, const std::string& key, bool defaultValue);

// int64 only: a uint64 or a double member is the wrong kind.
int64_t xjsonGetInt64(const boost::json::value& object, const std::string& key);
int64_t xjsonGetInt64(const boost::json::value& object, const std::string& key, int64_t defaultValue);

// double, int64 or uint64, converted.
double xjsonGetDouble(const boost::json::value& object, const std::string& key);
double xjsonGetDouble(const boost::json::value& object, const std::string& key, double defaultValue);

std::string xjsonGetString(const boost::json::value& object, const std::string& key);
std::string xjsonGetString(const boost::json::value& object, const std::string& key, const std::string& defaultValue);
// The one lenient getter: a member that is not a string also gives the default.
std::string xjsonTryGetString(const boost::json::value& object, const std::string& key,
                              const std::string& defaultValue);

// An array of numbers (double, int64 or uint64); a member that is not an array
// throws std::invalid_argument "array required".
std::vector<double> xjsonGetDoubleVector(const boost::json::value& object, const std::string& key);
std::vector<double> xjsonGetDoubleVector(const boost::json::value& object, const std::string& key,
                                         const std::vector<double>& defaultValue);
std::vector<float> xjsonGetFloatVector(const boost::json::value& object, const std::string& key,
                                       const std::vector<float>& defaultValue);

// An array of strings / an object whose members are all strings; any other
// element throws std::invalid_argument "not a string".
std::vector<std::string> xjsonGetStringVector(const boost::json::value& object, const std::string& key);
std::vector<std::string> xjsonGetStringVector(const boost::json::value& object, const std::string& key,
                                              const std::vector<std::string>& defaultValue);
std::map<std::string, std::string> xjsonGetStringMap(const boost::json::value& object, const std::string& key);
std::map<std::string, std::string> xjsonGetStringMap(const boost::json::value& object, const std::string& key,
                                                     const std::map<std::string, std::string>& defaultValue);

// Reads and parses a whole file (LF or CR LF line ends). An unopenable file
// throws XjsonFileError; an unreadable, empty, truncated or malformed one
// XjsonParseError; both after a warning with the path and the reason.
boost::json::value xjsonReadFromFile(const std::filesystem::path& path);

// Replaces the file with the pretty layout of `value` so that a crash leaves
// either the old or the new content (XfileReplacer): a failed open, write,
// sync or rename throws std::ios_base::failure and leaves the old file as it was.
void xjsonWriteToFile(const boost::json::value& value, const std::filesystem::path& path);

// The indented layout: four blanks per level, "key : value", one element or
// member per line. A null or empty `indent` is the top level and ends with a
// newline; otherwise `indent` is the level the value starts at.
void xjsonWritePretty(const boost::json::value& value, std::ostream& out, const char* indent = nullptr);

// The one-line layout: "[1,2]", "{"a" : 1,"b" : 2}", no newline.
void xjsonWriteCompact(const boost::json::value& value, std::ostream& out);
