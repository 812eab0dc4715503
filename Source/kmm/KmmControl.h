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
#include "imap/ImapControlPending.h"
#include "imap/ImapControlTap.h"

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

// Stand-in for the control types whose models are not built yet (see
// ImapControlPending): their entries survive a read and write unchanged.
class KmmControlPending : public KmmControl {
public:
    KmmControlPending(ImapControlType type, const boost::json::value& entry);
    boost::json::object toJson() const override { return entryOf(model.toJson()); }
    KmmControl* clone() const override { return new KmmControlPending(*this); }
    ImapControl* imapControl() override { return &model; }
    ImapControlType controlType() const override { return model.type; }

    ImapControlPending model;

protected:
    KmmControlPending(const KmmControlPending&) = default;
};

// A new control of the entry's "Type" (required), or null for an unknown type
// (logged). A key of the wrong kind, or a missing required key, throws.
KmmControl* fromJson(const boost::json::value& entry);
