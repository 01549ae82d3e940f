#pragma once
// Where an embedded document lives: the container that holds it. The framework asks it whether the
// container's copy is behind the document, and has it take the document's state (Update); a
// document without a site is a document of a file.
class ServerSite {
public:
    virtual ~ServerSite();

    // Whether the document changed since the container last took a copy.
    virtual bool IsDirty() const = 0;
    // Sends the document's state to the container as its new copy; false when it cannot be reached.
    virtual bool UpdateClient() = 0;
};
