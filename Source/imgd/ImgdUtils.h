// Byte sizes of GL data: bytes per pixel of an uncompressed texture upload and
// the size of one value of a GL data or GLSL uniform type.
#pragma once

// Bytes per pixel of (format, type); 0 after an error line for a pair that is
// not known (compressed formats included).
int imgdComputePixelSize(unsigned format, unsigned type);
// Bytes of one value of the type; 0 after an error line for an unknown type.
int imgdSizeof(unsigned type);
