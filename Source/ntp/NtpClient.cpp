/*
 * Asks a time server for the time over UDP and answers the guest's blocking time request from the
 * reply. A request posts an exchange to the NTP thread, which looks up the server's name, picks an
 * address, sends one packet and matches what comes back against that address and port. The result
 * reaches the waiting caller through state shared under one mutex. The first request takes the
 * result of an exchange begun ahead of it, if there was one; other requests run their own through
 * a promise. The client has one socket, so a new exchange replaces the one before it.
 */
#include "ntp/NtpClient.h"

#include <QHostInfo>
#include <QTimeZone>
#include <QUdpSocket>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "conf/Conf.h"
#include "ntp/Ntp.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_NTP;
constexpr auto kWait = std::chrono::seconds(3);
constexpr char kDefaultTimeZone[] = "Asia/Calcutta";

struct NtpGlobal {
    std::atomic<NtpThread*> thread{nullptr};
    std::atomic<QObject*> anchor{nullptr};  // lives in the NTP thread: the target of posted calls
    NtpClient* client = nullptr;            // NTP thread only
    std::atomic<uint16_t> serverPort{NTP_SERVER_PORT};
    // The requester replaces the pending result while a late reply may be
    // completing the previous one on the NTP thread.
    std::mutex mutex;
    std::shared_ptr<std::promise<QDateTime>> pending;
    // True once `pending` holds its value. A second set_value on the same promise would throw, so
    // onResult checks this first.
    bool ready = false;
    // A request made before the thread started waits on this for it.
    std::condition_variable started;
    // The exchange begun with the process answers the guest's first request, so
    // that its boot does not wait for a server that is not there.
    enum class Early { None, Pending, Answered, Failed, Used } early = Early::None;
    QDateTime earlyTime;
    std::chrono::steady_clock::time_point earlyAt;
    std::chrono::steady_clock::time_point earlyDeadline;
    std::condition_variable earlyDone;
};

// Allocated once and never deleted, so static destruction at exit cannot take the mutex away from
// a thread still using it.
NtpGlobal& ntp() {
    static NtpGlobal* g = new NtpGlobal;
    return *g;
}

void putBe32(uint8_t* at, uint32_t v) {
    at[0] = static_cast<uint8_t>(v >> 24);
    at[1] = static_cast<uint8_t>(v >> 16);
    at[2] = static_cast<uint8_t>(v >> 8);
    at[3] = static_cast<uint8_t>(v);
}

// Each byte is widened to uint32_t before its shift. As a promoted int, a first byte of 0x80 or
// more would be shifted into the sign bit.
uint32_t getBe32(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

void onResult(int code, const QDateTime& time) {
    XLOGFI(kLogModule, "get callback from ntp {}", code);
    // A failure ends by the requester's time limit.
    if (code != 0) return;
    NtpGlobal& g = ntp();
    std::lock_guard lock(g.mutex);
    if (g.pending == nullptr || g.ready) return;
    g.pending->set_value(time);
    g.ready = true;
}

// Records a failure too, so a request waiting in ntpGetTime wakes at once instead of at its
// deadline. A result that comes after the request gave up finds the state Used and is dropped.
void onEarlyResult(int code, const QDateTime& time) {
    XLOGFI(kLogModule, "get callback from ntp {}", code);
    NtpGlobal& g = ntp();
    {
        std::lock_guard lock(g.mutex);
        if (g.early != NtpGlobal::Early::Pending) return;
        g.early = code == 0 ? NtpGlobal::Early::Answered : NtpGlobal::Early::Failed;
        g.earlyTime = time;
        g.earlyAt = std::chrono::steady_clock::now();
    }
    g.earlyDone.notify_all();
}

// The handler runs on the anchor's thread. The client is created there on first use, so it and its
// sockets belong to that thread. A call posted before the thread's event loop runs stays queued
// until it does.
void postExchange(QObject* anchor, NtpResultHandler handler) {
    QMetaObject::invokeMethod(
        anchor,
        [handler = std::move(handler)] {
            NtpGlobal& n = ntp();
            if (n.client == nullptr) n.client = new NtpClient;
            ntpGetDateTime(n.client, handler);
        },
        Qt::QueuedConnection);
}

// Fills the guest's areas from `time`, or with time 0 and an empty zone when
// no time came.
void writeAnswer(const QDateTime* time, uint64_t* msecsUtc, char* timeZone, size_t length) {
    std::memset(timeZone, 0, length);
    // The time is not written here: ntpGetTime has already set it to 0.
    if (time == nullptr) {
        XLOGI(kLogModule, "set zero time due to NTP timeout");
        return;
    }
    *msecsUtc = static_cast<uint64_t>(time->toMSecsSinceEpoch());
    // The reply carries no zone. `time` was built as local time, so this is the host's zone id.
    const std::string id = time->timeZone().id().toStdString();
    // Counts the terminating zero. "America/New_York" needs 17 bytes: a 16-byte area gets the
    // default name instead, which takes 14, and a 13-byte area stays empty.
    const size_t need = id.size() + 1;
    if (need > length) {
        XLOGW(kLogModule, "len = %d is greater than tzlen = %d, returning  default timeZoneID", static_cast<int>(need),
              static_cast<int>(length));
        // An area too short for the default as well stays empty.
        if (sizeof kDefaultTimeZone <= length) std::memcpy(timeZone, kDefaultTimeZone, sizeof kDefaultTimeZone);
        return;
    }
    std::memcpy(timeZone, id.c_str(), need);
    XLOGI(kLogModule, "tzbuf = %s, len = %d, timeZoneID = %s", timeZone, static_cast<int>(need), id.c_str());
}

}  // namespace

std::array<uint8_t, NTP_PACKET_SIZE> ntpEncodeRequest(int64_t msecsUtc) {
    const int64_t now = msecsUtc + NTP_EPOCH_OFFSET_MS;
    std::array<uint8_t, NTP_PACKET_SIZE> packet{};
    packet[0] = 0x23;  // leap 0, version 4, mode 3 (client)
    putBe32(&packet[40], static_cast<uint32_t>(now / 1000));
    // Milliseconds become a fraction in units of 1/2^32 second: 500 gives 2147483648. Shifting
    // before dividing keeps the precision, and with at most 999 ms the shifted value stays far
    // inside 64 bits.
    putBe32(&packet[44], static_cast<uint32_t>(((now % 1000) << 32) / 1000));
    return packet;
}

// Reads up to byte 39, so the caller must supply at least 40 bytes. A fraction of 2147483648 gives
// 500 ms. The division rounds down, as does the one in ntpEncodeRequest, so a round trip can lose
// a millisecond.
int64_t ntpDecodeReply(const uint8_t* packet) {
    const int64_t seconds = getBe32(packet + 32);
    const int64_t fraction = getBe32(packet + 36);
    return seconds * 1000 + (fraction * 1000) / (int64_t{1} << 32) - NTP_EPOCH_OFFSET_MS;
}

bool NtpClient::sendRequest(const QHostAddress& address, quint16 port) {
    const auto packet = ntpEncodeRequest(QDateTime::currentMSecsSinceEpoch());
    XLOGI(kLogModule, "Ntp sendRequest");
    // A missing socket takes the same path as a failed write. Success means only that the datagram
    // was handed to the system, not that it arrived.
    const qint64 rc = socket == nullptr ? -1
                                        : socket->writeDatagram(reinterpret_cast<const char*>(packet.data()),
                                                                static_cast<qint64>(packet.size()), address, port);
    if (rc < 0) {
        XLOGFI(kLogModule, "Ntp writer datagram return code; {}", rc);
        return false;
    }
    return true;
}

void NtpClient::readPendingDatagrams() {
    XLOGI(kLogModule, "Ntp readPendingDatagrams");
    // One readyRead can stand for several datagrams, so the queue is drained here.
    while (socket != nullptr && socket->hasPendingDatagrams()) {
        NtpReply reply;
        QHostAddress from;
        quint16 fromPort = 0;
        // A rejected datagram is consumed all the same, so the loop moves on. The size check is
        // done in signed qint64: compared as unsigned, a read error's -1 would pass as a huge
        // length.
        const qint64 n =
            socket->readDatagram(reinterpret_cast<char*>(reply.packet.data()), NTP_READ_SIZE, &from, &fromPort);
        // The socket is dual-stack: an IPv4 sender may come as a mapped address.
        if (n < static_cast<qint64>(NTP_PACKET_SIZE) || fromPort != serverPort ||
            !from.isEqual(server, QHostAddress::TolerantConversion))
            continue;
        reply.receivedAt = QDateTime::currentDateTime();
        processNtpReply(reply);
    }
}

void NtpClient::processNtpReply(NtpReply reply) {
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(ntpDecodeReply(reply.packet.data()));
    XLOGFI(kLogModule, "NTP Time :{}", time.toString("yyyy-MM-dd hh:mm:ss").toStdString());
    // Taken out and cleared before the call, so a duplicate reply finds no handler and each
    // exchange is answered by its first reply only.
    NtpResultHandler handler = std::move(resultHandler);
    resultHandler = nullptr;
    if (handler) handler(0, time);
}

void ntpGetDateTime(NtpClient* client, NtpResultHandler handler) {
    auto* socket = new QUdpSocket(client);
    delete client->socket;  // with every reply still on its way to it
    client->socket = socket;
    // Port 0 lets the system choose a free local port.
    if (!socket->bind(QHostAddress::Any, 0)) {
        XLOGFI(kLogModule, "Ntp Couldn't bind socket:{} ", socket->errorString().toStdString());
        handler(-1, QDateTime::currentDateTime());
        return;
    }
    QObject::connect(socket, &QUdpSocket::readyRead, client, &NtpClient::readPendingDatagrams);
    const QString name = QString::fromStdString(confGetString("tvx.feature.ntp_server"));
    // With `client` as context, the callback runs on the client's thread, and the event loop stays
    // free during the lookup.
    QHostInfo::lookupHost(name, client, [client, handler = std::move(handler)](const QHostInfo& info) {
        const QList<QHostAddress> addresses = info.addresses();
        if (info.error() != QHostInfo::NoError || addresses.isEmpty()) {
            handler(-1, QDateTime::currentDateTime());
            return;
        }
        client->resultHandler = handler;
        std::random_device device;
        std::mt19937 random(device());
        // Both bounds are inclusive: four addresses give 0 to 3. The empty list was turned away
        // above, as it would make the upper bound -1.
        std::uniform_int_distribution<qsizetype> pick(0, addresses.size() - 1);
        const QHostAddress address = addresses[pick(random)];
        XLOGFI(kLogModule, "ntp send request at address{}", address.toString().toStdString());
        // readPendingDatagrams compares each sender with this address and port.
        client->server = address;
        client->serverPort = ntp().serverPort.load();
        if (!client->sendRequest(address, client->serverPort)) {
            handler(-1, QDateTime::currentDateTime());
            client->resultHandler = nullptr;
            XLOGFE(kLogModule, "Ntp send request failed with address : {}", address.toString().toStdString());
        }
    });
}

int ntpInit() {
    NtpGlobal& g = ntp();
    qRegisterMetaType<NtpReply>();
    if (g.thread.load() != nullptr) return 0;
    auto* thread = new NtpThread;
    thread->setObjectName("NtpThread");
    thread->start(QThread::InheritPriority);
    // The thread object itself lives in the thread that created it, so calls queued to it would
    // not run on the NTP thread. This plain object is moved there to receive them.
    auto* anchor = new QObject;
    anchor->moveToThread(thread);
    {
        // Set under the mutex so that a request in ntpGetTime cannot find no anchor, miss the
        // notification and then sleep until its deadline.
        std::lock_guard lock(g.mutex);
        g.anchor = anchor;
        g.thread = thread;
    }
    g.started.notify_all();
    return 0;
}

void ntpStartEarly() {
    ntpInit();
    NtpGlobal& g = ntp();
    {
        std::lock_guard lock(g.mutex);
        // One early exchange per process; a repeated call changes nothing.
        if (g.early != NtpGlobal::Early::None) return;
        g.early = NtpGlobal::Early::Pending;
        // Set together with Pending, so a request that sees the state also sees its deadline. A
        // guest asking 2 s after this waits at most 1 s more.
        g.earlyDeadline = std::chrono::steady_clock::now() + kWait;
    }
    XLOGI(kLogModule, "%s: asking the time server ahead of the guest", __func__);
    postExchange(g.anchor.load(), onEarlyResult);
}

// Tells the event loop to end and returns without waiting for the thread. The pointers stay set,
// so a later ntpInit starts nothing.
void ntpFini() {
    if (NtpThread* thread = ntp().thread.load()) thread->quit();
}

// Takes effect for exchanges whose packet has yet to be sent.
void ntpSetServerPort(uint16_t port) { ntp().serverPort = port; }

// Blocks the caller for up to kWait. It must not run on the NTP thread, whose event loop has to
// deliver the reply it waits for.
void ntpGetTime(uint64_t* msecsUtc, char* timeZone, int timeZoneLength) {
    NtpGlobal& g = ntp();
    *msecsUtc = 0;
    // Refused before the zone area is touched; the caller gets time 0.
    if (timeZoneLength < 1) {
        XLOGE(kLogModule, "%s: time-zone length %d refused", __func__, timeZoneLength);
        return;
    }
    const size_t length = static_cast<size_t>(timeZoneLength);
    {
        std::unique_lock lock(g.mutex);
        if (g.early != NtpGlobal::Early::None && g.early != NtpGlobal::Early::Used) {
            // Within the start-up exchange's own limit: a new exchange would
            // replace its socket and drop a reply still on its way.
            g.earlyDone.wait_until(lock, g.earlyDeadline, [&g] { return g.early != NtpGlobal::Early::Pending; });
            const bool answered = g.early == NtpGlobal::Early::Answered;
            // Adds the answer's age: one that came 4 s ago is moved on by 4000 ms. The steady
            // clock keeps this right if the host's clock is changed meanwhile.
            const QDateTime time = answered
                                       ? g.earlyTime.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                  std::chrono::steady_clock::now() - g.earlyAt)
                                                                  .count())
                                       : QDateTime();
            g.early = NtpGlobal::Early::Used;
            lock.unlock();
            XLOGFI(kLogModule, "status for future: {}", answered ? 0 : 1);
            writeAnswer(answered ? &time : nullptr, msecsUtc, timeZone, length);
            return;
        }
    }
    // The guest asks early in its boot, often before main has started the
    // thread: the request waits for it within the same limit.
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    std::future<QDateTime> future;
    QObject* anchor = nullptr;
    {
        std::unique_lock lock(g.mutex);
        // A promise can be fulfilled only once, so each request brings its own and resets `ready`
        // with it.
        g.pending = std::make_shared<std::promise<QDateTime>>();
        g.ready = false;
        future = g.pending->get_future();
        if (g.anchor.load() == nullptr) XLOGI(kLogModule, "%s: waiting for the NTP thread to start", __func__);
        // The wait releases the mutex, which ntpInit needs to publish the anchor.
        g.started.wait_until(lock, deadline, [&g] { return g.anchor.load() != nullptr; });
        anchor = g.anchor.load();
    }
    if (anchor != nullptr) postExchange(anchor, onResult);
    // Both waits share one deadline: if the thread took 1 s to start, 2 s remain for the reply.
    // Without an anchor the deadline has already passed, and this returns at once with a timeout.
    const std::future_status status = future.wait_until(deadline);
    XLOGFI(kLogModule, "status for future: {}", static_cast<int>(status));
    if (status != std::future_status::ready) {
        writeAnswer(nullptr, msecsUtc, timeZone, length);
        return;
    }
    const QDateTime time = future.get();
    writeAnswer(&time, msecsUtc, timeZone, length);
}
