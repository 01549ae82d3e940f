#pragma once
// Accelerator tables: 128 for the main window, 4 while active in place, 5 when opened from a container.
#include "framework/FrameResources.h"

#include <vector>

// Empty for an id the program has no table for (156 and 157 have none).
std::vector<Accelerator> AcceleratorTable(int id);
