// stb's PNG writer, kept private to this module.
#include "imgd/ImgdPngWrite.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

// stb returns nonzero on success, which becomes the bool. rowBytes is the distance between row
// starts in data: width * components when rows are tightly packed.
bool imgdWritePng(const char* path, int width, int height, int components, const void* data, int rowBytes) {
    return stbi_write_png(path, width, height, components, data, rowBytes) != 0;
}
