#pragma once
// The reference container's window: a page of puzzle objects (Insert Word Search, Insert
// Crossword), each shown from its last picture. Double-click activates an object in place (the
// editor's menus merged into this window's menu bar between its own groups, the editor's tool bar
// above the page); Edit > Open Object opens it in the editor's own window. Objects are moved and
// resized with the mouse, copied and pasted (a copy holds the whole document), and kept with their
// native data and pictures in a ".pzc" file.
#include "ContainerDocument.h"

#include <QJsonArray>
#include <QMainWindow>
#include <functional>
#include <map>
#include <vector>

class EmbedClient;
struct EmbedMessage;
class PageCanvas;
class QMenu;
class QScrollArea;

class ContainerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ContainerWindow(QWidget* parent = nullptr);
    ~ContainerWindow() override;

    // Where this window's messages go; the default shows a message box. Tests collect them.
    using NoticeHandler = std::function<void(const QString& text)>;
    static void SetNoticeHandler(NoticeHandler handler);
    // The answer to "Save changes to the page?" (Yes, No, Cancel as QMessageBox buttons).
    using QuestionHandler = std::function<int(const QString& text)>;
    static void SetQuestionHandler(QuestionHandler handler);

    ContainerDocument& Document() { return document_; }
    PageCanvas* Canvas() const { return canvas_; }
    QWidget* ToolSlot() const { return toolSlot_; }
    EmbedClient& Client() { return *client_; }
    bool IsModified() const { return modified_; }
    const QString& FilePath() const { return path_; }
    // The item active in place, or -1.
    int ActiveItem() const { return active_; }
    // The menu bar's top-level texts, in order.
    QStringList MenuTitles() const;

    // The commands, as the menus run them. Those that need the editor send their requests and
    // return at once (false only when there is nothing to do); the page keeps showing each object's
    // last picture meanwhile, and the outcome follows with the replies (a failure is told to the
    // person then).
    bool InsertObject(const QString& type);
    bool ActivateInPlace(int index);
    void Deactivate();
    bool OpenObject(int index);
    bool CopyItem(int index);
    bool Paste();
    void DeleteItem(int index);
    bool SaveTo(const QString& path);
    bool OpenFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenus();
    void RestoreMenus();
    void MergeMenus(const QJsonArray& menu);
    void AddServerEntries(const QJsonArray& entries);
    void FillServerMenu(QMenu* menu, const QJsonArray& items);
    void RefreshServerMenu(QMenu* menu, const QStringList& path);
    void RunServerCommand(int command);
    bool EnsureServer();
    // Runs then with the item's index once item index is loaded in the editor (at once when it is);
    // not at all when it cannot be loaded (the person is told) or is deleted meanwhile.
    void WithObject(int index, std::function<void(int index)> then);
    int ItemOfObject(int object) const;
    int ItemOfKey(int key) const;
    // Appends item to the page, named with a key of its own.
    int AddItem(ContainerItem item);
    // A new object the editor made (create, or load of a pasted puzzle) placed on the page at at.
    void AddMadeObject(const QString& type, const EmbedMessage& reply, QPoint at);
    void PutOnClipboard(int index, const QByteArray& file);
    // Tells the person of a failed request, unless the editor is gone (which is told once).
    void NoticeFailure(const QString& what, const EmbedMessage& reply);
    void OnEvent(const EmbedMessage& event);
    void OnLost();
    void TakeState(int index, const EmbedMessage& message, bool isCopy);
    void PlaceItem(int index, QRect rect);
    QString ObjectTitle(const QString& type) const;
    void SetModified(bool modified);
    void UpdateTitle();
    bool SaveModified();
    bool SaveCommand(bool askName);
    void OpenCommand();
    void NewCommand();
    static void Notice(const QString& text);

    ContainerDocument document_;
    QString path_;
    bool modified_ = false;
    EmbedClient* client_;
    PageCanvas* canvas_;
    QScrollArea* scroll_;
    QWidget* toolSlot_;
    QMenu* fileMenu_;
    QMenu* editMenu_;
    QMenu* insertMenu_;
    QMenu* helpMenu_;
    QList<QMenu*> serverMenus_;
    int active_ = -1;
    int activating_ = 0; // the key of the item whose activation is under way
    int nextKey_ = 0;
    std::map<int, std::vector<std::function<void(int)>>> loading_; // by key: what waits for the load
    bool lostNoticePending_ = false;
};
