// Helpers shared by the test suites.
#pragma once

#include <string>

namespace tvxtest {

// A fresh folder under the process's test root, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The folder that this test process owns (TVX_OBJECT_DIR and friends point into it).
const std::string& testRoot();

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

// The path of the running test executable.
std::string selfExe();

}  // namespace tvxtest
