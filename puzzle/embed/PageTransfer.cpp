/*
 * Offers a view's page through the copy command and through a middle-button drag. Both get their
 * data from PageData, so they carry the same formats. The drag side is an event filter that
 * remembers where the button went down and builds the data only once the pointer has moved far
 * enough.
 */
#include "embed/PageTransfer.h"

#include "embed/PageClipboard.h"
#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "page/CPageDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

namespace {
// Watches the view's page area for a drag with the middle button.
class DragSource : public QObject {
public:
    // The view is the parent and deletes the filter, so view_ stays valid as long as the filter
    // needs it.
    explicit DragSource(CView& view) : QObject(&view), view_(view) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::MiddleButton)
                return false;
            start_ = e->position().toPoint();
            pressed_ = true;
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (!pressed_ || !(e->buttons() & Qt::MiddleButton))
                return false;
            // Distance is counted along both axes: 6 dots right and 5 down make 11. Shorter moves
            // are swallowed, so the view does not see them.
            if ((e->position().toPoint() - start_).manhattanLength() < QApplication::startDragDistance())
                return true;
            // Cleared before dragging, because exec blocks until the drop and the release that
            // ends it may not reach this filter.
            pressed_ = false;
            Drag();
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton)
                return false;
            pressed_ = false;
            return true;
        default:
            return false;
        }
    }

private:
    void Drag() {
        QMimeData* data = PageTransfer::PageData(view_);
        if (!data)
            return;
        auto* drag = new QDrag(&view_);
        QPixmap picture;
        picture.loadFromData(data->data(QStringLiteral("image/png")), "PNG");
        // Shrinks but never enlarges: 800 by 400 becomes 160 by 80, while 100 by 50 stays. Without
        // a readable PNG the drag simply has no picture.
        if (!picture.isNull())
            drag->setPixmap(picture.scaled(picture.size().boundedTo(QSize(160, 160)), Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation));
        // The drag owns the data from here on.
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

    CView& view_;
    QPoint start_;
    bool pressed_ = false;
};
} // namespace

QMimeData* PageTransfer::PageData(CView& view) {
    auto* doc = qobject_cast<CPageDocument*>(view.GetDocument());
    return doc ? PageClipboard::Copy(*doc) : nullptr;
}

std::vector<CPageOutput::Command> PageTransfer::Commands(CView& view) {
    return {{Cmd::EditCopy,
             [&view] {
                 // The clipboard takes ownership. With no page, its present contents stay.
                 if (QMimeData* data = PageData(view))
                     QGuiApplication::clipboard()->setMimeData(data);
             },
             {}}};
}

void PageTransfer::InstallDragSource(CView& view) {
    view.viewport()->installEventFilter(new DragSource(view));
}
