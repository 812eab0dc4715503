#pragma once

// Writes an 8-bit PNG of `components` channels, rows top first; false when the
// file could not be written.
bool imgdWritePng(const char* path, int width, int height, int components, const void* data, int rowBytes);
