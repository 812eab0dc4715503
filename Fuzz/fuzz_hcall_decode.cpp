// The guest-to-host request decoder on arbitrary bytes: it must never read
// past the request, never write past the response area, and leave the
// response untouched whenever it refuses a request.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "hcall/Hcall.h"
#include "xpl/Xpl.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xplInit(nullptr, "/dev/null", false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > HCALL_AREA_SIZE) size = HCALL_AREA_SIZE;
    // An area of exactly the input's size, so that reads past it are caught.
    std::vector<uint8_t> request(data, data + size);
    std::vector<uint8_t> response(HCALL_AREA_SIZE, 0x5A);
    if (!hcallDecode(request.data(), request.size(), response.data())) {
        for (uint8_t b : response)
            if (b != 0x5A) std::abort();
    }
    return 0;
}
