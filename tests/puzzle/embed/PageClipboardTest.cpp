// A copied page: the whole document under its own type, then the pictures other programs read.
#include "embed/PageClipboard.h"
#include "crossword/CXWordDoc.h"
#include "embed/EmbedTypes.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QImage>
#include <QMimeData>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

TEST(PageClipboardTest, ACopyHoldsTheWholeDocumentFirstThenItsPictures) {
    ScriptedPrompter quiet;
    CPuzzleDoc search;
    search.OnNewDocument(false);
    search.SetWords({"HERON", "NEWT", "PIKE"});
    search.ShapeMask[0][0] = 0;
    search.Page().Title = "Pond";
    search.PlaceWords();
    CXWordDoc xword;
    xword.OnNewDocument(false);
    xword.Page().Title = "Across the pond";

    struct Case {
        CPageDocument* doc;
        const char* mime;
    };
    for (const Case& c : {Case{&search, "application/x-brambly-wordsearch"},
                          Case{&xword, "application/x-brambly-crossword"}}) {
        SCOPED_TRACE(c.mime);
        // LibreOffice Draw takes the metafile, Writer and GIMP the PNG, Inkscape the SVG; all of
        // them after the document itself, which only the suite's programs read.
        EXPECT_EQ(PageClipboard::Formats(*c.doc),
                  (QStringList{c.mime, "image/svg+xml", "image/png", "image/emf", "image/x-emf",
                               "application/x-openoffice-emf;windows_formatname=\"Image EMF\""}));
        std::unique_ptr<QMimeData> data(PageClipboard::Copy(*c.doc));
        EXPECT_EQ(data->formats(), PageClipboard::Formats(*c.doc));
        EXPECT_TRUE(data->data(c.mime).startsWith("\xD0\xCF\x11\xE0")); // a compound document file
        EXPECT_TRUE(data->data("image/svg+xml").contains("<svg"));
        EXPECT_FALSE(QImage::fromData(data->data("image/png"), "PNG").isNull());
        const QByteArray emf = data->data("image/emf");
        ASSERT_GT(emf.size(), 44);
        EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));

        const auto pasted = PageClipboard::Paste(data.get());
        ASSERT_TRUE(pasted.has_value());
        EXPECT_EQ(pasted->type->mimeType, c.mime);
        EXPECT_EQ(pasted->contents, c.doc->WriteContents());
    }
}

TEST(PageClipboardTest, OnlyTheSuitesKindsArePasted) {
    QMimeData pictureOnly;
    pictureOnly.setData("image/svg+xml", "<svg/>");
    EXPECT_FALSE(PageClipboard::Paste(&pictureOnly).has_value());
    EXPECT_FALSE(PageClipboard::Paste(nullptr).has_value());
    QMimeData empty;
    empty.setData("application/x-brambly-crossword", QByteArray());
    EXPECT_FALSE(PageClipboard::Paste(&empty).has_value());
    // A bare stream is a document too (the reader refuses it later if it is not one).
    QMimeData stream;
    stream.setData("application/x-brambly-wordsearch", "Puzz");
    ASSERT_TRUE(PageClipboard::Paste(&stream).has_value());
    EXPECT_EQ(PageClipboard::Paste(&stream)->contents, QByteArray("Puzz"));
}
