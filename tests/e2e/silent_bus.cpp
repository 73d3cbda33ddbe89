// A session bus that hangs: it takes every connection on the socket given
// and never writes a byte, until it is ended.
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2 || std::strlen(argv[1]) >= sizeof(sockaddr_un::sun_path)) {
        std::fprintf(stderr, "usage: silent_bus SOCKET\n");
        return 2;
    }
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, argv[1]);
    if (bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        listen(listener, 64) != 0) {
        std::perror("silent_bus");
        return 1;
    }
    // Kept open: a closed connection would tell the client at once.
    std::vector<int> connections;
    for (;;) {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection >= 0)
            connections.push_back(connection);
    }
}
