// The simulated engine's own records and files (private to the stand-in).
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

#include "vbox/VboxCapi.h"

// Every API object; the kinds derive from it.
struct VboxObject {
    VboxObject();
    virtual ~VboxObject();
    VboxObject(const VboxObject&) = delete;
    VboxObject& operator=(const VboxObject&) = delete;
    std::atomic<uint32_t> refs{1};
};

namespace vboxsim {

struct Redirect {
    QString name;
    uint32_t protocol = VBOX_NAT_TCP;
    QString hostIp;
    uint16_t hostPort = 0;
    QString guestIp;
    uint16_t guestPort = 0;
};

struct SharedFolder {
    QString name;
    QString hostPath;
    bool writable = false;
    bool autoMount = false;
    QString autoMountPoint;
};

struct Attachment {
    QString controller;
    int32_t port = 0;
    int32_t device = 0;
    uint32_t type = VBOX_DEVICE_HARD_DISK;
    QString mediumId;
};

struct MediumRef {
    QString id;
    QString location;  // absolute
};

// What one machine file holds.
struct Settings {
    QString id;
    QString name;
    uint32_t cpus = 1;
    uint32_t memoryMb = 1024;
    bool hwVirt = true;
    bool pageFusion = false;
    QString deviceService;
    std::map<QString, QString> extraData;
    std::map<uint32_t, std::vector<Redirect>> redirects;  // by adapter slot
    std::vector<SharedFolder> sharedFolders;
    std::vector<QString> controllers;
    std::vector<Attachment> attachments;
    std::vector<MediumRef> media;  // the file's media registry
};

// The engine's registry file.
struct Registry {
    std::vector<std::pair<QString, QString>> machines;  // identifier, machine file
    std::vector<MediumRef> media;
};

// false with `error` set when the file is missing or is no machine file.
bool readMachineFile(const QString& path, Settings* out, QString* error);
// Keeps the file it replaces as "<path>-prev".
bool writeMachineFile(const QString& path, const Settings& settings, QString* error);
// A missing or empty file is an empty registry.
bool readRegistry(const QString& path, Registry* out, QString* error);
bool writeRegistry(const QString& path, const Registry& registry, QString* error);

// "{8-4-4-4-12}" in lower case.
QString newId();
// Identifiers compare without their braces and case.
bool sameId(const QString& a, const QString& b);

}  // namespace vboxsim
