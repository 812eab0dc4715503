// The engine's COM registrar: registering is the real program's business; the
// stand-in records its run and exits with TVX_COMREGISTRAR_EXIT (0 unless set).
#include <cstdlib>

#include "ToolLog.h"

int main(int argc, char** argv) {
    toolLogArguments("QV-ComRegistrar", argc, argv);
    const char* code = std::getenv("TVX_COMREGISTRAR_EXIT");
    return code != nullptr ? std::atoi(code) : 0;
}
