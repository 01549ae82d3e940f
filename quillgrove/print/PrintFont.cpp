/*
 * Works out the size in whole twips, at least 1: 13.5 points give 270.
 */
#include "print/PrintFont.h"

#include <algorithm>
#include <cmath>

int PrintFont::Twips() const {
    return std::max(1, static_cast<int>(std::lround(points * 20)));
}
