#pragma once
// The keys of an accelerator table on a window: one shortcut for the whole window per entry, which
// runs its command when the routing says it is enabled.
#include "framework/FrameResources.h"

#include <functional>
#include <vector>

class QWidget;

// run(id) is called for the key's command; route it there (checking its state first).
void AddAcceleratorKeys(QWidget& window, const std::vector<Accelerator>& table,
                        const std::function<void(int)>& run);
