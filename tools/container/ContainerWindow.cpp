/*
 * Shows a page of puzzle objects and lets a separate editor process edit them, in place on the
 * page or in a window of its own. Commands and canvas signals become requests to the client; most
 * replies arrive later in callbacks, and events from the editor pass through OnEvent. Positions in
 * the item list shift as items are deleted, so callbacks find their item again by its key, and
 * events by the editor's object number. An object is loaded into the editor only when it is first
 * needed, and the page keeps its own copy of the data and picture. At most one object is active in
 * place, and while it is, the menu bar mixes the page's menus with the editor's.
 */
#include "ContainerWindow.h"

#include "EmbedClient.h"
#include "PageCanvas.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The container's own clipboard format, whose content is a whole container document, so pasting it
// goes through the same checks as opening a file.
const QString kObjectMime = QStringLiteral("application/x-puzzle-container-object");
const QString kFilter = QStringLiteral("Puzzle Container Documents (*.pzc)");

struct KnownType {
    const char* type;
    const char* mime;
    const char* name;
};
// The types a container needs to know before the editor runs; the editor's greeting lists them too.
const KnownType kKnown[] = {{"BramblyWordSearch", "application/x-brambly-wordsearch", "Word Search"},
                            {"BramblyCrossword", "application/x-brambly-crossword", "Crossword"}};

// One handler shared by all windows. Being a static inside the function, it is made on first use
// and does not depend on the order in which other statics are set up.
ContainerWindow::NoticeHandler& Notices() {
    static ContainerWindow::NoticeHandler handler;
    return handler;
}

ContainerWindow::QuestionHandler& Questions() {
    static ContainerWindow::QuestionHandler handler;
    return handler;
}

// Absent members read as 0, so a missing rectangle comes out with no width or height and fails
// isValid, which OnEvent tests before placing anything.
QRect RectOf(const QJsonValue& v) {
    const QJsonObject o = v.toObject();
    return QRect(o.value("x").toInt(), o.value("y").toInt(), o.value("width").toInt(),
                 o.value("height").toInt());
}

QJsonObject RectJson(const QRect& r) {
    return {{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}};
}

QSize ExtentOf(const EmbedMessage& m) {
    const QJsonObject e = m.header.value("extent").toObject();
    return QSize(e.value("width").toInt(), e.value("height").toInt());
}
} // namespace

void ContainerWindow::SetNoticeHandler(NoticeHandler handler) {
    Notices() = std::move(handler);
}

// The handler's answer is compared with QMessageBox::Yes and QMessageBox::No in SaveModified, so
// it must return those values; anything else counts as cancel.
void ContainerWindow::SetQuestionHandler(QuestionHandler handler) {
    Questions() = std::move(handler);
}

// An installed handler takes the place of the modal box, so nothing blocks waiting for a click.
void ContainerWindow::Notice(const QString& text) {
    if (Notices()) {
        Notices()(text);
        return;
    }
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Puzzle Container"), text);
}

ContainerWindow::ContainerWindow(QWidget* parent) : QMainWindow(parent), client_(new EmbedClient(this)) {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The band where an object active in place puts its tool bar: a window of its own.
    toolSlot_ = new QWidget(central);
    // The attribute gives this widget a native window of its own, whose id is sent to the editor
    // as "frame" on activation. Without it the widget could be drawn as part of its parent's
    // window.
    toolSlot_->setAttribute(Qt::WA_NativeWindow);
    toolSlot_->setFixedHeight(1);
    toolSlot_->hide();
    layout->addWidget(toolSlot_);
    scroll_ = new QScrollArea(central);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    canvas_ = new PageCanvas(document_);
    scroll_->setWidget(canvas_);
    layout->addWidget(scroll_, 1);
    setCentralWidget(central);
    resize(900, 760);

    // The order matters: RestoreMenus puts the menus made by BuildMenus on the bar.
    BuildMenus();
    RestoreMenus();
    UpdateTitle();

    connect(canvas_, &PageCanvas::ActivateRequested, this, [this](int index) { ActivateInPlace(index); });
    connect(canvas_, &PageCanvas::ClickedOutside, this, [this] { Deactivate(); });
    // Selecting another item, or none, ends the in-place editing. Selecting the active item itself
    // must not, hence the comparison.
    connect(canvas_, &PageCanvas::SelectionChanged, this, [this](int index) {
        if (active_ >= 0 && index != active_)
            Deactivate();
    });
    connect(canvas_, &PageCanvas::ItemPlaced, this,
            [this](int index, QRect rect) { PlaceItem(index, rect); });
    connect(canvas_, &PageCanvas::ContextMenuRequested, this, [this](int index, QPoint at) {
        if (index >= 0)
            editMenu_->exec(at);
    });
    connect(client_, &EmbedClient::Event, this, &ContainerWindow::OnEvent);
    // A further loss reported before OnLost has run is dropped, so the user gets one notice for
    // it.
    connect(client_, &EmbedClient::Lost, this, [this] {
        if (lostNoticePending_)
            return;
        lostNoticePending_ = true;
        // Not inside the client's own call: it may be waiting for a reply.
        QTimer::singleShot(0, this, &ContainerWindow::OnLost);
    });
}

ContainerWindow::~ContainerWindow() {
    // Disconnected first, so that signals sent while the editor is being stopped do not reach a
    // window that is half destroyed.
    client_->disconnect(this);
    client_->Stop(3000);
}

QStringList ContainerWindow::MenuTitles() const {
    QStringList titles;
    for (QAction* a : menuBar()->actions())
        titles << a->text();
    return titles;
}

// The menus are children of the window, not of the menu bar, so clearing the bar only takes them
// off it. RestoreMenus and MergeMenus rely on this to put the same menus back again and again.
void ContainerWindow::BuildMenus() {
    fileMenu_ = new QMenu(QStringLiteral("&File"), this);
    fileMenu_->addAction(QStringLiteral("&New"), QKeySequence::New, this, [this] { NewCommand(); });
    fileMenu_->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, [this] { OpenCommand(); });
    fileMenu_->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, [this] { SaveCommand(false); });
    fileMenu_->addAction(QStringLiteral("Save &As..."), this, [this] { SaveCommand(true); });
    fileMenu_->addSeparator();
    fileMenu_->addAction(QStringLiteral("E&xit"), this, [this] { close(); });

    editMenu_ = new QMenu(QStringLiteral("&Edit"), this);
    editMenu_->addAction(QStringLiteral("Cu&t"), QKeySequence::Cut, this, [this] {
        const int index = canvas_->Selected();
        if (index >= 0 && CopyItem(index))
            DeleteItem(index);
    });
    editMenu_->addAction(QStringLiteral("&Copy"), QKeySequence::Copy, this, [this] {
        if (canvas_->Selected() >= 0)
            CopyItem(canvas_->Selected());
    });
    editMenu_->addAction(QStringLiteral("&Paste"), QKeySequence::Paste, this, [this] { Paste(); });
    editMenu_->addAction(QStringLiteral("&Delete"), QKeySequence::Delete, this, [this] {
        if (canvas_->Selected() >= 0)
            DeleteItem(canvas_->Selected());
    });
    editMenu_->addSeparator();
    editMenu_->addAction(QStringLiteral("&Edit Object in Place"), this, [this] {
        if (canvas_->Selected() >= 0)
            ActivateInPlace(canvas_->Selected());
    });
    editMenu_->addAction(QStringLiteral("&Open Object"), this, [this] {
        if (canvas_->Selected() >= 0)
            OpenObject(canvas_->Selected());
    });

    insertMenu_ = new QMenu(QStringLiteral("&Insert"), this);
    insertMenu_->addAction(QStringLiteral("&Word Search"), this,
                           [this] { InsertObject("BramblyWordSearch"); });
    insertMenu_->addAction(QStringLiteral("&Crossword"), this, [this] { InsertObject("BramblyCrossword"); });

    helpMenu_ = new QMenu(QStringLiteral("&Help"), this);
    helpMenu_->addAction(QStringLiteral("&About Puzzle Container"), this, [this] {
        Notice(
            QStringLiteral("Puzzle Container holds word searches and crosswords made with the puzzle editor, "
                           "through the editor's embedding protocol."));
    });
}

// Puts the page's own menus back after in-place editing. The bar is cleared before the editor's
// menus are deleted, and the list is emptied so that they are not deleted a second time.
void ContainerWindow::RestoreMenus() {
    menuBar()->clear();
    qDeleteAll(serverMenus_);
    serverMenus_.clear();
    menuBar()->addMenu(fileMenu_);
    menuBar()->addMenu(editMenu_);
    menuBar()->addMenu(insertMenu_);
    menuBar()->addMenu(helpMenu_);
}

void ContainerWindow::MergeMenus(const QJsonArray& menu) {
    // The editor's groups sit between the two separators of its menu; ours go there.
    QJsonArray groups[3];
    int group = 0;
    for (const QJsonValue& entry : menu) {
        // Each separator moves on to the next group. Edit, separator, Object, separator, Help
        // gives Edit in group 0, Object in 1 and Help in 2. The limit of 2 puts everything after a
        // third separator into the last group instead of past the end of the array.
        if (entry.toObject().value("kind").toString() == QLatin1String("separator"))
            group = std::min(group + 1, 2);
        else
            groups[group].append(entry);
    }
    menuBar()->clear();
    qDeleteAll(serverMenus_);
    serverMenus_.clear();
    // The page's own Edit and Help menus stay off the bar while an object is active; the editor's
    // take their places.
    menuBar()->addMenu(fileMenu_);   // File group
    AddServerEntries(groups[0]);     // the editor's Edit group
    menuBar()->addMenu(insertMenu_); // Container group
    AddServerEntries(groups[1]);     // the editor's Object group
    AddServerEntries(groups[2]);     // (no Window group here) the editor's Help group
}

// A popup becomes a menu on the bar and is recorded in serverMenus_ so that it can be deleted
// later; a command becomes an entry directly on the bar. Other kinds are passed over.
void ContainerWindow::AddServerEntries(const QJsonArray& entries) {
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const QString kind = entry.value("kind").toString();
        const QString text = entry.value("text").toString();
        if (kind == QLatin1String("popup")) {
            auto* menu = new QMenu(text, this);
            FillServerMenu(menu, entry.value("items").toArray());
            // The menu is filled already, but commands may have been enabled or ticked since, so
            // each time it opens its states are asked for again.
            connect(menu, &QMenu::aboutToShow, this, [this, menu, text] { RefreshServerMenu(menu, {text}); });
            menuBar()->addMenu(menu);
            serverMenus_ << menu;
        } else if (kind == QLatin1String("command")) {
            const int command = entry.value("command").toInt();
            QAction* action = menuBar()->addAction(text);
            action->setEnabled(entry.value("enabled").toBool(true));
            connect(action, &QAction::triggered, this, [this, command] { RunServerCommand(command); });
        }
    }
}

// Fills a menu from the editor's description and calls itself for nested popups. It clears the
// menu first, so the same call serves for the first filling and for a refresh.
void ContainerWindow::FillServerMenu(QMenu* menu, const QJsonArray& items) {
    menu->clear();
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        const QString kind = item.value("kind").toString();
        if (kind == QLatin1String("separator")) {
            menu->addSeparator();
        } else if (kind == QLatin1String("popup")) {
            FillServerMenu(menu->addMenu(item.value("text").toString()), item.value("items").toArray());
        } else if (kind == QLatin1String("command")) {
            const int command = item.value("command").toInt();
            QAction* action = menu->addAction(item.value("text").toString());
            action->setEnabled(item.value("enabled").toBool(true));
            // The mere presence of "checked" makes the entry checkable. A value of false therefore
            // shows an entry that can be ticked but is not, unlike an entry without the member.
            if (item.contains("checked")) {
                action->setCheckable(true);
                action->setChecked(item.value("checked").toBool());
            }
            connect(action, &QAction::triggered, this, [this, command] { RunServerCommand(command); });
        }
    }
}

void ContainerWindow::RefreshServerMenu(QMenu* menu, const QStringList& path) {
    if (active_ < 0)
        return;
    // The menu shows with the states it last had and takes the current ones as they come.
    const int object = document_.items[active_].object;
    // The menu may be deleted before the reply comes, since RestoreMenus and MergeMenus both
    // delete the editor's menus. The guarded pointer then reads as null and the reply is dropped.
    QPointer<QMenu> target(menu);
    client_->Send("menu", {{"object", object}}, {}, [this, target, path, object](const EmbedMessage& reply) {
        // The object number is compared as well, because by now another object may be active,
        // whose menus must not be filled with this one's states.
        if (!target || !EmbedClient::Ok(reply) || active_ < 0 || document_.items[active_].object != object)
            return;
        for (const QJsonValue& value : reply.header.value("menu").toArray()) {
            const QJsonObject entry = value.toObject();
            // The reply describes the whole menu, so the popup is found by its title, and only
            // that one is refilled.
            if (entry.value("kind").toString() == QLatin1String("popup") &&
                entry.value("text").toString() == path.value(0)) {
                FillServerMenu(target, entry.value("items").toArray());
                return;
            }
        }
    });
}

// The command goes to the object active when the entry is chosen, and nowhere if editing has
// ended. No reply is handled here; what the command changes comes back as events.
void ContainerWindow::RunServerCommand(int command) {
    if (active_ < 0)
        return;
    client_->Send("command", {{"object", document_.items[active_].object}, {"command", command}});
}

bool ContainerWindow::EnsureServer() {
    if (client_->IsRunning())
        return true;
    lostNoticePending_ = false;
    // Object numbers belong to one run of the editor. They are cleared before a new one starts, so
    // that each item is loaded again from the page's copy when next used and no old number is
    // taken for a new object.
    for (ContainerItem& item : document_.items) {
        item.object = 0;
        item.open = false;
    }
    if (!client_->Start()) {
        Notice(QStringLiteral("The puzzle editor could not be started: %1.").arg(client_->ErrorText()));
        return false;
    }
    return true;
}

// Runs then with the item's index once the editor holds the object: at once if it is loaded,
// otherwise after a load. Nothing runs if the index is out of range, the editor cannot start or
// the load fails, so callers must not count on the callback.
void ContainerWindow::WithObject(int index, std::function<void(int)> then) {
    if (index < 0 || index >= document_.items.size() || !EnsureServer())
        return;
    ContainerItem& item = document_.items[index];
    if (item.object != 0) {
        then(index);
        return;
    }
    // The key is kept rather than the index: if item 0 is deleted while item 2 is loading, the
    // item is then found at 1.
    const int key = item.key;
    std::vector<std::function<void(int)>>& waiting = loading_[key];
    // The first caller makes the list one long and starts the load. Later callers for the same
    // item only join the list, so the object is not loaded twice.
    waiting.push_back(std::move(then));
    if (waiting.size() > 1)
        return; // its load is under way already
    client_->Send("load", {{"type", item.type}, {"format", "svg"}, {"title", ObjectTitle(item.type)}},
                  {{"native", item.native}}, [this, key](const EmbedMessage& reply) {
                      // The list is taken out and its entry erased before any callback runs, so a
                      // callback that calls WithObject again does not change the list being
                      // walked.
                      std::vector<std::function<void(int)>> next = std::move(loading_[key]);
                      loading_.erase(key);
                      const int at = ItemOfKey(key);
                      if (!EmbedClient::Ok(reply)) {
                          NoticeFailure(QStringLiteral("The object could not be loaded"), reply);
                          return;
                      }
                      if (at < 0) {
                          // Deleted while it was loading.
                          client_->Send("close", {{"object", reply.Integer("object")}, {"save", false}});
                          return;
                      }
                      document_.items[at].object = int(reply.Integer("object"));
                      // Passed as no copy: the picture and extent are taken, but the page's native
                      // data stays and the page is not marked as modified merely because an object
                      // was loaded.
                      TakeState(at, reply, false);
                      for (const auto& then : next) {
                          // Looked up anew for each callback, as the one before may have deleted
                          // or moved the item.
                          const int now = ItemOfKey(key);
                          if (now >= 0)
                              then(now);
                      }
                  });
}

// Returns -1 for an item that has left the page, which callbacks take as the sign to drop their
// result or undo it in the editor.
int ContainerWindow::ItemOfKey(int key) const {
    for (int i = 0; i < document_.items.size(); ++i) {
        if (document_.items[i].key == key)
            return i;
    }
    return -1;
}

// Gives the item a new key, replacing any it brought along. Items must join the page through here,
// or callbacks could not find them or would find the wrong one.
int ContainerWindow::AddItem(ContainerItem item) {
    item.key = ++nextKey_;
    document_.items.append(item);
    return int(document_.items.size()) - 1;
}

// Makes an item from the reply to "create" or "load". The editor already holds this object, so its
// number is kept and no further load is needed. The frame gets the natural size of the extent,
// which lets TakeState resize it when the puzzle's page changes.
void ContainerWindow::AddMadeObject(const QString& type, const EmbedMessage& reply, QPoint at) {
    ContainerItem item;
    item.type = type;
    item.object = int(reply.Integer("object"));
    item.extent = ExtentOf(reply);
    item.rect = QRect(at, ContainerDocument::PixelsOf(item.extent));
    item.native = reply.Part("native");
    item.picture = reply.Part("picture");
    item.pictureFormat = reply.String("format");
    const int index = AddItem(item);
    canvas_->ItemsChanged();
    canvas_->Select(index);
    SetModified(true);
}

// A "connection" error is not shown here, because OnLost tells the user about a lost editor;
// otherwise each waiting request would add a notice of its own.
void ContainerWindow::NoticeFailure(const QString& what, const EmbedMessage& reply) {
    if (reply.String("error") != QLatin1String("connection"))
        Notice(QStringLiteral("%1: %2").arg(what, EmbedClient::Message(reply)));
}

// Number 0 marks items that are not loaded, so it never matches; without that test an event with
// no object number would hit the first unloaded item.
int ContainerWindow::ItemOfObject(int object) const {
    for (int i = 0; i < document_.items.size(); ++i) {
        if (object != 0 && document_.items[i].object == object)
            return i;
    }
    return -1;
}

// Takes over what a reply or event tells about an object. isCopy says that its native data is
// meant to become the page's copy; without it only the picture and extent are used.
void ContainerWindow::TakeState(int index, const EmbedMessage& message, bool isCopy) {
    ContainerItem& item = document_.items[index];
    const QSize extent = ExtentOf(message);
    // A frame still at the natural size of its page follows the page; one the person sized keeps
    // its size and the picture scales to it.
    if (extent.isValid() && item.extent.isValid() &&
        item.rect.size() == ContainerDocument::PixelsOf(item.extent) && extent != item.extent) {
        QRect rect = item.rect;
        rect.setSize(ContainerDocument::PixelsOf(extent));
        // Put off because PlaceItem may send a request, and this method also runs inside the
        // client's own calls.
        QTimer::singleShot(0, this, [this, index, rect] {
            if (index < document_.items.size())
                PlaceItem(index, rect);
        });
    }
    bool has = false;
    const QByteArray picture = message.Part("picture", &has);
    // A message without a picture leaves the last one in place, together with its format, so that
    // the two stay matched.
    if (has) {
        item.picture = picture;
        item.pictureFormat = message.String("format");
    }
    if (extent.isValid())
        item.extent = extent;
    const QByteArray native = message.Part("native", &has);
    // Only data that differs marks the page as modified, so saving an unchanged object does not
    // lead to a question on closing.
    if (isCopy && has && native != item.native) {
        item.native = native;
        SetModified(true);
    }
    canvas_->PictureChanged(index);
}

void ContainerWindow::OnEvent(const EmbedMessage& event) {
    const QString name = event.String("event");
    const int index = ItemOfObject(int(event.Integer("object")));
    // Events about objects the page does not hold, such as one just deleted, are dropped here.
    if (index < 0)
        return;
    if (name == QLatin1String("changed")) {
        TakeState(index, event, false);
    } else if (name == QLatin1String("saved")) {
        TakeState(index, event, true);
    } else if (name == QLatin1String("closed")) {
        document_.items[index].open = false;
        canvas_->update();
    } else if (name == QLatin1String("deactivated")) {
        // This is for an object whose editing the editor ended by itself. After Deactivate,
        // active_ no longer names the item when the event comes, so the menus are not rebuilt
        // again and the focus stays where it is.
        if (active_ == index) {
            active_ = -1;
            RestoreMenus();
            toolSlot_->hide();
            canvas_->setFocus();
        }
    } else if (name == QLatin1String("resize")) {
        const QRect rect = RectOf(event.header.value("rect"));
        // Answering needs a request of our own: not from inside the client's call.
        QTimer::singleShot(0, this, [this, index, rect] {
            if (index < document_.items.size() && rect.isValid())
                PlaceItem(index, rect);
        });
    }
}

// Ends the in-place state directly rather than through Deactivate, which would send a request to
// an editor that is gone. Object numbers are cleared so that the next use loads each object from
// the page's copy.
void ContainerWindow::OnLost() {
    lostNoticePending_ = false;
    if (active_ >= 0) {
        active_ = -1;
        RestoreMenus();
        toolSlot_->hide();
    }
    for (ContainerItem& item : document_.items) {
        item.object = 0;
        item.open = false;
    }
    canvas_->update();
    Notice(
        QStringLiteral("The puzzle editor stopped: %1. The objects keep the data and pictures they last had.")
            .arg(client_->ErrorText()));
}

void ContainerWindow::PlaceItem(int index, QRect rect) {
    if (index < 0 || index >= document_.items.size() || rect.width() < 1 || rect.height() < 1)
        return;
    ContainerItem& item = document_.items[index];
    // An unchanged place neither marks the page as modified nor sends anything to the editor.
    if (item.rect == rect)
        return;
    item.rect = rect;
    SetModified(true);
    canvas_->update();
    // Only the object active in place has a window on the page that must follow the frame. This is
    // also the answer to the editor's "resize" event.
    if (active_ == index)
        client_->Send("position", {{"object", item.object}, {"rect", RectJson(rect)}});
}

// True means that the request was sent, not that the object exists; the item joins the page when
// the reply comes.
bool ContainerWindow::InsertObject(const QString& type) {
    if (!EnsureServer())
        return false;
    Deactivate();
    client_->Send("create", {{"type", type}, {"format", "svg"}, {"title", ObjectTitle(type)}}, {},
                  [this, type](const EmbedMessage& reply) {
                      if (!EmbedClient::Ok(reply)) {
                          NoticeFailure(QStringLiteral("The object could not be made"), reply);
                          return;
                      }
                      // Steps each new object 24 pixels down and right so that it does not hide
                      // the last. With 3 items on the page it goes to 112, 112; with 10 it starts
                      // again at 40, 40.
                      const int offset = 24 * (document_.items.size() % 10);
                      AddMadeObject(type, reply, QPoint(40 + offset, 40 + offset));
                  });
    return true;
}

// Works in steps: the object is loaded if need be, the editor is asked to activate it, and its
// reply sets active_. Until then activating_ holds the item's key, and each step checks that it is
// still the one wanted. True means that the attempt was started.
bool ContainerWindow::ActivateInPlace(int index) {
    if (index < 0 || index >= document_.items.size())
        return false;
    if (index == active_)
        return true;
    // Comes before activating_ is set, since Deactivate resets it. With active_ already cleared,
    // the selection change that follows does not end anything either.
    Deactivate();
    canvas_->Select(index);
    const int key = document_.items[index].key;
    activating_ = key;
    WithObject(index, [this, key](int at) {
        if (activating_ != key)
            return; // ended, or another object activated, before it was loaded
        const ContainerItem& item = document_.items[at];
        // The band is shown one pixel high before its window id is sent; its real height is known
        // only from the reply.
        toolSlot_->setFixedHeight(1);
        toolSlot_->show();
        const int object = item.object;
        // Window ids travel as JSON numbers, which are doubles; these hold whole numbers up to 2
        // to the power of 53 exactly, so a 32-bit X window id arrives intact.
        client_->Send("activate",
                      {{"object", object},
                       {"window", double(canvas_->winId())},
                       {"rect", RectJson(item.rect)},
                       {"frame", double(toolSlot_->winId())}},
                      {}, [this, key, object](const EmbedMessage& reply) {
                          const int now = ItemOfKey(key);
                          if (activating_ != key || now < 0) {
                              // Ended meanwhile: the editor lets it go again.
                              if (EmbedClient::Ok(reply))
                                  client_->Send("deactivate", {{"object", object}});
                              return;
                          }
                          activating_ = 0;
                          if (!EmbedClient::Ok(reply)) {
                              toolSlot_->hide();
                              NoticeFailure(QStringLiteral("The object could not be activated in place"),
                                            reply);
                              return;
                          }
                          // The index as it is now, since items may have been deleted while the
                          // request was under way. active_ is an index, so whatever shifts the
                          // list must end the activation first.
                          active_ = now;
                          // The height the object needs for its tool bar. At 0 the band is hidden,
                          // so no empty strip is left above the page.
                          const int top = reply.header.value("border").toObject().value("top").toInt();
                          if (top > 0)
                              toolSlot_->setFixedHeight(top);
                          else
                              toolSlot_->hide();
                          MergeMenus(reply.header.value("menu").toArray());
                      });
    });
    return true;
}

// Also calls off an activation still waiting for its load or reply, even when no object is active
// yet: with activating_ at 0 the pending callbacks find that their key no longer matches.
void ContainerWindow::Deactivate() {
    activating_ = 0;
    if (active_ < 0)
        return;
    const int index = active_;
    client_->Send("deactivate", {{"object", document_.items[index].object}});
    // The "deactivated" event follows; the page's own state ends here.
    active_ = -1;
    RestoreMenus();
    toolSlot_->hide();
}

bool ContainerWindow::OpenObject(int index) {
    if (index < 0 || index >= document_.items.size())
        return false;
    // An object is not edited in place and in a window at the same time, so the first is ended
    // before the second is asked for.
    if (active_ == index)
        Deactivate();
    const int key = document_.items[index].key;
    WithObject(index, [this, key](int at) {
        client_->Send("open", {{"object", document_.items[at].object}}, {},
                      [this, key](const EmbedMessage& reply) {
                          const int now = ItemOfKey(key);
                          if (!EmbedClient::Ok(reply)) {
                              NoticeFailure(QStringLiteral("The object could not be opened"), reply);
                              return;
                          }
                          if (now >= 0) {
                              // Set only once the editor has agreed; its "closed" event clears it
                              // again.
                              document_.items[now].open = true;
                              canvas_->update();
                          }
                      });
    });
    return true;
}

bool ContainerWindow::CopyItem(int index) {
    if (index < 0 || index >= document_.items.size())
        return false;
    const int object = document_.items[index].object;
    // Without a loaded object the page's copy is the latest there is and goes to the clipboard at
    // once. The empty file means that the editor's own format is left out.
    if (object == 0 || !client_->IsRunning()) {
        PutOnClipboard(index, {});
        return true;
    }
    // The copy is of the object as it is now: that is first made the page's copy, then the whole
    // file is asked for; the clipboard is filled when both have come.
    const int key = document_.items[index].key;
    client_->Send("save", {{"object", object}}, {}, [this, key](const EmbedMessage& saved) {
        const int at = ItemOfKey(key);
        if (at >= 0 && EmbedClient::Ok(saved))
            TakeState(at, saved, true);
    });
    client_->Send("save", {{"object", object}, {"file", true}}, {}, [this, key](const EmbedMessage& file) {
        const int at = ItemOfKey(key);
        if (at >= 0)
            PutOnClipboard(at, file.Part("native"));
    });
    return true;
}

// Offers the object in several forms: the container's format, the puzzle file for the editor if
// there is one, and the picture for other programs. An "emf" picture is not offered separately.
// The clipboard takes ownership of the data object.
void ContainerWindow::PutOnClipboard(int index, const QByteArray& file) {
    auto* data = new QMimeData;
    const ContainerItem& item = document_.items[index];
    ContainerDocument one;
    one.items.append(item);
    data->setData(kObjectMime, one.ToBytes());
    for (const KnownType& known : kKnown) {
        if (!file.isEmpty() && item.type == QLatin1String(known.type))
            data->setData(QString::fromLatin1(known.mime), file);
    }
    if (item.pictureFormat == QLatin1String("svg"))
        data->setData(QStringLiteral("image/svg+xml"), item.picture);
    else if (item.pictureFormat == QLatin1String("png"))
        data->setData(QStringLiteral("image/png"), item.picture);
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ContainerWindow::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    const int first = document_.items.size();
    // The container's own format is tried first, because it also keeps the frame and picture and
    // needs no running editor.
    if (data->hasFormat(kObjectMime)) {
        ContainerDocument pasted;
        QString error;
        if (!ContainerDocument::FromBytes(data->data(kObjectMime), pasted, &error)) {
            Notice(QStringLiteral("The clipboard's object could not be pasted: %1").arg(error));
            return false;
        }
        for (ContainerItem item : pasted.items) {
            // A duplicate of the whole document, loaded afresh when it is first used.
            item.object = 0;
            item.open = false;
            // Moved by 16 pixels each way so that the duplicate does not lie exactly on its
            // original.
            item.rect.translate(16, 16);
            AddItem(item);
        }
    } else {
        const KnownType* type = nullptr;
        for (const KnownType& known : kKnown) {
            if (data->hasFormat(QString::fromLatin1(known.mime)))
                type = &known;
        }
        // A bare puzzle file has no picture or extent, so the editor has to load it before it can
        // be placed. True is then returned as soon as the request is sent.
        if (!type || !EnsureServer())
            return false;
        const QString typeId = QString::fromLatin1(type->type);
        client_->Send("load", {{"type", typeId}, {"format", "svg"}, {"title", ObjectTitle(typeId)}},
                      {{"native", data->data(QString::fromLatin1(type->mime))}},
                      [this, typeId](const EmbedMessage& reply) {
                          if (!EmbedClient::Ok(reply)) {
                              NoticeFailure(QStringLiteral("The clipboard's puzzle could not be pasted"),
                                            reply);
                              return;
                          }
                          AddMadeObject(typeId, reply, QPoint(40, 40));
                      });
        return true;
    }
    // A container document with no objects is valid but adds nothing, so the selection and the
    // modified mark stay as they were.
    if (document_.items.size() == first)
        return false;
    canvas_->ItemsChanged();
    canvas_->Select(document_.items.size() - 1);
    SetModified(true);
    return true;
}

void ContainerWindow::DeleteItem(int index) {
    if (index < 0 || index >= document_.items.size())
        return;
    // Whichever object is active, it is ended before the removal, because active_ is an index and
    // would point at another item once the list shifts.
    if (active_ >= 0)
        Deactivate();
    if (document_.items[index].object != 0)
        client_->Send("close", {{"object", document_.items[index].object}, {"save", false}});
    document_.items.removeAt(index);
    canvas_->Select(-1);
    canvas_->ItemsChanged();
    SetModified(true);
}

bool ContainerWindow::SaveTo(const QString& path) {
    // The objects' current state becomes the page's copy first: the file is written once those
    // replies (after those of every request still under way) have come.
    for (int i = 0; i < document_.items.size(); ++i) {
        if (document_.items[i].object == 0 || !client_->IsRunning())
            continue;
        // Request is used instead of Send because the reply is needed before the file is written.
        // If an object cannot be saved, the page's last copy of it is written instead.
        const EmbedMessage saved = client_->Request("save", {{"object", document_.items[i].object}});
        if (EmbedClient::Ok(saved))
            TakeState(i, saved, true);
    }
    QString error;
    // On failure path_ stays and the page is not marked as saved, so the question on closing still
    // comes.
    if (!document_.Write(path, &error)) {
        Notice(QStringLiteral("%1 could not be saved: %2").arg(path, error));
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    SetModified(false);
    return true;
}

bool ContainerWindow::OpenFile(const QString& path) {
    ContainerDocument read;
    QString error;
    // Read into a separate document, so that a file that cannot be opened leaves the current page
    // and its objects alone.
    if (!ContainerDocument::Read(path, read, &error)) {
        Notice(QStringLiteral("%1 could not be opened: %2").arg(path, error));
        return false;
    }
    Deactivate();
    // The editor drops the old objects without saving them, so the user must be asked before this
    // is called, as OpenCommand does through SaveModified.
    for (const ContainerItem& item : document_.items) {
        if (item.object != 0)
            client_->Send("close", {{"object", item.object}, {"save", false}});
    }
    document_ = ContainerDocument();
    // AddItem gives each object a new key, so a late reply meant for an item of the old page finds
    // nothing instead of changing one of these.
    for (const ContainerItem& item : read.items)
        AddItem(item);
    path_ = QFileInfo(path).absoluteFilePath();
    canvas_->Select(-1);
    canvas_->ItemsChanged();
    SetModified(false);
    return true;
}

QString ContainerWindow::ObjectTitle(const QString& type) const {
    // The name the editor gives the object's window and its questions: "Word Search in page.pzc".
    QString kind = type;
    // A type not in the table keeps its own identifier as the name.
    for (const KnownType& known : kKnown) {
        if (type == QLatin1String(known.type))
            kind = QString::fromLatin1(known.name);
    }
    return QStringLiteral("%1 in %2")
        .arg(kind, path_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(path_).fileName());
}

// The title is renewed even if the mark does not change, so callers set path_ first and have the
// new name shown by this call.
void ContainerWindow::SetModified(bool modified) {
    modified_ = modified;
    UpdateTitle();
}

void ContainerWindow::UpdateTitle() {
    const QString name = path_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(path_).fileName();
    // Qt replaces the "[*]" with its modified mark, or with nothing, according to
    // setWindowModified.
    setWindowTitle(QStringLiteral("Puzzle Container - %1[*]").arg(name));
    setWindowModified(modified_);
}

// True means that the caller may discard the page: it was unmodified, was saved, or the user chose
// No. A Yes followed by a cancelled file dialog or a failed write gives false, so the page is
// kept.
bool ContainerWindow::SaveModified() {
    if (!modified_)
        return true;
    const QString text = QStringLiteral("Save changes to the page?");
    const int answer = Questions()
                           ? Questions()(text)
                           : QMessageBox::question(this, QStringLiteral("Puzzle Container"), text,
                                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return SaveCommand(false);
    return answer == QMessageBox::No;
}

bool ContainerWindow::SaveCommand(bool askName) {
    QString path = path_;
    if (askName || path.isEmpty()) {
        path = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), path, kFilter);
        if (path.isEmpty())
            return false;
        // Only a name without a suffix gets one: "page" becomes "page.pzc", while "page.txt" stays
        // as typed.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".pzc");
    }
    return SaveTo(path);
}

void ContainerWindow::OpenCommand() {
    if (!SaveModified())
        return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), QString(), kFilter);
    if (!path.isEmpty())
        OpenFile(path);
}

void ContainerWindow::NewCommand() {
    if (!SaveModified())
        return;
    // Ends the activation while document_ still holds the item, since Deactivate reads the object
    // number from it.
    Deactivate();
    for (const ContainerItem& item : document_.items) {
        if (item.object != 0)
            client_->Send("close", {{"object", item.object}, {"save", false}});
    }
    document_ = ContainerDocument();
    path_.clear();
    canvas_->Select(-1);
    canvas_->ItemsChanged();
    SetModified(false);
}

void ContainerWindow::closeEvent(QCloseEvent* event) {
    // Asked before anything is shut down: saving needs the running editor for the objects' current
    // state, and after a cancel the window must go on working.
    if (!SaveModified()) {
        event->ignore();
        return;
    }
    Deactivate();
    client_->Stop(3000);
    event->accept();
}

void ContainerWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // Also calls off an activation that is still loading.
        Deactivate();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (canvas_->Selected() >= 0)
            ActivateInPlace(canvas_->Selected());
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}
