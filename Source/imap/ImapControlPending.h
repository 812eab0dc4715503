// Stand-in model for the control types whose own models are not built yet: it
// reads the shared keys and keeps the entry's other keys as they were read, so
// that writing the file back loses nothing.
#pragma once

#include "imap/ImapControl.h"

class ImapControlPending : public ImapControl {
public:
    ImapControlPending(ImapControlType type, const boost::json::value& entry);
    boost::json::object toJson() const override;
    std::unique_ptr<ImapRt> createRt() override;

    ImapControlType type;
    boost::json::object ownKeys;  // the keys of the type, in file order
};
