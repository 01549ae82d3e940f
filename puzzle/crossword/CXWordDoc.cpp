/*
 * Ties the crossword grid to its page settings, drawer, commands and file record. A change to the
 * grid follows one path: the dialog or sheet alters the data, Recompute rebuilds the numbers,
 * squares and clue lines, and NotifyChanged sets the modified flag and refreshes the views. Read
 * and Write handle a record of a magic number, a version and tagged sections closed by "end", with
 * the grid nested as one section. WriteState and ReadState carry the whole outline, including
 * squares the file record leaves out.
 */
#include "crossword/CXWordDoc.h"

#include "crossword/CrosswordDialogs.h"
#include "crossword/XWordFile.h"
#include "framework/CommandIds.h"
#include "framework/Prompter.h"
#include "page/RunProperties.h"

#include <algorithm>

CXWordDoc::CXWordDoc(QObject* parent) : CPageDocument(parent) {
    grid_.Reset(10, 10);
    // A file that lacks a section keeps the crossword defaults, not the bare record's.
    page_.ResetCrossword();
    PropertiesPage = 0;

    AddPageCommands();
    // The command is greyed out while no runner for the dialog is installed; the handler tests the
    // same condition again.
    AddCommand(
        Cmd::WordList, [this] { OnClueList(); },
        [](CommandState& s) { s.enabled = CrosswordDialogs::HasClueListRunner(); });
    AddCommand(
        Cmd::Layout, [this] { OnLayout(); },
        [](CommandState& s) { s.enabled = CrosswordDialogs::HasLayoutRunner(); });
    AddCommand(
        Cmd::FillBackground, [this] { OnFillBackground(); },
        [this](CommandState& s) { s.checked = page_.FillBackGround != 0; });
}

void CXWordDoc::ResetDocument() {
    page_.ResetCrossword();
    grid_.Reset(10, 10);
}

bool CXWordDoc::OnNewDocument(bool runWizard) {
    SetModifiedFlag(false);
    // The reset comes before the wizard, so a cancelled wizard returns false with the document
    // already emptied.
    ResetDocument();
    if (runWizard && HasPropertiesRunner()) {
        int page = 0;
        if (!RunProperties(*this, true, page))
            return false;
    }
    // Reset changes just the size, counts and outline, so the squares of the previous crossword
    // remain until this call.
    grid_.Recompute();
    ResetHistory();
    return true;
}

CPageDocument::SheetValues CXWordDoc::GetSheetValues() const {
    SheetValues values;
    values.page = page_;
    values.width = grid_.XSize;
    values.height = grid_.YSize;
    return values;
}

void CXWordDoc::ApplySheetValues(const SheetValues& values) {
    // The sheet does not edit the lock: keep whatever the LOCKED question left.
    const int32_t locked = page_.Locked;
    page_ = values.page;
    page_.Locked = locked;
    // The limits keep the size within the fixed arrays: a width of 0 becomes 1, and one above
    // kSquares becomes kSquares. Boxes outside a smaller grid are not removed.
    grid_.XSize = std::clamp(values.width, 1, CXWordGrid::kSquares);
    grid_.YSize = std::clamp(values.height, 1, CXWordGrid::kSquares);
    page_.DeriveNumFont();
    grid_.Recompute();
    NotifyChanged(true);
}

void CXWordDoc::LayoutPage(Surface& surface) {
    drawer_.Layout(surface, grid_, page_);
}

void CXWordDoc::DrawPage(Surface& surface) {
    drawer_.Draw(surface, grid_, page_);
}

void CXWordDoc::NotifyChanged(bool setModified, QObject* sender) {
    // With setModified false the views are still refreshed, but the flag is left as it is.
    if (setModified)
        SetModifiedFlag(true);
    Refresh(sender);
}

void CXWordDoc::OnClueList() {
    if (!CrosswordDialogs::HasClueListRunner())
        return;
    CrosswordDialogs::RunClueList(*this);
    // The dialog writes clue and answer texts straight into the items, so squares and clue lines
    // are rebuilt here. The document counts as modified even if nothing was edited.
    grid_.Recompute();
    NotifyChanged(true);
}

void CXWordDoc::OnLayout() {
    // The runner is tested first, so the lock test is not reached when there is no dialog to open.
    if (!CrosswordDialogs::HasLayoutRunner() || !page_.PassLockTest())
        return;
    CrosswordDialogs::RunLayout(*this);
    grid_.Recompute();
    NotifyChanged(true);
}

void CXWordDoc::OnFillBackground() {
    if (!page_.PassLockTest())
        return;
    page_.FillBackGround = Toggled(page_.FillBackGround);
    NotifyChanged(true);
}

namespace {
FontRecord ReadFont(ArchiveReader& ar) {
    // No length is stored before a font, so ToBytes must yield exactly kSize bytes or the sections
    // after it would be misread.
    return FontRecord::FromBytes(ar.ReadBytes(FontRecord::kSize));
}

void WriteFont(ArchiveWriter& ar, const FontRecord& font) {
    const QByteArray bytes = font.ToBytes();
    ar.WriteBytes(bytes.constData(), bytes.size());
}
} // namespace

void CXWordDoc::Read(ArchiveReader& ar) {
    if (ar.ReadInt32() != XWordFile::kMagic)
        XWordFile::NotValid();
    const int32_t version = ar.ReadInt32();
    if (version > XWordFile::kVersion) {
        prompter().Message(QStringLiteral("The file is not compatible with this version of the program"),
                           MsgButtons::Ok, MsgIcon::Stop);
        throw ArchiveFormatError();
    }
    // An older record may lack sections, and a missing section leaves its setting as it was; the
    // reset makes sure that this is a default.
    if (version < XWordFile::kVersion) {
        prompter().Message(
            QStringLiteral("The file was created with an older version of the program. It will "
                           "be automatically updated to the latest version."),
            MsgButtons::Ok, MsgIcon::Information);
        ResetDocument();
    }
    PageSettings& p = page_;
    // Sections may come in any order, and a repeated one overwrites the earlier values.
    for (;;) {
        const QByteArray tag = XWordFile::ReadTag(ar);
        if (tag == "end")
            break;
        if (tag == "Centre") {
            p.Centre = ar.ReadInt32();
        } else if (tag == "TopBorder") {
            p.TopBorder[0] = ar.ReadInt32();
            p.TopBorder[1] = ar.ReadInt32();
        } else if (tag == "LeftBorder") {
            p.LeftBorder[0] = ar.ReadInt32();
            p.LeftBorder[1] = ar.ReadInt32();
        } else if (tag == "FillBackGround") {
            p.FillBackGround = ar.ReadInt32();
        } else if (tag == "Locked") {
            p.Locked = ar.ReadInt32();
        } else if (tag == "Title") {
            p.SetTitleFromFile(ar.ReadString());
        } else if (tag == "crossfont") {
            p.crossfont = ReadFont(ar);
        } else if (tag == "cluefont") {
            p.cluefont = ReadFont(ar);
        } else if (tag == "numfont") {
            p.numfont = ReadFont(ar);
        } else if (tag == "titlefont") {
            p.titlefont = ReadFont(ar);
        } else if (tag == "xword") {
            // The grid reads up to its own "end" tag, so that one does not finish this loop.
            grid_.Read(ar);
        } else if (tag == "show") {
            p.ShowAnswers = ar.ReadInt32();
            p.ShowClues = ar.ReadInt32();
            p.ShowGrid = ar.ReadInt32();
        } else if (tag == "colour") {
            // The six colours have no names of their own in the record; their order must match the
            // list in Write.
            p.TitleColour = ar.ReadUInt32();
            p.PuzzleTextColour = ar.ReadUInt32();
            p.ClueTextColour = ar.ReadUInt32();
            p.OutlineColour = ar.ReadUInt32();
            p.GridColour = ar.ReadUInt32();
            p.BackgroundColour = ar.ReadUInt32();
        } else {
            // A section stores no size, so an unknown one cannot be skipped to find the next tag.
            XWordFile::BadTag();
        }
    }
    // A record without a grid section still leaves the derived arrays valid.
    grid_.Recompute();
}

// The payload order within each tag is the file format: a change here needs the same change in
// Read, and a new tag makes readers without it refuse the record.
void CXWordDoc::Write(ArchiveWriter& ar) const {
    const PageSettings& p = page_;
    ar.WriteInt32(XWordFile::kMagic);
    ar.WriteInt32(XWordFile::kVersion);
    XWordFile::WriteTag(ar, "Centre");
    ar.WriteInt32(p.Centre);
    XWordFile::WriteTag(ar, "TopBorder");
    ar.WriteInt32(p.TopBorder[0]);
    ar.WriteInt32(p.TopBorder[1]);
    XWordFile::WriteTag(ar, "LeftBorder");
    ar.WriteInt32(p.LeftBorder[0]);
    ar.WriteInt32(p.LeftBorder[1]);
    XWordFile::WriteTag(ar, "FillBackGround");
    ar.WriteInt32(p.FillBackGround);
    XWordFile::WriteTag(ar, "Locked");
    ar.WriteInt32(p.Locked);
    XWordFile::WriteTag(ar, "Title");
    ar.WriteString(p.Title);
    XWordFile::WriteTag(ar, "crossfont");
    WriteFont(ar, p.crossfont);
    XWordFile::WriteTag(ar, "cluefont");
    WriteFont(ar, p.cluefont);
    XWordFile::WriteTag(ar, "numfont");
    WriteFont(ar, p.numfont);
    XWordFile::WriteTag(ar, "titlefont");
    WriteFont(ar, p.titlefont);
    XWordFile::WriteTag(ar, "xword");
    // Writes the closing "end" of the grid section; the one at the bottom closes the whole record.
    grid_.Write(ar);
    XWordFile::WriteTag(ar, "show");
    ar.WriteInt32(p.ShowAnswers);
    ar.WriteInt32(p.ShowClues);
    ar.WriteInt32(p.ShowGrid);
    XWordFile::WriteTag(ar, "colour");
    for (ColourRef c : {p.TitleColour, p.PuzzleTextColour, p.ClueTextColour, p.OutlineColour, p.GridColour,
                        p.BackgroundColour})
        ar.WriteUInt32(c);
    XWordFile::WriteTag(ar, "end");
}

// Stores the complete outline array without tags or size, so ReadState must walk it in the same
// order. The cast to uint8_t is undone there: -1 is written as 255 and comes back as -1.
void CXWordDoc::WriteState(ArchiveWriter& ar) const {
    for (const auto& column : grid_.Shape)
        for (int8_t square : column)
            ar.WriteByte(uint8_t(square));
}

// No Recompute is needed for this part, since none of the derived arrays depends on Shape.
void CXWordDoc::ReadState(ArchiveReader& ar) {
    for (auto& column : grid_.Shape)
        for (int8_t& square : column)
            square = int8_t(ar.ReadByte());
}
