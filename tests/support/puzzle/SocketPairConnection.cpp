/*
 * Makes a connected Unix stream pair, passing one end to the server for both descriptors.
 */
#include "puzzle/SocketPairConnection.h"

#include "embed/EmbedServer.h"

#include <sys/socket.h>

int ConnectToSocketPair(EmbedServer& server) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return -1;
    server.Listen(ends[0], ends[0]);
    return ends[1];
}
