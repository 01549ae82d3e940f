/*
 * Defines the virtual destructor out of line, in one place.
 */
#include "framework/ServerSite.h"

ServerSite::~ServerSite() = default;
