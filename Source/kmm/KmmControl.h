// The editor-side object of one control: guidance texts and, embedded by value,
// the control model of its type. One subclass per control type.
#pragma once

#include <QObject>
#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <map>
#include <string>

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

class KmmControl : public QObject {
    Q_OBJECT
public:
    KmmControl() = default;
    // "GuidanceCategory" and "Guidance" of a control entry.
    explicit KmmControl(const boost::json::value& entry);
    ~KmmControl() override = default;

    // The whole entry: "$type", "Type", the model's keys, then the guidance keys.
    virtual boost::json::object toJson() const;
    // A deep copy, the model included; the caller owns it.
    virtual KmmControl* clone() const = 0;
    // The embedded model; this object keeps it.
    virtual ImapControl* imapControl() = 0;
    virtual ImapControlType controlType() const = 0;

    QString guidanceCategory;
    std::map<std::string, std::string> guidance;

protected:
    // Guidance only: a QObject is never copied as such.
    KmmControl(const KmmControl& other);
    // "$type" and "Type", then `model`'s members, then the guidance keys.
    boost::json::object entryOf(const boost::json::object& model) const;
};

template <class Model, ImapControlType kType>
class KmmControlOf : public KmmControl {
public:
    KmmControlOf() = default;
    explicit KmmControlOf(const boost::json::value& entry) : KmmControl(entry), model(entry) {}
    boost::json::object toJson() const override { return entryOf(model.toJson()); }
    ImapControl* imapControl() override { return &model; }
    ImapControlType controlType() const override { return kType; }

    Model model;

protected:
    KmmControlOf(const KmmControlOf&) = default;
};

class KmmControlTap : public KmmControlOf<ImapControlTap, ImapControlType::Tap> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlTap(*this); }
};

class KmmControlTapRepeat : public KmmControlOf<ImapControlTapRepeat, ImapControlType::TapRepeat> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlTapRepeat(*this); }
};

class KmmControlSwipe : public KmmControlOf<ImapControlSwipe, ImapControlType::Swipe> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlSwipe(*this); }
};

class KmmControlGenericSwipe : public KmmControlOf<ImapControlGenericSwipe, ImapControlType::GenericSwipe> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlGenericSwipe(*this); }
};

class KmmControlSmartScroll : public KmmControlOf<ImapControlSmartScroll, ImapControlType::SmartScroll> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlSmartScroll(*this); }
};

class KmmControlDpad : public KmmControlOf<ImapControlDpad, ImapControlType::Dpad> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlDpad(*this); }
};

class KmmControlScroll : public KmmControlOf<ImapControlScroll, ImapControlType::Scroll> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlScroll(*this); }
};

class KmmControlPan : public KmmControlOf<ImapControlPan, ImapControlType::Pan> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlPan(*this); }
};

class KmmControlRotate : public KmmControlOf<ImapControlRotate, ImapControlType::Rotate> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlRotate(*this); }
};

class KmmControlMouseZoom : public KmmControlOf<ImapControlMouseZoom, ImapControlType::MouseZoom> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlMouseZoom(*this); }
};

class KmmControlTilt : public KmmControlOf<ImapControlTilt, ImapControlType::Tilt> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlTilt(*this); }
};

class KmmControlMOBADpad : public KmmControlOf<ImapControlMOBADpad, ImapControlType::MOBADpad> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlMOBADpad(*this); }
};

class KmmControlMOBASkill : public KmmControlOf<ImapControlMOBASkill, ImapControlType::MOBASkill> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlMOBASkill(*this); }
};

class KmmControlFreeLook : public KmmControlOf<ImapControlFreeLook, ImapControlType::FreeLook> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlFreeLook(*this); }
};

class KmmControlState : public KmmControlOf<ImapControlState, ImapControlType::State> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlState(*this); }
};

class KmmControlScript : public KmmControlOf<ImapControlScript, ImapControlType::Script> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlScript(*this); }
};

class KmmControlSendOriginalKeys : public KmmControlOf<ImapControlSendOriginalKeys, ImapControlType::SendOriginalKeys> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlSendOriginalKeys(*this); }
};

class KmmControlDontForwardKeys : public KmmControlOf<ImapControlDontForwardKeys, ImapControlType::DontForwardKeys> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlDontForwardKeys(*this); }
};

class KmmControlAlias : public KmmControlOf<ImapControlAlias, ImapControlType::Alias> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlAlias(*this); }
};

class KmmControlEdgeScroll : public KmmControlOf<ImapControlEdgeScroll, ImapControlType::EdgeScroll> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlEdgeScroll(*this); }
};

class KmmControlCallback : public KmmControlOf<ImapControlCallback, ImapControlType::Callback> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlCallback(*this); }
};

class KmmControlLockCursor : public KmmControlOf<ImapControlLockCursor, ImapControlType::LockCursor> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlLockCursor(*this); }
};

class KmmControlNativeCursor : public KmmControlOf<ImapControlNativeCursor, ImapControlType::NativeCursor> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlNativeCursor(*this); }
};

// A Zoom entry also carries three keys of the editor's own: "Amplitude" and
// "Acceleration" are read but never written, "KeyWheel" is written after the
// model's keys.
class KmmControlZoom : public KmmControlOf<ImapControlZoom, ImapControlType::Zoom> {
public:
    KmmControlZoom() = default;
    explicit KmmControlZoom(const boost::json::value& entry);
    boost::json::object toJson() const override;
    KmmControl* clone() const override { return new KmmControlZoom(*this); }

    double amplitude = 20.0;
    double acceleration = 1.0;
    QString keyWheel;

protected:
    KmmControlZoom(const KmmControlZoom&) = default;
};

// A new control of the entry's "Type" (required), or null for an unknown type
// (logged). A key of the wrong kind, or a missing required key, throws.
KmmControl* fromJson(const boost::json::value& entry);
