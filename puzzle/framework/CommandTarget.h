#pragma once
// Command identifiers bound to handlers through a table, each with an optional update handler that
// sets the enabled state and check mark of its menu items and buttons. The windows route a command
// from the active view to its document, its frame, the main frame and the application; the first
// target whose table holds the identifier handles it, and one that no target holds is disabled.
#include <functional>
#include <map>
#include <optional>

struct CommandState {
    bool enabled = true;
    std::optional<bool> checked; // unset: the item is not a check item
};

class CommandTarget {
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CommandState&)>;

    virtual ~CommandTarget();

    // Runs the handler of id; false when this target does not handle id.
    bool OnCommand(int id);
    // Fills state from the update handler of id; false when this target does not handle id.
    bool OnUpdateCommand(int id, CommandState& state) const;
    bool Handles(int id) const { return table_.count(id) != 0; }

protected:
    void AddCommand(int id, Handler handler, UpdateHandler update = {});

private:
    struct Entry {
        Handler handler;
        UpdateHandler update;
    };
    std::map<int, Entry> table_;
};
