/*
 * Anchors the abstract host interface with its defaulted virtual destructor.
 */
#include "embed/EmbedHost.h"

EmbedHost::~EmbedHost() = default;
