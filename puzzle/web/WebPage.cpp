/*
 * Builds a puzzle's page as one block of HTML bytes. Html decides first whether answers go in and,
 * if not, strips them from a copy; the markup, the JSON data and the styles are then all made from
 * that copy. The list items and the JSON words share one numbering, the position in the puzzle's
 * words, which ties the visible page to the data. Text passes through Escaped, CssString or
 * ScriptSafe according to where it lands. Script and style are hashed for the policy, so their
 * bytes must reach the page unchanged.
 */
#include "web/WebPage.h"

#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

// Resources of a static library are registered by hand, outside every namespace.
static void InitWebResources() {
    Q_INIT_RESOURCE(web);
}

namespace {

// Highlights the script gives the selected word and square; letters must read on them too.
const QStringList kHighlights{QStringLiteral("#cfe6ff"), QStringLiteral("#ffe27a")};
// The background that title and clue colours are checked against in Style.
const QString kPaper = QStringLiteral("#ffffff");

QByteArray Resource(const QString& name) {
    // A static local, so the registration runs once, before the first file is opened. A name that
    // cannot be opened gives empty bytes and no error.
    static const bool registered = (InitWebResources(), true);
    Q_UNUSED(registered);
    QFile f(QStringLiteral(":/web/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A CSS string of text: quoted, everything but letters, digits and spaces as a hex escape.
QString CssString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar ch : text) {
        if (ch.isLetterOrNumber() && ch.unicode() < 128)
            out += ch;
        else if (ch == QLatin1Char(' '))
            out += ch;
        else if (ch.unicode() >= 0x20)
            out += QStringLiteral("\\%1 ").arg(int(ch.unicode()), 0, 16);
    }
    return out + QLatin1Char('"');
}

// A font list: the document's face first, then the page's own font.
QString FontList(const QString& face) {
    const QString own = QStringLiteral("\"Page Sans\", sans-serif");
    const QString trimmed = face.trimmed();
    return trimmed.isEmpty() ? own : CssString(trimmed) + QStringLiteral(", ") + own;
}

// Relative luminance as WCAG defines it: each channel is scaled to 0 to 1, made linear, then
// weighted by how bright the eye sees it. Black gives 0 and white 1.
double Luminance(const QColor& c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Black and white
// give (1 + 0.05) / (0 + 0.05) = 21, equal colours 1.
double ContrastOf(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Begins with a space, so that it can be put straight after a tag name or another attribute. The
// value is escaped here; callers pass it raw.
QString Attr(const char* name, const QString& value) {
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), WebPage::Escaped(value));
}

// Clue words of one direction, in number order.
std::vector<int> WordsOf(const WebPuzzle& p, bool across) {
    // Positions in p.words rather than the words themselves, because ClueLists writes them as
    // data-w and they must match the order of the JSON array from DataOf.
    std::vector<int> out;
    for (size_t i = 0; i < p.words.size(); ++i)
        if (p.words[i].across == across)
            out.push_back(int(i));
    return out;
}

// The clue has to stay the last part, in its simplified form: ClueLists cuts it off the end by its
// length to get the spoken prefix. A blank clue leaves out the colon too.
QString ClueLabel(const WebPuzzle::Word& w) {
    QString label = QStringLiteral("%1 %2, %3 letters")
                        .arg(w.number)
                        .arg(w.across ? QStringLiteral("Across") : QStringLiteral("Down"))
                        .arg(w.length);
    if (!w.text.trimmed().isEmpty())
        label += QStringLiteral(": ") + w.text.simplified();
    return label;
}

// The grid as a table of width by height cells, each cell's markup from cell(column, row).
QString GridTable(const WebPuzzle& p, const QString& classes, const QString& label,
                  const std::function<QString(int, int)>& cell) {
    // The label still holds its own %1 and %2, filled with the width and height before it becomes
    // an attribute.
    QString out = QStringLiteral("<table class=\"grid%1\" id=\"grid\"%2>\n<tbody>\n")
                      .arg(classes, Attr("aria-label", label.arg(p.width).arg(p.height)));
    for (int r = 0; r < p.height; ++r) {
        out += QStringLiteral("<tr>");
        // Cells carry no coordinates, so a cell's place in the table is the one thing that tells
        // which square it is. Every square must give exactly one td, even an empty one.
        for (int c = 0; c < p.width; ++c)
            out += cell(c, r);
        out += QStringLiteral("</tr>\n");
    }
    return out + QStringLiteral("</tbody>\n</table>\n");
}

// Writes an empty crossword: the squares, their shapes and numbers. The solution letters are left
// out of the markup even when the page has answers; they travel in the JSON alone.
QString CrosswordGrid(const WebPuzzle& p) {
    // Each class starts with a space because GridTable appends the string directly to the word
    // grid.
    QString classes;
    if (p.look.showGrid)
        classes += QStringLiteral(" lines");
    if (p.look.fillBackground)
        classes += QStringLiteral(" fill");
    return GridTable(p, classes, QStringLiteral("Crossword grid, %1 by %2 squares"), [&p](int c, int r) {
        const int n = p.numbers[size_t(p.Index(c, r))];
        const QString number = n > 0 ? QStringLiteral("<span class=\"n\">%1</span>").arg(n) : QString();
        // Only letter and clash squares show their number; for blocks and squares outside the
        // shape it is discarded.
        switch (p.At(c, r)) {
        case WebPuzzle::Square::Letter:
            return QStringLiteral("<td class=\"s\">") + number + QStringLiteral("</td>");
        case WebPuzzle::Square::Clash:
            return QStringLiteral("<td class=\"s x\">") + number + QStringLiteral("</td>");
        case WebPuzzle::Square::Block:
            return QStringLiteral("<td class=\"b\"></td>");
        case WebPuzzle::Square::None:
            break;
        }
        return QStringLiteral("<td></td>");
    });
}

QString ClueLists(const WebPuzzle& p) {
    QString out = QStringLiteral("<div class=\"clues\">\n");
    for (const bool across : {true, false}) {
        const QString name = across ? QStringLiteral("Across") : QStringLiteral("Down");
        const QString id = across ? QStringLiteral("across") : QStringLiteral("down");
        out +=
            QStringLiteral("<section class=\"cluebox\" aria-labelledby=\"h-%1\">\n<h2 id=\"h-%1\">%2</h2>\n")
                .arg(id, name);
        const std::vector<int> words = WordsOf(p, across);
        if (words.empty()) {
            out += QStringLiteral("<p class=\"none\">No clues</p>\n");
        } else {
            out += QStringLiteral("<ol class=\"cluelist\" id=\"%1\">\n").arg(id);
            for (const int i : words) {
                const WebPuzzle::Word& w = p.words[size_t(i)];
                // Read out as "7 Across, 5 letters: Long yellow fruit"; shown as "7 Long yellow fruit (5)".
                const QString clue = w.text.simplified();
                // The cut is made before escaping, as escaping changes lengths. For "7 Across, 5
                // letters: Long yellow fruit" the last 17 characters go, leaving "7 Across, 5
                // letters: " for the hidden span, and the clue itself follows once for both
                // readers and listeners.
                const QString label = ClueLabel(w);
                out += QStringLiteral("<li data-w=\"%1\"><span class=\"num\" aria-hidden=\"true\">%2</span> "
                                      "<span class=\"sr\">%3</span>%4 <span class=\"len\" "
                                      "aria-hidden=\"true\">(%5)</span></li>\n")
                           // In one pass, so that a "%1" of the clue stays as it is.
                           .arg(QString::number(i), QString::number(w.number),
                                WebPage::Escaped(label.left(label.size() - clue.size())),
                                WebPage::Escaped(clue), QString::number(w.length));
            }
            out += QStringLiteral("</ol>\n");
        }
        out += QStringLiteral("</section>\n");
    }
    return out + QStringLiteral("</div>\n");
}

// Unlike the crossword, the letters are part of the puzzle and stand in the markup with or without
// answers. An empty svg is laid out beside the table for marks on the words.
QString WordSearchGrid(const WebPuzzle& p) {
    QString classes;
    if (p.look.showGrid)
        classes += QStringLiteral(" lines");
    if (p.look.showBorder)
        classes += QStringLiteral(" border");
    const QString table =
        GridTable(p, classes, QStringLiteral("Letter grid, %1 by %2 letters"), [&p](int c, int r) {
            // Squares outside the puzzle's shape still need a cell, or the rest of the row would
            // move left.
            if (p.At(c, r) != WebPuzzle::Square::Letter)
                return QStringLiteral("<td class=\"o\"></td>");
            return QStringLiteral("<td>%1</td>").arg(WebPage::Escaped(QString(p.letters[p.Index(c, r)])));
        });
    // The viewBox counts in squares, so one unit is one column or row whatever size the drawing
    // has; without preserveAspectRatio none it would keep square units and drift from a stretched
    // table.
    return QStringLiteral("<div class=\"lettergrid\">\n") + table +
           QStringLiteral(
               "<svg class=\"marks\" id=\"marks\" viewBox=\"0 0 %1 %2\" preserveAspectRatio=\"none\" "
               "aria-hidden=\"true\"></svg>\n</div>\n")
               .arg(p.width)
               .arg(p.height);
}

QString WordList(const WebPuzzle& p) {
    QString out =
        QStringLiteral("<div class=\"clues\">\n<section class=\"cluebox\" aria-labelledby=\"h-words\">\n"
                       "<h2 id=\"h-words\">Words</h2>\n");
    if (p.words.empty()) {
        out += QStringLiteral("<p class=\"none\">No words</p>\n");
    } else {
        out += QStringLiteral("<ul class=\"wordlist\" id=\"words\">\n");
        // The index is filled in before the word, so a "%1" inside the word is not taken for a
        // placeholder. Words that were not placed in the grid are listed too.
        for (size_t i = 0; i < p.words.size(); ++i)
            out +=
                QStringLiteral("<li data-w=\"%1\">%2</li>\n").arg(i).arg(WebPage::Escaped(p.words[i].text));
        out += QStringLiteral("</ul>\n");
    }
    return out + QStringLiteral("</section>\n</div>\n");
}

// The text goes into the markup unescaped, so pass fixed labels only, not text from a document.
// The name is escaped by Attr and, when empty, leaves the button to be named by its text.
QString Button(const char* action, const QString& text, const QString& name = {}) {
    return QStringLiteral("<button type=\"button\" data-act=\"%1\"%2>%3</button>")
        .arg(QLatin1String(action), name.isEmpty() ? QString() : Attr("aria-label", name), text);
}

// A labelled row of buttons: "Check: Letter Word Grid", each button named in full ("Check word").
QString ButtonGroup(const char* what, const char* verb) {
    QString out = QStringLiteral("<div class=\"group\" role=\"group\" aria-labelledby=\"g-%1\"><span "
                                 "class=\"glabel\" id=\"g-%1\">%2</span>")
                      .arg(QLatin1String(what), QLatin1String(verb));
    for (const char* scope : {"letter", "word", "grid"}) {
        const QString s = QLatin1String(scope);
        // With what "check", verb "Check" and scope "word" this gives the action check-word, the
        // text "Word" and the name "Check word". The temporary byte array lives until Button
        // returns, so the pointer into it stays valid.
        out += Button(QStringLiteral("%1-%2").arg(QLatin1String(what), s).toLatin1().constData(),
                      s.left(1).toUpper() + s.mid(1), QStringLiteral("%1 %2").arg(QLatin1String(verb), s));
    }
    return out + QStringLiteral("</div>\n");
}

// Chooses the buttons by what the page can do: a crossword with answers can check and reveal by
// letter, word or grid, a word search with answers can only reveal the whole grid, and without
// answers just clearing and the print option remain.
QString Tools(const WebPuzzle& p, bool answers) {
    // Starts hidden, so that with scripting off no buttons are shown that would do nothing.
    QString out = QStringLiteral("<div class=\"tools\" id=\"tools\" hidden>\n");
    if (answers && p.kind == WebPuzzle::Kind::Crossword)
        out += ButtonGroup("check", "Check") + ButtonGroup("reveal", "Reveal");
    else if (answers)
        out += QStringLiteral("<div class=\"group\">") + Button("reveal-grid", QStringLiteral("Reveal")) +
               QStringLiteral("</div>\n");
    out += QStringLiteral("<div class=\"group\">") + Button("clear", QStringLiteral("Clear")) +
           QStringLiteral(
               "<label class=\"option\"><input type=\"checkbox\" id=\"print-mine\"> %1</label></div>\n")
               .arg(p.kind == WebPuzzle::Kind::Crossword ? QStringLiteral("Print my letters")
                                                         : QStringLiteral("Print the words I found"));
    return out + QStringLiteral("</div>\n");
}

// The puzzle as the JSON object the page carries. StorageKey hashes this same object made without
// answers, so adding, renaming or reformatting a field here, even the wording of a label, changes
// the key, and progress saved under the old key is no longer found.
QJsonObject DataOf(const WebPuzzle& p, bool answers) {
    QJsonObject data;
    data.insert("kind", p.kind == WebPuzzle::Kind::Crossword ? "crossword" : "wordsearch");
    data.insert("w", p.width);
    data.insert("h", p.height);
    QJsonArray words;
    for (const WebPuzzle::Word& w : p.words) {
        QJsonObject o;
        if (p.kind == WebPuzzle::Kind::Crossword) {
            o.insert("n", w.number);
            o.insert("a", w.across ? 1 : 0);
            o.insert("x", w.column);
            o.insert("y", w.row);
            o.insert("l", w.length);
            o.insert("label", ClueLabel(w));
        } else {
            o.insert("t", w.text);
            // Whether a word is in the grid is told with or without answers; where it starts and
            // which way it runs is an answer and goes in only with them.
            if (w.placed)
                o.insert("in", 1);
            if (answers && w.placed)
                o.insert("p", QJsonArray{w.column, w.row, w.dx, w.dy});
        }
        words.append(o);
    }
    data.insert("words", words);
    // The letters of the whole grid as one string, with spaces where a square has none.
    if (answers && p.kind == WebPuzzle::Kind::Crossword)
        data.insert("solution", p.letters);
    return data;
}

// Builds the style sheet in three parts: the embedded fonts, the puzzle's sizes, colours and fonts
// as custom properties, and the fixed page.css after them.
QString Style(const WebPuzzle& p) {
    const WebPuzzle::Look& l = p.look;
    // A letter is seen on its normal background and on either highlight, so its colour has to read
    // on all three.
    QStringList squareBacks = kHighlights;
    squareBacks << l.background;
    QString out;
    const char* fonts[2][2] = {{"PageSans.woff", "400"}, {"PageSans-Bold.woff", "700"}};
    // Fonts go in as base64 data, since the policy in Html admits fonts from data: alone.
    for (const auto& font : fonts)
        out += QStringLiteral("@font-face{font-family:\"Page Sans\";font-weight:%1;"
                              "src:url(data:font/woff;base64,%2) format(\"woff\")}\n")
                   .arg(QLatin1String(font[1]),
                        QString::fromLatin1(Resource(QLatin1String(font[0])).toBase64()));
    // The two calls for width and height use up %1 and %2; the last call then fills %3 to %11
    // together. Keep the order of the arguments in step with the numbers when adding a property.
    out += QStringLiteral(":root{--w:%1;--h:%2;--title:%3;--letters:%4;--clues:%5;--outline:%6;--gridline:%7;"
                          "--square:%8;--title-font:%9;--letter-font:%10;--clue-font:%11}\n")
               .arg(p.width)
               .arg(p.height)
               .arg(WebPage::Readable(l.title, {kPaper}), WebPage::Readable(l.letters, squareBacks),
                    WebPage::Readable(l.clues, {kPaper}), l.outline, l.grid, l.background,
                    FontList(l.titleFont), FontList(l.letterFont), FontList(l.clueFont));
    return out + QString::fromUtf8(Resource(QStringLiteral("page.css")));
}

// The Content-Security-Policy source of a script or style element's text: 'sha256-...'.
QByteArray HashSource(const QByteArray& text) {
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

// The key the page keeps its progress under: a digest of the puzzle without its answers, so the
// page with and without answers of one puzzle share it.
QString StorageKey(const WebPuzzle& puzzle) {
    // Colours and fonts are not part of the digest, so restyling a puzzle keeps the reader's
    // progress, while a changed clue, title, size or shape starts afresh.
    QJsonObject content = DataOf(puzzle.WithoutAnswers(), false);
    content.insert("title", puzzle.title);
    // A word search's letters are the puzzle and tell two layouts apart. A crossword's letters are
    // its answers and have been blanked, so they are left out.
    if (puzzle.kind == WebPuzzle::Kind::WordSearch)
        content.insert("letters", puzzle.letters);
    QString squares;
    // One digit per square, taken from the value of Square; reordering that enumeration would
    // change the keys of existing pages.
    for (const WebPuzzle::Square s : puzzle.squares)
        squares += QChar(u'0' + int(s));
    content.insert("squares", squares);
    const QByteArray digest = QCryptographicHash::hash(QJsonDocument(content).toJson(QJsonDocument::Compact),
                                                       QCryptographicHash::Sha256);
    // The first 24 hex digits, 96 bits of the digest, are enough to keep puzzles apart.
    return QString::fromLatin1(digest.toHex().left(24));
}

} // namespace

QString WebPage::Escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            // Tabs, line breaks, DEL and the control characters from 0x80 to 0x9F all become a
            // space, so words on both sides stay apart.
            if (ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() < 0xA0))
                out += QLatin1Char(' ');
            else
                out += ch;
        }
    }
    return out;
}

QByteArray WebPage::ScriptSafe(const QByteArray& json) {
    QByteArray out;
    out.reserve(json.size());
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '<')
            out += "\\u003c";
        else if (c == '>')
            out += "\\u003e";
        else if (c == '&')
            out += "\\u0026";
        else if (c == '\xE2' && i + 2 < json.size() && json[i + 1] == '\x80' &&
                 (json[i + 2] == '\xA8' || json[i + 2] == '\xA9')) {
            // U+2028 and U+2029 are the UTF-8 bytes E2 80 A8 and E2 80 A9. All three are replaced
            // by one escape, so the other two are skipped; the length test above keeps the look
            // ahead inside the array.
            out += json[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

double WebPage::Contrast(const QString& a, const QString& b) {
    return ContrastOf(QColor(a), QColor(b));
}

// Keeps the colour if it already reads, otherwise moves it towards black and then towards white in
// steps of 5 percent and takes the first that reads. Yellow #ffff00 on white fails at 50 percent
// (about 4.2) and passes at 55, giving #737300.
QString WebPage::Readable(const QString& colour, const QStringList& backgrounds) {
    const QColor base(colour);
    auto reads = [&](const QColor& c) {
        return std::all_of(backgrounds.begin(), backgrounds.end(),
                           [&](const QString& b) { return ContrastOf(c, QColor(b)) >= 4.5; });
    };
    if (reads(base))
        return base.name();
    // All darker steps, up to pure black, are tried before any lighter one. For a single
    // background one of the two ends reads, since black does from a luminance of 0.175 up and
    // white does up to about 0.183.
    for (const bool darker : {true, false}) {
        for (int step = 1; step <= 20; ++step) {
            const double f = step / 20.0;
            const QColor target = darker ? QColor(0, 0, 0) : QColor(255, 255, 255);
            const QColor c(int(std::lround(base.red() + (target.red() - base.red()) * f)),
                           int(std::lround(base.green() + (target.green() - base.green()) * f)),
                           int(std::lround(base.blue() + (target.blue() - base.blue()) * f)));
            if (reads(c))
                return c.name();
        }
    }
    // Reached only when the backgrounds differ so much that no step reads on all of them.
    return QStringLiteral("#000000");
}

QByteArray WebPage::Html(const CPageDocument& doc, bool withAnswers) {
    return Html(WebPuzzle::FromDocument(doc), withAnswers);
}

QByteArray WebPage::Html(const WebPuzzle& given, bool withAnswers) {
    // Asking for answers is not enough: a puzzle without a full solution gets the page without
    // them, so there are no check or reveal buttons with nothing behind them.
    const bool answers = withAnswers && given.HasAnswers();
    // From here on use p, not given: p is the copy whose answers are already gone when they must
    // not appear.
    const WebPuzzle p = answers ? given : given.WithoutAnswers();
    const bool crossword = p.kind == WebPuzzle::Kind::Crossword;

    QJsonObject data = DataOf(p, answers);
    // StorageKey strips the answers itself, so both forms of the page get the same key.
    data.insert("key", StorageKey(given));
    const QByteArray json = ScriptSafe(QJsonDocument(data).toJson(QJsonDocument::Compact));
    const QByteArray script = Resource(QStringLiteral("page.js"));
    const QByteArray style = Style(p).toUtf8();
    // The hashes cover exactly the bytes between the tags. Even one line break added around the
    // script or style below would stop the browser from using it.
    const QByteArray policy = "default-src 'none'; script-src " + HashSource(script) + "; style-src " +
                              HashSource(style) + "; font-src data:; base-uri 'none'; form-action 'none'";

    const QString title = p.title.simplified();
    // An untitled puzzle is headed by its kind, with a class that marks the heading as hidden, so
    // the page and its browser tab still have a name.
    const QString shownTitle = title.isEmpty() ? p.KindName() : title;
    QString body;
    body += QStringLiteral("<main class=\"page %1\">\n").arg(crossword ? "crossword" : "wordsearch");
    body += QStringLiteral("<h1 class=\"title%1\">%2</h1>\n")
                .arg(title.isEmpty() ? QStringLiteral(" hidden-title") : QString(), Escaped(shownTitle));
    body += Tools(p, answers);
    body += QStringLiteral("<p class=\"status\" id=\"status\" role=\"status\" aria-live=\"polite\"></p>\n");
    body += QStringLiteral("<div class=\"layout\">\n<div class=\"board\">\n");
    body += crossword ? CrosswordGrid(p) : WordSearchGrid(p);
    body += QStringLiteral("</div>\n");
    body += crossword ? ClueLists(p) : WordList(p);
    body += QStringLiteral("</div>\n</main>\n");

    QByteArray html;
    html += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    // A policy in a meta element governs only what follows it, so it must precede the style and
    // script. It holds single quotes but no double ones and fits the attribute as it is.
    html += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy + "\">\n";
    html += "<title>" + Escaped(shownTitle).toUtf8() + "</title>\n";
    html += "<style>" + style + "</style>\n</head>\n<body>\n";
    html += body.toUtf8();
    // The data comes after the grid and before the script: a script in the page runs as soon as it
    // is read, and by then both are there.
    html += "<script type=\"application/json\" id=\"data\">" + json + "</script>\n";
    html += "<script>" + script + "</script>\n</body>\n</html>\n";
    return html;
}
