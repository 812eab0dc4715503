// Image detection's state of one guest GL context: its texture records and its
// detector. Built by the context hooks; the position functions and the draw
// snapshot read the renderer's handle from it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "imgd/ImgdVertexDataHelpers.h"

struct ImgdTexInfo {
    uint32_t crc = 0;  // 0: unknown
    unsigned format = 0;
    unsigned type = 0;
    int width = 0;
    int height = 0;
    int pixelSize = 0;
    int64_t byteSize = 0;
    // The brawl-stars dump collects a texture that arrives in sub-images.
    int64_t shadowFill = 0;
    std::unique_ptr<uint8_t[]> shadow;
};

struct ImgdDetector {
    int imageLimit = 300;
    bool anyFound = false;
    bool frameArmed = false;
    int64_t lastArmUs = 0;  // monotonic
    std::string package;
    ImgdPositionFn position = nullptr;
};

struct ImgdContext {
    std::map<int, ImgdTexInfo> textures;
    std::string package;  // at most 255 bytes
    bool crcEnabled = true;
    void* handle = nullptr;
    bool detectArrays = false;
    bool detectElements = true;
    std::unique_ptr<ImgdDetector> detector;
};

// The package's position function (compared ignoring case), or null.
ImgdPositionFn imgdFindPositionFn(const char* package);

ImgdVec4* imgdNormalizedScreenPositionGroupA(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p);
ImgdVec4* imgdNormalizedScreenPositionWarRobots(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p);
ImgdVec4* imgdNormalizedScreenPositionBrawlStars(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p);
ImgdVec4* imgdNormalizedScreenPositionRoblox(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p);
ImgdVec4* imgdNormalizedScreenPositionPubg(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p);
ImgdVec4* imgdNormalizedScreenPositionUndawn(ImgdVec4* out, ImgdContext* context, const ImgdVec4* p);
