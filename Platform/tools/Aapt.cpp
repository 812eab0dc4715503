// The product's APK inspector, as far as the dropped-files flow asks it:
// "dump badging <apk>" prints the package line of the APK. The stand-in takes
// the package from the APK's bytes: the name after the first "package=" (the
// test APKs carry it in a member of their own). TVX_AAPT_DELAY_MS,
// TVX_AAPT_OUTPUT and TVX_AAPT_EXIT script a run instead.
#include <cctype>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "ToolLog.h"

int main(int argc, char** argv) {
    toolLogArguments("QV-Aapt", argc, argv);
    const ToolScript script = toolScript("TVX_AAPT");
    toolDelay(script);
    if (!script.output.empty() || !script.exit.empty()) toolFinish(script, 0);
    if (argc != 4 || std::strcmp(argv[1], "dump") != 0 || std::strcmp(argv[2], "badging") != 0) {
        std::cerr << "ERROR: dump option unknown\n";
        return 1;
    }
    std::ifstream in(argv[3], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t at = bytes.find("package=");
    std::string package;
    for (size_t i = at == std::string::npos ? bytes.size() : at + 8; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (!std::isalnum(c) && c != '.' && c != '_') break;
        package += static_cast<char>(c);
    }
    if (package.empty()) {
        std::cerr << "ERROR: dump failed because no AndroidManifest.xml found\n";
        return 1;
    }
    std::cout << "package: name='" << package << "' versionCode='1' versionName='1.0'\n"
              << "application-label:'" << package << "'\n";
    return 0;
}
