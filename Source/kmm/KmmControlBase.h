// The editor-side object of one control: guidance texts and, embedded by value,
// the control model of its type. The type classes with their QML properties are
// written from KmmControlProperties.txt (KmmControlTypes.h); include
// kmm/KmmControl.h for the whole family.
#pragma once

#include <QObject>
#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <map>
#include <string>
#include <vector>

#include "imap/ImapControl.h"
#include "imap/ImapControlDpad.h"
#include "imap/ImapControlFreeLook.h"
#include "imap/ImapControlMOBADpad.h"
#include "imap/ImapControlMOBASkill.h"
#include "imap/ImapControlPan.h"
#include "imap/ImapControlScroll.h"
#include "imap/ImapControlState.h"
#include "imap/ImapControlTap.h"
#include "imap/ImapControlTilt.h"

// Tells the key-map editor that the control it shows changed. Every property
// write that changed a saved value calls it once, after the store and before
// the change signal.
void kmmOnControlEdited();

// Texts of the key-map model are UTF-8.
inline QString kmmTextOf(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
// One text per combination, the key names joined with " + ".
std::vector<QString> kmmKeyBindingTexts(const ImapKeyBinding& binding);
// One combination per text: split at "+", empty pieces dropped, each piece
// trimmed and looked up without letter case ("Undefined" for an unknown name,
// code 0 for a blank one). Fewer than two texts are padded with empty
// combinations: the writer and the overlay index the primary and alternate.
ImapKeyBinding kmmKeyBindingFromTexts(const std::vector<QString>& texts);
// The code of a key name, the letters A to Z compared without case; "" gives 0,
// a name not in the table UI_KEY_UNDEFINED.
UiKeyCode kmmKeyCodeFromName(const std::string& name);
std::vector<QString> kmmLineTexts(const std::vector<std::string>& lines);

// No meta-object of its own: QML sees the properties of a type class only.
class KmmControlBase : public QObject {
public:
    KmmControlBase() = default;
    ~KmmControlBase() override = default;
};

class KmmControl : public KmmControlBase {
public:
    KmmControl() = default;
    // "GuidanceCategory" and "Guidance" of a control entry.
    explicit KmmControl(const boost::json::value& entry);
    ~KmmControl() override = default;

    // The entry: "$type", "Type", the model's keys, then the guidance keys; made
    // in `sp` (a document's writer passes the resource of the whole document).
    boost::json::object toJson(boost::json::storage_ptr sp = {}) const;
    // A deep copy, the model included; the caller owns it.
    virtual KmmControl* clone() const = 0;
    // The embedded model; this object keeps it.
    virtual ImapControl* imapControl() = 0;
    virtual ImapControlType controlType() const = 0;

    QString guidanceCategory;
    std::map<std::string, std::string> guidance;

protected:
    // Guidance only: the copy is a new QObject without parent, name or connections.
    KmmControl(const KmmControl& other);
    // Appends the entry's keys to `out`; the base writes the guidance keys alone.
    virtual void writeJson(boost::json::object& out) const;
    // "$type", "Type" and `model`'s members, every set alternate binding among
    // them, with room for `more` keys after the guidance keys.
    void writeModel(boost::json::object& out, const ImapControl& model, size_t more = 0) const;
    // The guidance keys, which end an entry.
    void writeGuidance(boost::json::object& out) const;

    // The property writes. A value equal to the field changes nothing (a NaN
    // equals nothing, -0.0 equals 0.0); otherwise it is stored, the editor is
    // told and the change signal is emitted.
    template <class Self, class T>
    void writeValue(T& field, T value, void (Self::*changed)()) {
        if (field == value) return;
        field = value;
        kmmOnControlEdited();
        (static_cast<Self*>(this)->*changed)();
    }
    // A field of the object that is never saved: the editor is not told.
    template <class Self>
    void writeOwn(double& field, double value, void (Self::*changed)()) {
        if (field == value) return;
        field = value;
        (static_cast<Self*>(this)->*changed)();
    }
    // Compared as UTF-8 bytes: letter case and normalisation count.
    template <class Self>
    void writeText(std::string& field, const QString& value, void (Self::*changed)()) {
        if (!storeText(field, value)) return;
        kmmOnControlEdited();
        (static_cast<Self*>(this)->*changed)();
    }
    // Bindings and script lines are rebuilt and reported on every write.
    template <class Self>
    void writeKeyBinding(ImapKeyBinding& field, std::vector<QString> texts, void (Self::*changed)()) {
        field = kmmKeyBindingFromTexts(texts);
        kmmOnControlEdited();
        (static_cast<Self*>(this)->*changed)();
    }
    template <class Self>
    void writeLines(std::vector<std::string>& field, const std::vector<QString>& lines, void (Self::*changed)()) {
        std::vector<QString> copy = lines;  // `lines` may be a view of the field
        field.clear();
        field.reserve(copy.size());
        for (const QString& line : copy) field.push_back(line.toStdString());
        kmmOnControlEdited();
        (static_cast<Self*>(this)->*changed)();
    }

private:
    // False when the UTF-8 of `value` is the stored text already.
    static bool storeText(std::string& field, const QString& value);
};

template <class Model, ImapControlType kType>
class KmmControlOf : public KmmControl {
public:
    KmmControlOf() = default;
    explicit KmmControlOf(const boost::json::value& entry) : KmmControl(entry), model(entry) {}
    ImapControl* imapControl() override { return &model; }
    ImapControlType controlType() const override { return kType; }

    Model model;

protected:
    KmmControlOf(const KmmControlOf&) = default;
    void writeJson(boost::json::object& out) const override {
        writeModel(out, model);
        writeGuidance(out);
    }
};

// Zoom and MouseZoom models hold two points and no position: the editor keeps
// their centre here. Never read from or written to a file.
template <class Model, ImapControlType kType>
class KmmControlPoint : public KmmControlOf<Model, kType> {
public:
    KmmControlPoint() = default;
    explicit KmmControlPoint(const boost::json::value& entry) : KmmControlOf<Model, kType>(entry) {}

    double x = 0;
    double y = 0;

protected:
    KmmControlPoint(const KmmControlPoint&) = default;
};

using KmmControlMouseZoomBase = KmmControlPoint<ImapControlMouseZoom, ImapControlType::MouseZoom>;

// A Zoom entry also carries three keys of the editor's own, written after the
// model's keys: "Amplitude", "Acceleration" and "KeyWheel".
class KmmControlZoomBase : public KmmControlPoint<ImapControlZoom, ImapControlType::Zoom> {
public:
    KmmControlZoomBase() = default;
    explicit KmmControlZoomBase(const boost::json::value& entry);

    double amplitude = 20.0;
    double acceleration = 1.0;
    QString keyWheel;

protected:
    KmmControlZoomBase(const KmmControlZoomBase&) = default;
    void writeJson(boost::json::object& out) const override;
};
