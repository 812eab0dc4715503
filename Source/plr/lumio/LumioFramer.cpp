// The framing of one login request (a unit of its own: the benchmark takes it alone).
#include <QRegularExpression>
#include <QString>

#include "plr/lumio/LumioInt.h"

LumioRequestFramer::Status LumioRequestFramer::feed(const char* data, qsizetype size) {
    if (buffer_.size() + size > maxBytes_) return TooLarge;
    buffer_.append(data, size);
    if (headerEnd_ < 0) {
        const qsizetype from = scanned_ > 3 ? scanned_ - 3 : 0;
        const qsizetype at = buffer_.indexOf("\r\n\r\n", from);
        scanned_ = buffer_.size();
        if (at < 0) return More;
        headerEnd_ = at;
        const QByteArray headers = buffer_.left(at);
        if (headers.startsWith("POST")) {
            static const QRegularExpression length(QStringLiteral("Content-Length: (\\d+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch match = length.match(QString::fromLatin1(headers));
            bool ok = false;
            const qlonglong declared = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
            declared_ = ok ? declared : 0;
        }
    }
    if (declared_ > 0 && buffer_.size() - headerEnd_ - 4 < declared_) return More;
    // Bytes past the declared body are no part of this request: the request is the same
    // however the stream was cut.
    buffer_.truncate(headerEnd_ + 4 + declared_);
    return Complete;
}

void LumioRequestFramer::reset() {
    buffer_.clear();
    scanned_ = 0;
    headerEnd_ = -1;
    declared_ = 0;
}
