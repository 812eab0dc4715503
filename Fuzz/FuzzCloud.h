// The cloud client's dispatchers for the fuzz programs that reach the cloud: each
// request is kept (its address and callbacks) instead of being sent, so that the
// program answers it with its input. A program links FuzzCloud.cpp with
// -Wl,--allow-multiple-definition, its object first: these win over the client's.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "cld/Cld.h"

namespace tvxfuzz {

struct CloudRequest {
    std::string url;
    CldResponseCallback callback;
    CldHeadersCallback headers;    // set for the dispatcher with reply headers
    CldDownloadCallback download;  // set for a file download
    std::string filePath;          // a download's file
};

// The requests made since the last call, oldest first.
std::vector<CloudRequest> takeCloudRequests();
// What cldGetLastHttpStatusCode reports from now on.
void setCloudStatus(int status);
// Answers one request: a body (status 200), or a failure with `status` (a download
// writes the body as its file).
void answer(const CloudRequest& request, const QByteArray& body);
void fail(const CloudRequest& request, int status);
// The player's start as these programs need it, in `dir`: the data folder in the registry,
// the configuration with the instance "Fuzz" current, the application object and the
// cloud client's thread (its requests kept here). Call once, from LLVMFuzzerInitialize.
void startPlayer(const std::string& dir, int* argc, char*** argv);
// Answers every request made until none is left (the answers may make more, at
// most `rounds` times): each gets `body`, or fails when `body` is null.
void answerAll(const QByteArray& body, int rounds = 4);

}  // namespace tvxfuzz
