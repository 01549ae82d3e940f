#pragma once
// A test stands in for a container: the embedding server gets one end of a fresh socket pair, the
// test keeps the other.
class EmbedServer;

// The test's end, or -1 when no socket pair could be made (the server then has no connection).
int ConnectToSocketPair(EmbedServer& server);
