#pragma once
// The windows of the objects a container holds, for the embedding session: an object opened in a
// window of its own becomes a document of the application (with the embedded menus, Update and
// Save Copy As), an object activated in place gets an in-place frame inside the container's window.
// While it serves a container the program has no main window of its own to show, so the main
// window appears with the first opened object and hides again with the last.
#include "embed/EmbedHost.h"

#include <QObject>
#include <memory>

class CPuzzleInPlaceFrame;
class CWinApp;
class EmbedObjectTable;

class EmbedWindows : public QObject, public EmbedHost {
    Q_OBJECT
public:
    // objects: the objects the container holds, which the windows show.
    EmbedWindows(CWinApp& app, EmbedObjectTable& objects, QObject* parent = nullptr);
    ~EmbedWindows() override;

    // The object active in place and its frame, or null.
    CPuzzleInPlaceFrame* InPlaceFrame() const { return inPlace_.get(); }
    EmbedObject* InPlaceObject() const;

    bool Open(EmbedObject& object, QString* error) override;
    bool Activate(EmbedObject& object, const Activation& where, QJsonObject& reply, QString* error) override;
    bool SetPosition(EmbedObject& object, const QRect& rect, QString* error) override;
    QJsonArray InPlaceMenu(EmbedObject& object) override;
    bool HasCommand(EmbedObject& object, int id) override;
    void RunCommand(EmbedObject& object, int id) override;
    void Deactivate(EmbedObject& object) override;
    bool IsActive(const EmbedObject& object) const override;
    void Release(EmbedObject& object) override;
    bool IsBusy() const override;
    void ConnectionLost() override;

Q_SIGNALS:
    // Nothing is left to serve: the container is gone and every window of its objects is closed.
    void Finished();

private:
    int TemplateOf(const EmbedObject& object) const;
    void EndInPlace(bool notify);
    void OnDocumentsChanged();

    CWinApp& app_;
    EmbedObjectTable& objects_;
    std::unique_ptr<CPuzzleInPlaceFrame> inPlace_;
    int inPlaceObject_ = 0;
    bool lost_ = false;
    bool endPending_ = false;
};
