// The IPC server's framing on arbitrary byte streams: a peer writes the stream
// in the cuts the input gives, and the server must hand the decode function
// exactly the whole packets that a reference reading of the stream finds, in
// order, answer each with the reply it asked for (replies still unwritten may
// be dropped with the connection), and close the connection at the first
// header it refuses (a length under 12 or over the limit, a reply
// length the opcode does not have), however the bytes were cut.
//
// Input: chunks, each a length byte n (0 is a pause: the peer waits until the
// server has taken what came so far) and then n bytes of the stream.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FuzzSupport.h"
#include "ipc/Ipc.h"
#include "xpl/Xpl.h"

namespace {

constexpr uint32_t kReplyOpcode = 0x10;
constexpr uint32_t kReplyLen = 6;

std::string g_path;

struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> packets;
    uint64_t bytes = 0;  // every packet byte handed over so far
} g_seen;

uint32_t replyLen(uint32_t opcode) { return opcode == kReplyOpcode ? kReplyLen : 0; }

uint8_t replyByte(const std::string& packet, uint32_t k) { return static_cast<uint8_t>(packet.size() + 31 * k); }

bool decode(IpcConnectionInfo*, const uint8_t* packet, uint32_t len, uint8_t* reply, uint32_t outLen) {
    const IpcPacketHeader h = ipcGetHeader(packet);
    if (h.packetLen != len || len < IPC_HEADER_LEN || len > IPC_MAX_PACKET_LEN) std::abort();
    if (outLen != h.outLen || (outLen != 0 && outLen != replyLen(h.opcode))) std::abort();
    std::string p(reinterpret_cast<const char*>(packet), len);
    for (uint32_t k = 0; k < outLen; ++k) reply[k] = replyByte(p, k);
    std::lock_guard lock(g_seen.mutex);
    g_seen.bytes += len;
    g_seen.packets.push_back(std::move(p));
    g_seen.changed.notify_all();
    return true;
}

// The packets a correct server finds in `stream`, up to the first refused
// header (`refused` tells whether there is one).
std::vector<std::string> expected(const std::string& stream, bool* refused = nullptr) {
    std::vector<std::string> out;
    size_t at = 0;
    if (refused) *refused = false;
    while (stream.size() - at >= IPC_HEADER_LEN) {
        const IpcPacketHeader h = ipcGetHeader(reinterpret_cast<const uint8_t*>(stream.data() + at));
        if (h.packetLen < IPC_HEADER_LEN || h.packetLen > IPC_MAX_PACKET_LEN ||
            (h.outLen != 0 && h.outLen != replyLen(h.opcode))) {
            if (refused) *refused = true;
            break;
        }
        if (stream.size() - at < h.packetLen) break;
        out.push_back(stream.substr(at, h.packetLen));
        at += h.packetLen;
    }
    return out;
}

int connectPeer() {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (g_path.size() >= sizeof addr.sun_path) std::abort();
    std::memcpy(addr.sun_path, g_path.c_str(), g_path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) std::abort();
    return fd;
}

// Up to `count` bytes, or fewer when the server closes or sends nothing for 5 s.
std::string readReplies(int fd, size_t count) {
    std::string out;
    char buf[4096];
    while (out.size() < count) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) break;
        const ssize_t got = read(fd, buf, std::min(sizeof buf, count - out.size()));
        if (got <= 0) break;
        out.append(buf, static_cast<size_t>(got));
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tvxfuzz::startUp("ipc_frame");
    static int argc = 1;
    static char name[] = "fuzz_ipc_frame";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    const std::string endpoint = "tvx_fuzz_frame_vrd";
    if (xplObjectPath(endpoint, ".sock", &g_path) != 0) std::abort();
    IpcServerThread* server = nullptr;
    ipcServerInit(&server, endpoint, decode, replyLen);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::lock_guard lock(g_seen.mutex);
        g_seen.packets.clear();
        g_seen.bytes = 0;
    }
    const int fd = connectPeer();
    std::string stream;
    size_t at = 0;
    while (at < size) {
        const size_t want = data[at++];
        const size_t n = std::min(want, size - at);
        if (n == 0) {
            // Whole packets sent so far are taken before the next byte goes.
            const std::vector<std::string> whole = expected(stream);
            uint64_t bytes = 0;
            for (const std::string& p : whole) bytes += p.size();
            std::unique_lock lock(g_seen.mutex);
            g_seen.changed.wait_for(lock, std::chrono::seconds(5), [&] { return g_seen.bytes >= bytes; });
            continue;
        }
        stream.append(reinterpret_cast<const char*>(data + at), n);
        // A refused header closes the connection: later writes may fail.
        (void)send(fd, data + at, n, MSG_NOSIGNAL);
        at += n;
    }
    bool refused = false;
    const std::vector<std::string> want = expected(stream, &refused);
    std::string wantReplies;
    for (const std::string& p : want) {
        const IpcPacketHeader h = ipcGetHeader(reinterpret_cast<const uint8_t*>(p.data()));
        for (uint32_t k = 0; k < h.outLen; ++k) wantReplies.push_back(static_cast<char>(replyByte(p, k)));
    }
    // A peer reads its replies before it closes; then the server sees the end
    // of the stream and closes its side.
    std::string replies = readReplies(fd, wantReplies.size());
    shutdown(fd, SHUT_WR);
    replies += readReplies(fd, SIZE_MAX);
    close(fd);

    // The server may still be handing the last packets to the handler after
    // its side of the connection closed.
    std::unique_lock lock(g_seen.mutex);
    g_seen.changed.wait_for(lock, std::chrono::seconds(5), [&] { return g_seen.packets.size() >= want.size(); });
    if (g_seen.packets != want) std::abort();
    // Closing at a refused header may drop replies not yet written out.
    if (refused ? wantReplies.compare(0, replies.size(), replies) != 0 || replies.size() > wantReplies.size()
                : replies != wantReplies)
        std::abort();
    return 0;
}
