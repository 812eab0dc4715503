// Sends the log of this test process to a fresh file, so that tests see whole
// lines as the logger writes them.
#pragma once

#include <string>

#include "TestSupport.h"
#include "xpl/Xpl.h"

class LogFile {
public:
    LogFile() : path_(dir_.file("test.log")) {
        xerrInit();
        xlogLibInit(nullptr, path_);
    }
    std::string text() const { return tvxtest::readFile(path_); }
    // How many lines hold `needle`.
    int count(const std::string& needle) const {
        std::string all = text();
        int n = 0;
        for (size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++n;
        return n;
    }

private:
    tvxtest::TempDir dir_;
    std::string path_;
};
