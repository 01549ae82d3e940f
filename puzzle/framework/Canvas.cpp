/*
 * Gives the drawing surface interface its one out-of-line member, the destructor.
 */
#include "framework/Canvas.h"

Canvas::~Canvas() = default;
