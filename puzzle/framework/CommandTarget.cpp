/*
 * Keeps one table entry per command id and answers from it. The bool results only say whether the
 * id is held, so a router can go on to the next target.
 */
#include "framework/CommandTarget.h"

CommandTarget::~CommandTarget() = default;

void CommandTarget::AddCommand(int id, Handler handler, UpdateHandler update) {
    // Adding an id again replaces both of its handlers.
    table_[id] = Entry{std::move(handler), std::move(update)};
}

bool CommandTarget::OnCommand(int id) {
    auto it = table_.find(id);
    if (it == table_.end())
        return false;
    if (it->second.handler) {
        // Copy first: a handler may close the window that owns this table.
        Handler h = it->second.handler;
        h();
    }
    return true;
}

bool CommandTarget::OnUpdateCommand(int id, CommandState& state) const {
    auto it = table_.find(id);
    if (it == table_.end())
        return false;
    if (it->second.update)
        it->second.update(state);
    return true;
}
