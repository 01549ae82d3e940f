#pragma once
// Command identifiers of the editor: the framework's standard ones and the program's own.
namespace Cmd {
// Framework standard commands
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileClose = 57602;
constexpr int FileSave = 57603;
constexpr int FileSaveAs = 57604;
constexpr int FilePrintSetup = 57606;
constexpr int FilePrint = 57607;
constexpr int FilePrintDirect = 57608;
constexpr int FilePrintPreview = 57609;
constexpr int FileUpdate = 57610;
constexpr int FileSaveCopyAs = 57611;
constexpr int FileMru1 = 57616; // to 57619 for the four recent files
constexpr int EditUndo = 57643;
constexpr int EditCut = 57635;
constexpr int EditCopy = 57634;
constexpr int EditPaste = 57637;
constexpr int NextPane = 57680;
constexpr int PrevPane = 57681;
constexpr int WindowNew = 57648;
constexpr int WindowArrange = 57649;
constexpr int WindowCascade = 57650;
constexpr int WindowTileHorz = 57651;
constexpr int AppAbout = 57664;
constexpr int AppExit = 57665;
constexpr int HelpIndex = 57666;
constexpr int HelpFinder = 57667; // "&Contents"
constexpr int ContextHelp = 57669;
constexpr int Help = 57670;
constexpr int DefaultHelp = 57671;
constexpr int ViewToolbar = 59392;
constexpr int ViewStatusBar = 59393;

// The program's own commands
constexpr int TipOfTheDay = 105;
constexpr int CancelEditSrvr = 32769;
constexpr int WordList = 32772; // also Clue List
constexpr int Redo = 32775;
constexpr int ShowAnswers = 32779;
constexpr int Properties = 32780;
constexpr int Wizards = 32781;
constexpr int ExportMetafile = 32782;
constexpr int Layout = 32784;
constexpr int ShowClues = 32786;
constexpr int ShowGrid = 32787;
constexpr int PageLayoutProps = 32791; // Title Text, Margins
constexpr int FontProps = 32792;
constexpr int SizeProps = 32793;
constexpr int FillBackground = 32794;
constexpr int DifficultyProps = 32795;
constexpr int ExportBitmap = 32796;
constexpr int ExportEnhMetafile = 32797;
constexpr int ShowBorder = 32803;
constexpr int DesignMode = 32804;
constexpr int LockLayout = 32807;
// File > Export beyond the metafiles and the bitmap
constexpr int ExportPdf = 32820;
constexpr int ExportAnswerKey = 32821; // PDF of the puzzle and its answer key
constexpr int ExportSvg = 32822;
constexpr int ExportPng = 32823;
// File > Export of the files of other puzzle programs
constexpr int ExportIpuz = 32830;
constexpr int ExportPuz = 32831; // Across Lite, crosswords only
// File > Export of the page to solve in a browser
constexpr int ExportWebPage = 32832;
constexpr int ExportWebPageNoAnswers = 32833;
// Editing and viewing beyond the commands above
constexpr int EditReapply = 32840; // applies again what Undo took back (Redo shuffles a word search)
constexpr int ZoomIn = 32841;
constexpr int ZoomOut = 32842;
constexpr int ZoomActual = 32843;
} // namespace Cmd
