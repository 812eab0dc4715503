// The editor-side control family: one class per control type, each holding its
// type's model by value. Controls never have a QObject parent: the scheme that
// lists them owns them.
#pragma once

#include <QMetaType>

#include <boost/json/value.hpp>

#include "kmm/KmmControlBase.h"
#include "kmm/KmmControlTypes.h"

// Has no properties: QML sees a plain QObject.
class KmmControlGenericSwipe : public KmmControlOf<ImapControlGenericSwipe, ImapControlType::GenericSwipe> {
public:
    using KmmControlOf::KmmControlOf;
    KmmControl* clone() const override { return new KmmControlGenericSwipe(*this); }

protected:
    KmmControlGenericSwipe(const KmmControlGenericSwipe&) = default;
};

Q_DECLARE_METATYPE(KmmControl*)

// A new control of the entry's "Type" (required), or null for an unknown type
// (logged). A key of the wrong kind, or a missing required key, throws; nothing
// of the half-made control remains.
KmmControl* fromJson(const boost::json::value& entry);
// A new control with the values the editor starts it with; null for Alias and
// GenericSwipe, which the editor never adds, and for Raw.
KmmControl* kmmNewControl(ImapControlType type);
// Registers the value and pointer types of the family with the meta-type system.
void kmmRegisterControlTypes();
