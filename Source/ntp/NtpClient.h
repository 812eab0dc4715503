// The NTP thread and its SNTP client (client side of RFC 4330). Everything here
// runs on the NTP thread except the packet codec.
#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QMetaType>
#include <QObject>
#include <QThread>

#include <array>
#include <cstdint>
#include <functional>

class QUdpSocket;

inline constexpr int64_t NTP_EPOCH_OFFSET_MS = 2208988800000;  // 1900-01-01 to 1970-01-01
inline constexpr uint16_t NTP_SERVER_PORT = 123;
inline constexpr size_t NTP_PACKET_SIZE = 48;
inline constexpr size_t NTP_READ_SIZE = 68;  // the header and room for a key id and digest

// The 48-byte request sent at `msecsUtc` (milliseconds since 1970 UTC).
std::array<uint8_t, NTP_PACKET_SIZE> ntpEncodeRequest(int64_t msecsUtc);
// Milliseconds since 1970 UTC of a reply's receive timestamp (bytes 32 to 39).
int64_t ntpDecodeReply(const uint8_t* packet);

class NtpThread : public QThread {
    Q_OBJECT
protected:
    void run() override { exec(); }
};

// One received datagram.
struct NtpReply {
    std::array<uint8_t, NTP_READ_SIZE> packet{};  // zero past the datagram's end
    QDateTime receivedAt;
};
Q_DECLARE_METATYPE(NtpReply)

using NtpResultHandler = std::function<void(int code, const QDateTime& time)>;

class NtpClient : public QObject {
    Q_OBJECT
public:
    bool sendRequest(const QHostAddress& address, quint16 port);

    NtpResultHandler resultHandler;  // the exchange awaiting its reply; empty when none is
    QUdpSocket* socket = nullptr;    // the latest exchange's, a child of the client
    QHostAddress server;
    quint16 serverPort = NTP_SERVER_PORT;

public slots:
    void readPendingDatagrams();
    void processNtpReply(NtpReply reply);
};

// Starts one exchange on the client; handler(-1, local now) when it fails
// before a reply can come, handler(0, server time) on the reply.
void ntpGetDateTime(NtpClient* client, NtpResultHandler handler);
