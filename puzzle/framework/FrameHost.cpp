/*
 * Anchors the host interface with its out-of-line virtual destructor.
 */
#include "framework/FrameHost.h"

FrameHost::~FrameHost() = default;
