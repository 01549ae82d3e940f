#include "framework/QtPrompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>
#include <memory>

#include <functional>

namespace {
const QString kProgramTitle = QStringLiteral("Puzzle");
}

namespace {
// A window that goes away by itself (the splash, a popup, a tool tip) cannot own a question.
bool Passing(const QWidget* w) {
    switch (w->windowType()) {
    case Qt::SplashScreen:
    case Qt::Popup:
    case Qt::ToolTip:
        return true;
    default:
        return false;
    }
}

// Runs a dialog that an owner may take with it when it goes: the dialog lives on the heap, and a
// dialog deleted while it runs ends as if it had been closed (Rejected).
template <class Dialog> int RunOwned(Dialog* dialog, const std::function<void(Dialog&)>& read = {}) {
    QPointer<Dialog> guard(dialog);
    const int result = dialog->exec();
    if (!guard)
        return QDialog::Rejected;
    if (read)
        read(*dialog);
    delete dialog;
    return result;
}
} // namespace

QWidget* QtPrompter::Owner() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    while (w && Passing(w))
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    if (w)
        return w;
    // Nothing active (or only the splash): the program's main window, when there is one.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(top) && top->isVisible())
            return top;
    }
    return nullptr;
}

MsgResult QtPrompter::Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& caption) {
    auto* box = new QMessageBox(Owner());
    box->setWindowTitle(caption.isEmpty() ? kProgramTitle : caption);
    // Messages carry names and words from files and from the person: shown as written, never as
    // markup that could load pictures.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    switch (icon) {
    case MsgIcon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Stop:
        box->setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (RunOwned(box)) {
    case QMessageBox::Ok:
        return MsgResult::Ok;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    default:
        // Escape or the close button: whatever the box offers as its way out.
        if (buttons == MsgButtons::Ok)
            return MsgResult::Ok;
        if (buttons == MsgButtons::YesNo)
            return MsgResult::No;
        return MsgResult::Cancel;
    }
}

int QtPrompter::Choose(const QString& caption, const QString& label, const QStringList& items) {
    auto* dialogOnHeap = new QDialog(Owner());
    QDialog& dialog = *dialogOnHeap;
    dialog.setWindowTitle(caption.isEmpty() ? kProgramTitle : caption);
    auto* layout = new QVBoxLayout(&dialog);
    if (!label.isEmpty() && label != caption) {
        auto* text = new QLabel(label, &dialog);
        text->setTextFormat(Qt::PlainText);
        layout->addWidget(text);
    }
    auto* list = new QListWidget(&dialog);
    list->addItems(items);
    list->setCurrentRow(0);
    // Just tall enough for the choices (at least three rows), so that the box stays small.
    const int rows = std::max(3, int(items.size()));
    list->setMinimumWidth(240);
    list->setFixedHeight(list->sizeHintForRow(0) * rows + 2 * list->frameWidth() + 4);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    int row = -1;
    if (RunOwned<QDialog>(dialogOnHeap, [&](QDialog&) { row = list->currentRow(); }) != QDialog::Accepted)
        return -1;
    return row;
}

QStringList QtPrompter::DialogFilters(const QStringList& filters) {
    QStringList out;
    for (QString f : filters)
        out.append(f.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)")));
    return out;
}

QString QtPrompter::RunFileDialog(const FileRequest& request, bool save) {
    auto* dialogOnHeap = new QFileDialog(Owner(), request.title);
    QFileDialog& dialog = *dialogOnHeap;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = DialogFilters(request.filters);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.initialFilter, filters.first()));
    }
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialPath.isEmpty()) {
        const QFileInfo info(request.initialPath);
        if (info.isDir()) {
            dialog.setDirectory(request.initialPath);
        } else {
            if (info.dir().exists())
                dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
    }
    QStringList chosen;
    if (RunOwned<QFileDialog>(dialogOnHeap, [&](QFileDialog& d) { chosen = d.selectedFiles(); }) !=
            QDialog::Accepted ||
        chosen.isEmpty())
        return {};
    return chosen.first();
}

QString QtPrompter::OpenFileName(const FileRequest& request) {
    return RunFileDialog(request, false);
}

QString QtPrompter::SaveFileName(const FileRequest& request) {
    return RunFileDialog(request, true);
}

namespace {
// The style of family nearest to a weight and slant: the same slant first, then the nearest
// weight, and of those a plain width before a condensed or expanded one.
QString MatchingStyle(const QString& family, int weight, bool italic) {
    static const QRegularExpression widthWords(
        QStringLiteral("\\b(condensed|expanded|extended|compressed|narrow|wide)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QString best;
    int bestScore = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        const int score = (QFontDatabase::italic(family, style) != italic ? 100000 : 0) +
                          (style.contains(widthWords) ? 1000 : 0) +
                          std::abs(QFontDatabase::weight(family, style) - weight);
        if (score < bestScore) {
            bestScore = score;
            best = style;
        }
    }
    return best;
}

// Qt's chooser keeps the style by its name when the family changes, and takes the new family's
// first style when that has no style of the name (Arial's "Regular" becomes DejaVu Serif's
// "Condensed Italic"). Choosing only a family keeps the weight and slant the font had instead.
void KeepStyleAcrossFamilies(QFontDialog& dialog) {
    struct Style {
        QString family;
        int weight;
        bool italic;
    };
    auto last = std::make_shared<Style>();
    const QFont start = dialog.currentFont();
    *last = Style{start.family(), start.weight(), start.italic()};
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, [&dialog, last](const QFont& font) {
        if (font.family() == last->family) {
            *last = Style{font.family(), font.weight(), font.italic()};
            return;
        }
        last->family = font.family();
        const QString style = MatchingStyle(font.family(), last->weight, last->italic);
        if (style.isEmpty() || style == font.styleName())
            return;
        // After the chooser has finished with the family it is showing.
        QFont kept = font;
        kept.setStyleName(style);
        QTimer::singleShot(0, &dialog, [&dialog, kept] {
            if (dialog.currentFont().family() == kept.family())
                dialog.setCurrentFont(kept);
        });
    });
}
} // namespace

bool QtPrompter::ChooseFont(QFont& font, const QString& title) {
    // The chooser lists installed families and works in points. A document font names a family
    // that fontconfig may only stand in for (Arial, Times New Roman): start from the family that
    // really draws it, and give the document's name back when the person keeps that family.
    QFont start = font;
    const QString requested = font.family();
    const QString drawn = QFontInfo(font).family();
    if (!QFontDatabase::families().contains(requested, Qt::CaseInsensitive))
        start.setFamily(drawn);
    if (font.pixelSize() > 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        start.setPointSizeF(font.pixelSize() * 72.0 / dpi);
    }
    auto* dialog = new QFontDialog(start, Owner());
    dialog->setWindowTitle(title);
    // Qt's own chooser, whose choices can be followed; a desktop's chooser keeps them to itself.
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    KeepStyleAcrossFamilies(*dialog);
    QFont chosen;
    if (RunOwned<QFontDialog>(dialog, [&chosen](QFontDialog& d) { chosen = d.selectedFont(); }) !=
        QDialog::Accepted)
        return false;
    if (chosen.family().compare(start.family(), Qt::CaseInsensitive) == 0)
        chosen.setFamily(requested);
    font = chosen;
    return true;
}

bool QtPrompter::ChooseColour(QColor& colour) {
    const QColor chosen = QColorDialog::getColor(colour, Owner());
    if (!chosen.isValid())
        return false;
    colour = chosen;
    return true;
}
