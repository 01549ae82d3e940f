/*
 * Gives the window one action per table entry, owned by the window; triggering it calls a stored
 * copy of run with the entry's id.
 */
#include "framework/AcceleratorKeys.h"

#include <QAction>
#include <QWidget>

void AddAcceleratorKeys(QWidget& window, const std::vector<Accelerator>& table,
                        const std::function<void(int)>& run) {
    for (const Accelerator& accel : table) {
        auto* action = new QAction(&window);
        action->setShortcut(accel.key);
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = accel.id;
        QObject::connect(action, &QAction::triggered, &window, [run, id] { run(id); });
        window.addAction(action);
    }
}
