// Local-socket IPC between the product's processes. An endpoint is a socket
// file in the per-user object folder (xplObjectPath(name, ".sock")); only
// processes of the same user reach it and the server drops any other peer.
//
// A server runs one thread per endpoint: it reassembles packets (IpcWire.h)
// and hands each whole packet to the endpoint's decode function, one at a
// time. All clients of a process share one client thread: every send and
// reply read runs there while the calling thread waits. Both need the
// process's QCoreApplication to exist.
#pragma once

#include <cstdint>
#include <string>

#include "ipc/IpcWire.h"

class IpcServerThread;
// The server's record of one accepted connection; decode functions get it to
// tell connections apart and never look inside.
struct IpcConnectionInfo;

// Handles one whole packet (header included) that came on `connection`.
// `reply` holds `replyLen` zeroed bytes that go back to the sender whatever the
// function does, or is null when the packet asked for no reply. True when the
// packet was understood.
using IpcDecodeFunction = bool (*)(IpcConnectionInfo* connection, const uint8_t* packet, uint32_t len, uint8_t* reply,
                                   uint32_t replyLen);
// The reply length a packet with this opcode may ask for (0: none). A packet
// asking for any other non-zero length closes its connection.
using IpcReplyLenFunction = uint32_t (*)(uint32_t opcode);

// Starts serving `name` on a thread of its own and returns once it listens.
// The caller holds the lifetime lock of the endpoint's owner, so a socket file
// that nobody accepts on is left from a crashed owner and is replaced. Failing
// to listen is fatal. Returns 0.
int ipcServerInit(IpcServerThread** server, const std::string& name, IpcDecodeFunction decode,
                  IpcReplyLenFunction replyLen = nullptr);
// Stops the thread, closing every connection and removing the endpoint. A null
// server is left alone. Returns 0.
int ipcServerFini(IpcServerThread* server);

// How the server learns a peer's user id from a connected descriptor; false
// when it cannot. The default asks the kernel (SO_PEERCRED); tests inject
// other credentials. Null restores the default.
using IpcPeerUidFunction = bool (*)(int fd, uint32_t* uid);
void ipcSetPeerUidFunction(IpcPeerUidFunction fn);
// On a server thread while its decode function runs: the process id of the
// packet's sender (from the connection's kernel credentials); 0 elsewhere.
uint32_t ipcCurrentSenderPid();

// The client end of one endpoint. Create it, ipcClientInit once, then send
// (and after a send that keeps the connection open, read its reply). Never
// call it on the client thread itself. Delete it from any thread once no call
// on it is pending; an open connection is closed then.
class IpcClient {
public:
    IpcClient() = default;
    virtual ~IpcClient();
    IpcClient(const IpcClient&) = delete;
    IpcClient& operator=(const IpcClient&) = delete;

    // Names the endpoint and starts the client thread on the process's first
    // call. Does not connect. 0, or -1 after logging when the name has no
    // endpoint path.
    int ipcClientInit(const std::string& serverName);
    // Connects when needed and writes the whole packet. With `disconnectAfter`
    // the connection is closed afterwards (whatever happened); without, it stays
    // open for ipcReadFromServer or the next send. 0 when every byte went out.
    virtual int ipcSendToServer(const void* data, int len, bool disconnectAfter);
    // Reads the `outLen`-byte reply of the packet just sent, then closes the
    // connection. 0, or -1 (buffer untouched, connection closed) when the reply
    // is not whole within the time-out.
    virtual int ipcReadFromServer(void* out, int outLen);
    // Closes the connection, if one is open; what was written stays with the
    // server. 0. Runs on the client thread.
    int ipcDisconnectFromServer();

    const std::string& serverName() const { return serverName_; }

private:
    int connect();
    int send(const void* data, int len, bool disconnectAfter);
    int read(void* out, int outLen);

    std::string serverName_;
    std::string serverPath_;
    bool initialised_ = false;
    // The connection's descriptor, -1 when none is open. Only the client
    // thread opens, uses and closes it while a call runs.
    int fd_ = -1;
};
