// The event-file reader on arbitrary bytes. Whatever it keeps must write as a
// file that reads back to the same events.
#include <QByteArray>
#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "mns/MnsEvents.h"
#include "xpl/Xpl.h"

namespace {

// QJsonObject keeps its keys sorted, so equal event JSON gives equal bytes and the texts can be
// compared directly.
QByteArray fileText(const MnsEventList& events) {
    QJsonObject root;
    root.insert("Events", mnsEventsToJson(events));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xplInit(nullptr, "/dev/null", false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // This constructor copies the bytes and adds a terminating null, which the fuzzer's own buffer
    // lacks.
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const MnsEventList events = mnsParseMacroEvents(input);
    const QByteArray written = fileText(events);
    const MnsEventList back = mnsParseMacroEvents(written);
    const QByteArray again = fileText(back);
    // The comparison starts from the written text, not the input, as the reader may drop or
    // normalise parts of it. Three events written and two read back fail on the count alone.
    if (back.size() != events.size() || again != written) {
        std::fprintf(stderr, "%zu events written, %zu read back:\n%s\n%s\n", events.size(), back.size(),
                     written.constData(), again.constData());
        std::abort();
    }
    return 0;
}
