// Import's conversion of one macro file (the export form or a previous
// generation's macro) on arbitrary bytes. What it accepts must export in the
// single-file form that imports again to the same macro.
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "mns/MnsConvert.h"
#include "xpl/Xpl.h"

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& a, const QByteArray& b) {
    std::fprintf(stderr, "%s:\n%s\n%s\n", what, a.constData(), b.constData());
    std::abort();
}

const MnsShortcutCheck kEveryShortcutFree = [](const QString&) { return true; };

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xplInit(nullptr, "/dev/null", false);
    // Small enough that an input at the limits runs within the fuzzer's time.
    mnsSetFlattenLimits(100'000, 100'000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::unique_ptr<MnsMacro> macro = mnsConvertMacroFileText(input, "Fuzz", kEveryShortcutFree);
    if (!macro) return 0;
    if (!macro->settings->mergeConfigurations.empty()) fail("an import kept merge steps", input, {});
    const QByteArray exported = mnsSingleFileText(*macro);
    std::unique_ptr<MnsMacro> back = mnsConvertMacroFileText(exported, "Fuzz", kEveryShortcutFree);
    if (!back) fail("the export of an import does not import", input, exported);
    const QByteArray again = mnsSingleFileText(*back);
    if (again != exported) fail("the export of an import changed on its way back", exported, again);
    return 0;
}
