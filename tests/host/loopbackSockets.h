// Loopback sockets for the host's start-up tests: a port where nothing listens, and a socket
// that listens (connections are taken into its backlog) but never answers.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hosttest {

// Bound to 127.0.0.1 on a free port; listening when asked, never accepting.
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0 && (!listening || ::listen(fd_, 4) == 0)) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~LoopbackSocket()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = -1;
};

// A loopback port where nothing listens: bound once, then given up.
inline int closedPort()
{
    LoopbackSocket bound(false);
    return bound.port();
}

}  // namespace hosttest
