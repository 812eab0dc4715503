// A time server on the loopback for benchmarks that boot the simulated guest,
// whose boot asks for the time and waits up to 3 s for an answer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace tvxbench {

// A time server on 127.0.0.1:123 that answers every request with the host's clock.
class TimeServer {
public:
    bool start() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(123);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
        thread_ = std::thread([this] { serve(); });
        return true;
    }
    ~TimeServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            unsigned char in[68];
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t n = ::recvfrom(fd_, in, sizeof in, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (n < 48) continue;
            unsigned char out[48] = {0x24, 1};  // version 4, server; stratum 1
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const uint64_t ms = uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
            const uint32_t seconds = uint32_t(ms / 1000 + 2208988800u);
            const uint32_t fraction = uint32_t(((ms % 1000) << 32) / 1000);
            for (int at : {32, 40}) {
                for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(seconds >> (24 - 8 * i));
                for (int i = 0; i < 4; ++i) out[at + 4 + i] = uint8_t(fraction >> (24 - 8 * i));
            }
            ::sendto(fd_, out, sizeof out, 0, reinterpret_cast<sockaddr*>(&from), fromLength);
        }
    }
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace tvxbench
