// The engine's files: machine files and the registry, as XML.
//
//   <KvrtMachine version="1">
//     <Machine uuid="{...}" name="Nougat32">
//       <MediaRegistry><HardDisks><HardDisk uuid="{...}" location="Data.vhdx" format="VHDX"/></HardDisks>
//       </MediaRegistry>
//       <Hardware cpus="2" memoryMb="2048" hwVirt="1" pageFusion="0"/>
//       <DeviceService path="/opt/.../QV-Zova-Service.so"/>
//       <ExtraData><Item key="..." value="..."/></ExtraData>
//       <Network><Adapter slot="0"><Redirect name="" protocol="1" hostIp="127.0.0.1"
//                 hostPort="5555" guestIp="" guestPort="5555"/></Adapter></Network>
//       <SharedFolders><Folder name="..." hostPath="..." writable="1" autoMount="0" mountPoint=""/></SharedFolders>
//       <Storage><Controller name="SATA"><Attached port="1" device="0" type="3" medium="{...}"/></Controller></Storage>
//     </Machine>
//   </KvrtMachine>
//
// Medium locations inside the machine's folder are kept relative to it. The media
// registry is read in that form and in the older one of "Medium" elements right
// under it; the disk conversion of the player rewrites the "HardDisk" elements.
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>

#include "vbox/VboxInt.h"
#include "xpl/replace/XfileReplace.h"

namespace vboxsim {

namespace {

// Only the exact text "1" reads as true, so "0", "true" and an empty value all give false;
// fallback counts just when the attribute is absent.
bool flag(const QDomElement& e, const char* name, bool fallback) {
    return e.hasAttribute(name) ? e.attribute(name) == "1" : fallback;
}

// A missing attribute gives fallback and leaves *ok alone, while text that is no unsigned number,
// such as "-1" or "2x", gives fallback and clears *ok. Nothing here sets *ok to true, so one flag,
// started as true by the caller, can gather the failures of a whole file.
uint32_t number(const QDomElement& e, const char* name, uint32_t fallback, bool* ok) {
    if (!e.hasAttribute(name)) return fallback;
    bool good = false;
    uint32_t v = e.attribute(name).toUInt(&good);
    if (!good) *ok = false;
    return good ? v : fallback;
}

QString text(bool b) { return b ? "1" : "0"; }

// Parses `path` into `doc`; false with a reason.
bool load(const QString& path, QDomDocument* doc, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QString("Could not open '%1': %2").arg(path, file.errorString());
        return false;
    }
    QString message;
    int line = 0, column = 0;
    if (!doc->setContent(&file, &message, &line, &column)) {
        *error = QString("Could not parse '%1' at %2:%3: %4").arg(path).arg(line).arg(column).arg(message);
        return false;
    }
    return true;
}

// Through the program's crash-safe replace: a temporary name of its own (two
// writers of one file never share one), fsync, rename, fsync of the folder;
// a folder that cannot be synced fails the write too.
bool replaceFile(const QString& path, const QByteArray& data, QString* error) {
    XfileReplacer replacer;
    const std::string target = QFile::encodeName(path).toStdString();
    // Each step runs only while rc is 0, so commit is not reached after a failed write and rc
    // keeps the first failure, which the message below reads as an errno value.
    int rc = replacer.open(target);
    if (rc == 0) rc = replacer.write(data.constData(), static_cast<size_t>(data.size()));
    if (rc == 0) rc = replacer.commit();
    if (rc != 0) {
        *error = QString("Could not write '%1': %2").arg(path, QString::fromLocal8Bit(strerror(rc)));
        return false;
    }
    // Reached only after commit returned 0, so a false from here does not mean that the old file
    // is still in place.
    if (int folderRc = replacer.folderSyncError(); folderRc != 0) {
        *error = QString("Could not sync the folder of '%1': %2").arg(path, QString::fromLocal8Bit(strerror(folderRc)));
        return false;
    }
    return true;
}

// A document with its declaration and the root element `tag`.
QDomElement newDocument(QDomDocument& doc, const char* tag) {
    // The declaration has to be appended before the root, since XML allows it only at the very
    // start.
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement(tag);
    root.setAttribute("version", "1");
    doc.appendChild(root);
    // QDom elements are handles to shared nodes, so what the caller adds to the returned root
    // lands in doc.
    return root;
}

}  // namespace

QString newId() { return QUuid::createUuid().toString(QUuid::WithBraces).toLower(); }

// Text that does not parse becomes the null UUID, so two empty or two malformed identifiers are
// not the same. Testing x alone is enough: if x is not null and equals y, y is not null either.
bool sameId(const QString& a, const QString& b) {
    QUuid x(a), y(b);
    return !x.isNull() && x == y;
}

// Fills a local Settings and moves it to *out at the very end, so *out is untouched on every
// failure. The sections may come in any order, unknown ones are skipped, and a missing one leaves
// the defaults of Settings.
bool readMachineFile(const QString& path, Settings* out, QString* error) {
    QDomDocument doc;
    if (!load(path, &doc, error)) return false;
    // Takes the first "Machine" at any depth, so neither the root's tag nor its version is
    // checked. With no match, item(0) is a null node and m is null.
    QDomElement m = doc.elementsByTagName("Machine").item(0).toElement();
    if (m.isNull()) {
        *error = QString("'%1' holds no machine").arg(path);
        return false;
    }
    Settings s;
    s.id = m.attribute("uuid");
    s.name = m.attribute("name");
    // The uuid must parse, but s.id keeps the text as the file spells it; compare it through
    // sameId rather than as a string.
    if (QUuid(s.id).isNull() || s.name.isEmpty()) {
        *error = QString("The machine in '%1' has no valid uuid or name").arg(path);
        return false;
    }
    // Relative locations count from the machine file's own folder, not from the working directory
    // of the process.
    QDir folder = QFileInfo(path).absoluteDir();
    bool ok = true;
    for (QDomElement e = m.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == "MediaRegistry") {
            // An absolute location passes through, a relative one is joined to the folder, and
            // cleanPath folds the dots. For /vm/A/A.kvrt, "Data.vhdx" becomes /vm/A/Data.vhdx and
            // "../B/x.vhdx" becomes /vm/B/x.vhdx.
            auto add = [&s, &folder](const QDomElement& d) {
                s.media.push_back(
                    {d.attribute("uuid"), QDir::cleanPath(folder.absoluteFilePath(d.attribute("location")))});
            };
            // Both forms are read without dropping duplicates, the older one first. Where
            // "HardDisks" is absent, its null element has only null children, so the second loop
            // does not run.
            for (QDomElement d = e.firstChildElement("Medium"); !d.isNull(); d = d.nextSiblingElement("Medium")) add(d);
            for (QDomElement d = e.firstChildElement("HardDisks").firstChildElement("HardDisk"); !d.isNull();
                 d = d.nextSiblingElement("HardDisk"))
                add(d);
        } else if (e.tagName() == "Hardware") {
            // Each field is its own fallback, so an attribute that is absent keeps the value
            // already in s, for example 1 CPU and 1024 MB from the defaults.
            s.cpus = number(e, "cpus", s.cpus, &ok);
            s.memoryMb = number(e, "memoryMb", s.memoryMb, &ok);
            s.hwVirt = flag(e, "hwVirt", s.hwVirt);
            s.pageFusion = flag(e, "pageFusion", s.pageFusion);
        } else if (e.tagName() == "DeviceService") {
            s.deviceService = e.attribute("path");
        } else if (e.tagName() == "ExtraData") {
            // A key that occurs twice keeps its last value.
            for (QDomElement i = e.firstChildElement("Item"); !i.isNull(); i = i.nextSiblingElement("Item"))
                s.extraData[i.attribute("key")] = i.attribute("value");
        } else if (e.tagName() == "Network") {
            for (QDomElement a = e.firstChildElement("Adapter"); !a.isNull(); a = a.nextSiblingElement("Adapter")) {
                uint32_t slot = number(a, "slot", 0, &ok);
                // The index creates the entry, so an adapter without redirects is still kept and
                // written back. Two "Adapter" elements with the same slot add to one list, and one
                // without a slot counts as slot 0.
                auto& rules = s.redirects[slot];
                for (QDomElement r = a.firstChildElement("Redirect"); !r.isNull(); r = r.nextSiblingElement("Redirect"))
                    rules.push_back({r.attribute("name"), number(r, "protocol", VBOX_NAT_TCP, &ok),
                                     r.attribute("hostIp"), static_cast<uint16_t>(number(r, "hostPort", 0, &ok)),
                                     r.attribute("guestIp"), static_cast<uint16_t>(number(r, "guestPort", 0, &ok))});
            }
        } else if (e.tagName() == "SharedFolders") {
            for (QDomElement f = e.firstChildElement("Folder"); !f.isNull(); f = f.nextSiblingElement("Folder"))
                s.sharedFolders.push_back({f.attribute("name"), f.attribute("hostPath"), flag(f, "writable", false),
                                           flag(f, "autoMount", false), f.attribute("mountPoint")});
        } else if (e.tagName() == "Storage") {
            for (QDomElement c = e.firstChildElement("Controller"); !c.isNull();
                 c = c.nextSiblingElement("Controller")) {
                // The name is recorded even when nothing is attached, so an empty controller
                // survives a read and a write. Attachments go to one flat list and point back to
                // their controller by name.
                s.controllers.push_back(c.attribute("name"));
                for (QDomElement a = c.firstChildElement("Attached"); !a.isNull(); a = a.nextSiblingElement("Attached"))
                    s.attachments.push_back({c.attribute("name"), static_cast<int32_t>(number(a, "port", 0, &ok)),
                                             static_cast<int32_t>(number(a, "device", 0, &ok)),
                                             number(a, "type", VBOX_DEVICE_HARD_DISK, &ok), a.attribute("medium")});
            }
        }
    }
    // Checked once after the whole walk: the fallbacks used for bad numbers are dropped together
    // with s, and the message can name only the file.
    if (!ok) {
        *error = QString("'%1' holds a number that is not one").arg(path);
        return false;
    }
    *out = std::move(s);
    return true;
}

// Builds the whole document anew from s, so elements and attributes that Settings has no field for
// are not carried over from the file being replaced. The disk is not touched until the tree is
// complete.
bool writeMachineFile(const QString& path, const Settings& s, QString* error) {
    QDomDocument doc;
    QDomElement root = newDocument(doc, "KvrtMachine");
    QDomElement m = doc.createElement("Machine");
    m.setAttribute("uuid", s.id);
    m.setAttribute("name", s.name);
    root.appendChild(m);
    auto child = [&doc](QDomElement& parent, const char* tag) {
        QDomElement e = doc.createElement(tag);
        parent.appendChild(e);
        return e;
    };

    QDir folder = QFileInfo(path).absoluteDir();
    // Only the "HardDisks" form is written, so a file read in the older form changes to this one
    // at its next write.
    QDomElement registry = child(m, "MediaRegistry");
    QDomElement media = child(registry, "HardDisks");
    for (const MediumRef& r : s.media) {
        QDomElement d = child(media, "HardDisk");
        d.setAttribute("uuid", r.id);
        // With the folder /vm/A, /vm/A/Data.vhdx is stored as "Data.vhdx", while /vm/B/x.vhdx
        // would give "../B/x.vhdx" and is stored in full. The folder can thus be moved with its
        // own disks, and readMachineFile takes both kinds.
        QString rel = folder.relativeFilePath(r.location);
        d.setAttribute("location", rel.startsWith("..") ? r.location : rel);
        // Derived from the text after the last dot, so "Data.vhdx" gives "VHDX"; readMachineFile
        // does not read it back.
        d.setAttribute("format", QFileInfo(r.location).suffix().toUpper());
    }
    QDomElement hw = child(m, "Hardware");
    hw.setAttribute("cpus", s.cpus);
    hw.setAttribute("memoryMb", s.memoryMb);
    hw.setAttribute("hwVirt", text(s.hwVirt));
    hw.setAttribute("pageFusion", text(s.pageFusion));
    child(m, "DeviceService").setAttribute("path", s.deviceService);
    QDomElement extra = child(m, "ExtraData");
    for (const auto& [key, value] : s.extraData) {
        QDomElement i = child(extra, "Item");
        i.setAttribute("key", key);
        i.setAttribute("value", value);
    }
    QDomElement net = child(m, "Network");
    // Slots come out in ascending order because the map is sorted; the rules of one slot keep the
    // order of their vector.
    for (const auto& [slot, rules] : s.redirects) {
        QDomElement a = child(net, "Adapter");
        a.setAttribute("slot", slot);
        for (const Redirect& r : rules) {
            QDomElement e = child(a, "Redirect");
            e.setAttribute("name", r.name);
            e.setAttribute("protocol", r.protocol);
            e.setAttribute("hostIp", r.hostIp);
            e.setAttribute("hostPort", r.hostPort);
            e.setAttribute("guestIp", r.guestIp);
            e.setAttribute("guestPort", r.guestPort);
        }
    }
    QDomElement folders = child(m, "SharedFolders");
    for (const SharedFolder& f : s.sharedFolders) {
        QDomElement e = child(folders, "Folder");
        e.setAttribute("name", f.name);
        e.setAttribute("hostPath", f.hostPath);
        e.setAttribute("writable", text(f.writable));
        e.setAttribute("autoMount", text(f.autoMount));
        e.setAttribute("mountPoint", f.autoMountPoint);
    }
    QDomElement storage = child(m, "Storage");
    // Puts the flat attachment list back under its controllers. An attachment is written only
    // where its controller name exactly matches an entry of s.controllers, so a new controller has
    // to be added there too.
    for (const QString& name : s.controllers) {
        QDomElement c = child(storage, "Controller");
        c.setAttribute("name", name);
        for (const Attachment& a : s.attachments) {
            if (a.controller != name) continue;
            QDomElement e = child(c, "Attached");
            e.setAttribute("port", a.port);
            e.setAttribute("device", a.device);
            e.setAttribute("type", a.type);
            e.setAttribute("medium", a.mediumId);
        }
    }

    // The engine keeps the version it replaces beside the file.
    if (QFile::exists(path)) {
        // QFile::copy refuses to overwrite, so the older copy has to go first. The result of
        // remove can be ignored: if the old copy stays, the copy below fails and reports it.
        QFile::remove(path + "-prev");
        // A copy, not a rename, keeps a file at path until replaceFile swaps in the new one; a
        // failure here returns with the machine file unchanged.
        if (!QFile::copy(path, path + "-prev")) {
            *error = QString("Could not keep the previous version of '%1'").arg(path);
            return false;
        }
    }
    // toByteArray gives UTF-8, as the declaration promises, here with an indent of two spaces.
    return replaceFile(path, doc.toByteArray(2), error);
}

// Clears *out first, unlike readMachineFile, so a file that cannot be parsed leaves an empty
// registry behind along with the error.
bool readRegistry(const QString& path, Registry* out, QString* error) {
    *out = {};
    QFileInfo info(path);
    // An empty file is no valid XML and would fail in load, so it is answered before parsing.
    if (!info.exists() || info.size() == 0) return true;
    QDomDocument doc;
    if (!load(path, &doc, error)) return false;
    // Neither the root's tag nor the entries are checked, and media locations are taken as
    // written: they are not resolved against the registry's folder as those of a machine file are.
    QDomElement root = doc.documentElement();
    for (QDomElement e = root.firstChildElement("Machines").firstChildElement("Machine"); !e.isNull();
         e = e.nextSiblingElement("Machine"))
        out->machines.emplace_back(e.attribute("uuid"), e.attribute("file"));
    for (QDomElement e = root.firstChildElement("Media").firstChildElement("Medium"); !e.isNull();
         e = e.nextSiblingElement("Medium"))
        out->media.push_back({e.attribute("uuid"), e.attribute("location")});
    return true;
}

// Unlike writeMachineFile, keeps no previous version and stores each location just as the registry
// holds it.
bool writeRegistry(const QString& path, const Registry& registry, QString* error) {
    QDomDocument doc;
    QDomElement root = newDocument(doc, "KvrtGlobal");
    QDomElement machines = doc.createElement("Machines");
    root.appendChild(machines);
    for (const auto& [id, file] : registry.machines) {
        QDomElement e = doc.createElement("Machine");
        e.setAttribute("uuid", id);
        e.setAttribute("file", file);
        machines.appendChild(e);
    }
    QDomElement media = doc.createElement("Media");
    root.appendChild(media);
    for (const MediumRef& r : registry.media) {
        QDomElement e = doc.createElement("Medium");
        e.setAttribute("uuid", r.id);
        e.setAttribute("location", r.location);
        media.appendChild(e);
    }
    // The folder may not exist at the first write; mkpath also makes missing parents and succeeds
    // if the folder is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return replaceFile(path, doc.toByteArray(2), error);
}

}  // namespace vboxsim
