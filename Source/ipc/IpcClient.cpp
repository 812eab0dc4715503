// The calling end: every socket of the process lives on one client thread, and
// each operation runs there as a blocking queued call.
#include <QCoreApplication>
#include <QLocalSocket>
#include <QMetaType>
#include <QThread>

#include <chrono>
#include <cstring>
#include <mutex>

#include "ipc/Ipc.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IPC;
constexpr int64_t kSlowCallNs = 10'000'000;

class IpcClientThread : public QThread {
public:
    IpcClientThread() {
        setObjectName("IpcClientThread");
        XLOGD(kLogModule, "%s: creating ipcClientThread, thread = %p", "IpcClientThread",
              static_cast<void*>(QThread::currentThread()));
    }

protected:
    void run() override {
        XLOGD(kLogModule, "%s: IpcClientThread run method called", "run");
        exec();
    }
};

// Lives until the process ends; never stopped, never freed.
IpcClientThread* g_clientThread = nullptr;
std::once_flag g_clientThreadOnce;

IpcClientThread* clientThread() {
    std::call_once(g_clientThreadOnce, [] {
        g_clientThread = new IpcClientThread;
        g_clientThread->start();
    });
    return g_clientThread;
}

class Deadline {
public:
    explicit Deadline(int ms) : end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms)) {}
    int left() const {
        auto d = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now());
        return d.count() > 0 ? int(d.count()) : 0;
    }

private:
    std::chrono::steady_clock::time_point end_;
};

std::string socketError(const QLocalSocket* s) {
    return xstrFormat("%d(%s)", int(s->error()), s->errorString().toUtf8().constData());
}

// Runs `step` on the client thread, the caller waiting; -1 where it cannot run.
template <typename Step>
int onClientThread(QLocalSocket* socket, const char* operation, const std::string& server, Step step) {
    if (socket == nullptr) {
        XLOGE(kLogModule, "%s: client for server %s was not initialised", operation, server.c_str());
        return -1;
    }
    if (QCoreApplication::instance() == nullptr) {
        XLOGE(kLogModule, "%s: no application object, server %s", operation, server.c_str());
        return -1;
    }
    if (QThread::currentThread() == g_clientThread) {
        XLOGE(kLogModule, "%s: called on the client thread itself, server %s", operation, server.c_str());
        return -1;
    }
    int rc = -1;
    QMetaObject::invokeMethod(
        socket, [&rc, &step] { rc = step(); }, Qt::BlockingQueuedConnection);
    return rc;
}

}  // namespace

IpcClient::~IpcClient() {
    XLOGD(kLogModule, "%s called for server: %s", "~IpcClient", serverName_.c_str());
    if (socket_ != nullptr) socket_->deleteLater();
    serverName_.clear();
    socket_ = nullptr;
}

int IpcClient::ipcClientInit(const std::string& serverName) {
    XLOGD(kLogModule, "%s called for server: %s", __func__, serverName.c_str());
    qRegisterMetaType<QLocalSocket::LocalSocketError>("QLocalSocket::LocalSocketError");
    std::string path;
    int rc = xplObjectPath(serverName, ".sock", &path);
    if (rc != 0) {
        XLOGE(kLogModule, "%s: no endpoint path for server %s: %s", __func__, serverName.c_str(),
              xerrToString(rc).c_str());
        return -1;
    }
    serverName_ = serverName;
    serverPath_ = path;
    if (socket_ != nullptr) socket_->deleteLater();
    socket_ = new QLocalSocket;
    socket_->moveToThread(clientThread());
    return 0;
}

int IpcClient::ipcSendToServer(const void* data, int len, bool disconnectAfter) {
    return onClientThread(socket_, __func__, serverName_, [&]() -> int {
        const char* fn = "ipcSendToServer";
        const char* name = serverName_.c_str();
        auto start = std::chrono::steady_clock::now();
        if (len <= 0) {
            XLOGW(kLogModule, "%s called with invalid data size %d for server %s", fn, len, name);
            return -1;
        }
        int rc = -1;
        QLocalSocket* s = socket_;
        QString path = QString::fromStdString(serverPath_);
        XLOGD(kLogModule, "%s: check if we are already connected to server: %s", fn, name);
        if (s->state() == QLocalSocket::ConnectedState && s->fullServerName() != path) {
            XLOGW(kLogModule, "%s: disconnecting from server: %s, orig server: %s", fn,
                  s->fullServerName().toUtf8().constData(), name);
            ipcDisconnectFromServer(s);
        }
        bool connected = s->state() == QLocalSocket::ConnectedState;
        if (!connected) {
            XLOGD(kLogModule, "%s: connecting to server: %s", fn, name);
            if (s->state() != QLocalSocket::UnconnectedState) s->abort();
            s->connectToServer(path, QIODevice::ReadWrite);
            if (s->state() == QLocalSocket::UnconnectedState) {
                XLOGD(kLogModule, "%s: Socket in unconnected state, server: %s, socket error: %s", fn, name,
                      socketError(s).c_str());
            } else if (!s->waitForConnected(IPC_TIMEOUT_MS)) {
                XLOGW(kLogModule, "%s: cannot connect to server: %s, socket error: %s", fn, name,
                      socketError(s).c_str());
                s->abort();
            } else {
                connected = true;
            }
        }
        if (connected) {
            XLOGD(kLogModule, "%s: successfully connected to server: %s, send data of size %d", fn, name, len);
            const char* bytes = static_cast<const char*>(data);
            int written = 0;
            while (written < len) {
                XLOGD(kLogModule, "%s: writing data of size %d to server %s", fn, len - written, name);
                qint64 n = s->write(bytes + written, len - written);
                if (n < 0) {
                    XLOGW(kLogModule, "%s: ERROR: writing data of size %d to server %s failed", fn, len - written,
                          name);
                    break;
                }
                s->flush();
                // Waiting only while bytes are queued: with nothing left the wait reports failure.
                Deadline deadline(IPC_TIMEOUT_MS);
                bool flushed = true;
                while (flushed && s->bytesToWrite() > 0) flushed = s->waitForBytesWritten(deadline.left());
                if (!flushed) {
                    XLOGW(kLogModule, "%s: ERROR: writing data of size %d to server %s failed, state: %d", fn,
                          len - written, name, int(s->state()));
                    break;
                }
                written += int(n);
                if (written == len) {
                    rc = 0;
                    XLOGD(kLogModule, "%s: total data of size %d written successfully for server %s", fn, len, name);
                }
            }
        }
        // A packet cut short must not run into the next one on a reused connection.
        if (rc != 0 && s->state() != QLocalSocket::UnconnectedState) s->abort();
        if (disconnectAfter) ipcDisconnectFromServer(s);
        int64_t took =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        if (took > kSlowCallNs)
            XLOGW(kLogModule, "%s: function took %llu nsecs, err = %d, data size = %d, server = %s", fn,
                  static_cast<unsigned long long>(took), rc, len, name);
        return rc;
    });
}

int IpcClient::ipcReadFromServer(void* out, int outLen) {
    return onClientThread(socket_, __func__, serverName_, [&]() -> int {
        const char* fn = "ipcReadFromServer";
        const char* name = serverName_.c_str();
        QLocalSocket* s = socket_;
        if (outLen <= 0) {
            XLOGE(kLogModule, "%s called with invalid out data size %d for server %s", fn, outLen, name);
            return -1;
        }
        if (s->state() != QLocalSocket::ConnectedState) {
            XLOGE(kLogModule, "%s: Unconnected state : %s", fn, name);
            return -1;
        }
        XLOGD(kLogModule, "%s: check if we are already connected to server: %s", fn, name);
        if (s->fullServerName() != QString::fromStdString(serverPath_)) {
            XLOGE(kLogModule, "%s: server mismatch, server: %s, orig server: %s", fn,
                  s->fullServerName().toUtf8().constData(), name);
            return -1;
        }
        QByteArray reply;
        Deadline deadline(IPC_TIMEOUT_MS);
        while (reply.size() < outLen) {
            if (s->bytesAvailable() == 0 && !s->waitForReadyRead(deadline.left())) break;
            reply.append(s->read(outLen - reply.size()));
        }
        if (reply.size() < outLen) {
            // A late reply must not be taken for the answer to a later call.
            XLOGE(kLogModule, "%s: Unable to read from server: %s", fn, name);
            s->abort();
            return -1;
        }
        std::memcpy(out, reply.constData(), size_t(outLen));
        ipcDisconnectFromServer(s);
        return 0;
    });
}

int IpcClient::ipcDisconnectFromServer(QLocalSocket* socket) {
    if (socket->state() == QLocalSocket::UnconnectedState) return 0;
    if (socket->state() != QLocalSocket::ConnectedState) {
        socket->abort();
        return 0;
    }
    const char* name = serverName_.c_str();
    XLOGD(kLogModule, "%s called for server: %s", __func__, name);
    XLOGD(kLogModule, "Before disconnectFromServer serverName: %s toWrite: %d state: %d", name,
          int(socket->bytesToWrite()), int(socket->state()));
    socket->disconnectFromServer();
    XLOGD(kLogModule, "After disconnectFromServer serverName: %s toWrite: %d state: %d", name,
          int(socket->bytesToWrite()), int(socket->state()));
    if (socket->state() != QLocalSocket::UnconnectedState && !socket->waitForDisconnected(IPC_TIMEOUT_MS)) {
        XLOGW(kLogModule, "%s: cannot disconnect from server: %s, socket error: %s", __func__, name,
              socketError(socket).c_str());
        return -1;
    }
    return 0;
}
