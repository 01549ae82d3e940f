#include "page/Surface.h"

Surface::~Surface() = default;
