// The settings file "Quillgrove ini.ini": its exact lines, loading over the defaults, the error
// and rewrite of a missing or malformed file, the older "qg25.ini" at exit, and the first start
// taking over the pair an earlier copy kept in its working directory.
#include "core/SettingsFile.h"
#include "FileTestFolder.h"
#include "GeneratorTestSupport.h"
#include "core/LineFile.h"
#include "files/FileSizeLimit.h"
#include "files/OddFiles.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Below the test's folder; the generator's working directory is the folder itself.
const char* const SettingsFolder = "config/quillgrove";
const char* const IniName = "config/quillgrove/Quillgrove ini.ini";
const char* const OldIniName = "config/quillgrove/qg25.ini";
const QByteArray DefaultIni(
    "Quillgrove 3_0 ini file\r\n 1 \r\nTimes New Roman\r\n 1 \r\n 6960 \r\n 9225 \r\n 210 \r\n 0 \r\n");

class SettingsFileTest : public FileTestFolder {};

TEST_F(SettingsFileTest, SaveWritesEightLinesAndConfirms) {
    HostedState h;
    GeneratorState& s = *h.state;
    s.PageLayout = 2;
    s.CluesFontName = "Liberation Sans";
    s.SoundOn = 0;
    s.WindowHeight = 7000;
    s.WindowWidth = 9000;
    s.WindowLeft = -120;
    s.WindowTop = 45;

    EXPECT_TRUE(SettingsFile(s).SaveSettings());

    EXPECT_EQ(ReadFile(IniName),
              QByteArray("Quillgrove 3_0 ini file\r\n 2 \r\nLiberation Sans\r\n 0 \r\n 7000 \r\n"
                         " 9000 \r\n-120 \r\n 45 \r\n"));
    ASSERT_EQ(h.host->boxes.size(), 1);
    EXPECT_EQ(h.host->boxes[0].text, "Quillgrove Settings have been saved.  Press OK to continue.");
    EXPECT_EQ(h.host->boxes[0].title, "Save Settings");
    EXPECT_EQ(h.host->boxes[0].icon, HostIcon::Exclamation);
    EXPECT_EQ(h.host->beeps, 0);
}

TEST_F(SettingsFileTest, SaveThatCannotWriteOnlyBeeps) {
    ASSERT_TRUE(QDir().mkpath(PathOf(IniName))); // a folder where the file should be
    HostedState h;
    EXPECT_FALSE(SettingsFile(*h.state).SaveSettings());
    EXPECT_EQ(h.host->beeps, 1);
    EXPECT_TRUE(h.host->boxes.isEmpty());
}

// A disk that fills part way: neither settings file is replaced by a part of itself.
TEST_F(SettingsFileTest, AWriteCutShortKeepsBothSettingsFiles) {
    const QByteArray oldIni(
        "Quillgrove 3_0 ini file\r\n 2 \r\nLiberation Serif\r\n 0 \r\n 7000 \r\n 9000 \r\n 100 \r\n 50 \r\n");
    const QByteArray oldQg25(
        "Quillgrove 2_5 ini file\r\n 1 \r\nArial\r\n 1 \r\n 6960 \r\n 9225 \r\n 210 \r\n 0 \r\n");
    WriteFile(IniName, oldIni);
    WriteFile(OldIniName, oldQg25);
    HostedState h;
    h.host->window = HostWindowTwips{5000, 6000, 70, 80};
    bool saved = true;
    {
        FileSizeLimit limit(40);
        ASSERT_TRUE(limit.Active());
        saved = SettingsFile(*h.state).SaveSettings();
        SettingsFile(*h.state).ExitProgram();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(h.host->beeps, 1);
    EXPECT_TRUE(h.host->boxes.isEmpty());
    EXPECT_EQ(h.host->programEnds, 1);
    EXPECT_EQ(ReadFile(IniName), oldIni);
    EXPECT_EQ(ReadFile(OldIniName), oldQg25);
    EXPECT_EQ(QDir(PathOf(SettingsFolder)).entryList(QDir::Files, QDir::Name),
              QStringList({"Quillgrove ini.ini", "qg25.ini"}));
}

// A settings file that is a FIFO is neither waited on nor replaced; one far too large is no
// settings file and is rewritten like a malformed one.
TEST_F(SettingsFileTest, SpecialSettingsFilesAreNotWaitedOn) {
    ASSERT_TRUE(QDir().mkpath(PathOf(SettingsFolder)));
    ASSERT_TRUE(OddFiles::MakeFifo(PathOf(IniName)));
    HostedState h;
    ASSERT_TRUE(
        OddFiles::ReturnsWithoutWaiting(PathOf(IniName), [&] { SettingsFile(*h.state).LoadSettings(); }));
    ASSERT_EQ(h.host->boxes.size(), 1);
    EXPECT_EQ(h.host->boxes[0].title, "Settings Error");
    EXPECT_EQ(h.host->beeps, 2) << "the error, then the refused rewrite";
    EXPECT_FALSE(QFileInfo(PathOf(IniName)).isFile());
    QFile::remove(PathOf(IniName));

    ASSERT_TRUE(OddFiles::MakeSparse(PathOf(IniName), DefaultIni, LineFile::MaxFileBytes + 1));
    HostedState big;
    big.state->SetStartupDefaults();
    EXPECT_FALSE(SettingsFile(*big.state).LoadSettings());
    ASSERT_EQ(big.host->boxes.size(), 2);
    EXPECT_EQ(big.host->boxes[1].title, "Save Settings");
    EXPECT_EQ(ReadFile(IniName), DefaultIni);
}

TEST_F(SettingsFileTest, LoadReadsEveryLineOverTheDefaults) {
    WriteFile(IniName, "anything at all\r\n2\r\nArial\r\n 0 \r\n 8000 \r\n 10000 \r\n 300 \r\n 150 \r\n");
    HostedState h;
    GeneratorState& s = *h.state;
    s.SetStartupDefaults();

    EXPECT_TRUE(SettingsFile(s).LoadSettings());

    EXPECT_EQ(s.PageLayout, 2);
    EXPECT_EQ(s.CluesFontName, "Arial");
    EXPECT_EQ(s.SoundOn, 0);
    EXPECT_EQ(s.WindowHeight, 8000);
    EXPECT_EQ(s.WindowWidth, 10000);
    EXPECT_EQ(s.WindowLeft, 300);
    EXPECT_EQ(s.WindowTop, 150);
    EXPECT_TRUE(h.host->boxes.isEmpty());
    EXPECT_EQ(h.host->beeps, 0);
}

struct BadIni {
    const char* name;
    const char* bytes; // nullptr: no file
    const char* rewritten;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadIni& c, std::ostream* os) {
    *os << c.name;
}

class SettingsFileFailures : public FileTestFolder, public testing::WithParamInterface<BadIni> {};

// A missing or malformed file: a beep, the error, then the file is rewritten from what the state
// holds (the defaults, and the lines read before the bad one) with the saved confirmation.
TEST_P(SettingsFileFailures, ReportAndRewriteTheFile) {
    if (GetParam().bytes != nullptr)
        WriteFile(IniName, GetParam().bytes);
    HostedState h;
    h.state->SetStartupDefaults();

    EXPECT_FALSE(SettingsFile(*h.state).LoadSettings());

    EXPECT_EQ(h.host->beeps, 1);
    ASSERT_EQ(h.host->boxes.size(), 2);
    EXPECT_EQ(h.host->boxes[0].text,
              "Could not find Quillgrove .ini file.  Press OK to restore default settings and continue.");
    EXPECT_EQ(h.host->boxes[0].title, "Settings Error");
    EXPECT_EQ(h.host->boxes[0].icon, HostIcon::Exclamation);
    EXPECT_EQ(h.host->boxes[1].title, "Save Settings");
    EXPECT_EQ(ReadFile(IniName), QByteArray(GetParam().rewritten));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileFailures,
    testing::Values(
        BadIni{"NoFile", nullptr, DefaultIni.constData()}, BadIni{"EmptyFile", "", DefaultIni.constData()},
        BadIni{"TooFewLines", "Quillgrove 3_0 ini file\r\n 2 \r\nArial\r\n 0 \r\n 7000 \r\n",
               "Quillgrove 3_0 ini file\r\n 2 \r\nArial\r\n 0 \r\n 7000 \r\n 9225 \r\n 210 \r\n 0 \r\n"},
        BadIni{"SoundNotANumber",
               "Quillgrove 3_0 ini file\r\n 2 \r\nArial\r\n on \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n",
               "Quillgrove 3_0 ini file\r\n 2 \r\nArial\r\n 1 \r\n 6960 \r\n 9225 \r\n 210 \r\n 0 \r\n"},
        BadIni{"LayoutOutOfRange",
               "Quillgrove 3_0 ini file\r\n 3 \r\nArial\r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n",
               DefaultIni.constData()},
        BadIni{"WindowTooLarge",
               "Quillgrove 3_0 ini file\r\n 1 \r\nArial\r\n 0 \r\n 99999 \r\n 1 \r\n 1 \r\n 1 \r\n",
               "Quillgrove 3_0 ini file\r\n 1 \r\nArial\r\n 0 \r\n 6960 \r\n 9225 \r\n 210 \r\n 0 \r\n"}),
    [](const testing::TestParamInfo<BadIni>& info) { return std::string(info.param.name); });

// Exit copies the window into the state and, when "qg25.ini" exists, rewrites it with the window
// values while keeping its layout, font and sound lines; the newer settings file is not written.
TEST_F(SettingsFileTest, ExitUpdatesTheOlderSettingsFile) {
    WriteFile(OldIniName,
              "Quillgrove 2_5 ini file\r\n 2 \r\nCourier New\r\n 0 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n");
    HostedState h;
    h.host->window = HostWindowTwips{7215.4, 9630.6, 1200.0, 2399.5};

    SettingsFile(*h.state).ExitProgram();

    EXPECT_EQ(ReadFile(OldIniName),
              QByteArray("Quillgrove 2_5 ini file\r\n 2 \r\nCourier New\r\n 0 \r\n 7215 \r\n"
                         " 9631 \r\n 2400 \r\n 1200 \r\n"));
    EXPECT_EQ(h.state->WindowHeight, 7215);
    EXPECT_EQ(h.state->WindowWidth, 9631);
    EXPECT_EQ(h.state->WindowTop, 1200);
    EXPECT_EQ(h.state->WindowLeft, 2400);
    EXPECT_FALSE(Exists(IniName));
    EXPECT_EQ(h.host->programEnds, 1);
    EXPECT_TRUE(h.host->boxes.isEmpty());
}

TEST_F(SettingsFileTest, ExitEndsTheProgramWhenThereIsNoUsableOlderFile) {
    for (const char* old :
         {static_cast<const char*>(nullptr), "Quillgrove 2_5 ini file\r\n 1 \r\nArial\r\n"}) {
        SCOPED_TRACE(old == nullptr ? "no file" : "short file");
        if (old != nullptr)
            WriteFile(OldIniName, old);
        HostedState h;
        h.host->window = HostWindowTwips{1e9, -1e9, 0, 0}; // a window far larger than 16 bits hold

        SettingsFile(*h.state).ExitProgram();

        EXPECT_EQ(h.host->programEnds, 1);
        EXPECT_EQ(h.state->WindowHeight, 32767);
        EXPECT_EQ(h.state->WindowWidth, -32768);
        EXPECT_EQ(Exists(OldIniName), old != nullptr);
        if (old != nullptr) {
            EXPECT_EQ(ReadFile(OldIniName), QByteArray(old)) << "a short file is left as it was";
        }
        EXPECT_FALSE(Exists(IniName));
    }
}

// The window values saved are those of start-up, not the current window's.
TEST_F(SettingsFileTest, SaveWritesTheStartUpWindowNotTheCurrentOne) {
    WriteFile(IniName,
              "Quillgrove 3_0 ini file\r\n 1 \r\nArial\r\n 1 \r\n 5000 \r\n 6000 \r\n 70 \r\n 80 \r\n");
    HostedState h;
    h.host->window = HostWindowTwips{100, 200, 300, 400};
    SettingsFile file(*h.state);
    ASSERT_TRUE(file.LoadSettings());
    ASSERT_TRUE(file.SaveSettings());
    EXPECT_EQ(
        ReadFile(IniName),
        QByteArray("Quillgrove 3_0 ini file\r\n 1 \r\nArial\r\n 1 \r\n 5000 \r\n 6000 \r\n 70 \r\n 80 \r\n"));
}

TEST_F(SettingsFileTest, TheSettingsFolderFollowsXdgConfigHome) {
    EXPECT_EQ(SettingsFile::SettingsPath(), PathOf(IniName));
    EXPECT_EQ(SettingsFile::OldSettingsPath(), PathOf(OldIniName));
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFile::Folder(), QDir::home().filePath(".config/quillgrove"));
    qputenv("XDG_CONFIG_HOME", config);
}

// An earlier copy kept both files in the folder it was started in. The first start without a
// settings file copies them, byte for byte, and from then on only the copies count.
TEST_F(SettingsFileTest, TheFirstStartTakesOverThePairOfTheWorkingDirectoryOnce) {
    const QByteArray ini(
        "Quillgrove 3_0 ini file\r\n 2 \r\nArial\r\n 0 \r\n 8000 \r\n 9000 \r\n 30 \r\n 40 \r\n");
    const QByteArray old("Quillgrove 2_5 ini file\r\n 1 \r\nCaf\xe9\r\n 1 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n");
    WriteFile("Quillgrove ini.ini", ini);
    WriteFile("qg25.ini", old);
    {
        HostedState h;
        h.state->SetStartupDefaults();
        EXPECT_TRUE(SettingsFile(*h.state).LoadSettings());
        EXPECT_EQ(h.state->PageLayout, 2);
        EXPECT_EQ(h.state->WindowTop, 40);
        EXPECT_TRUE(h.host->boxes.isEmpty());
    }
    EXPECT_EQ(ReadFile(IniName), ini);
    EXPECT_EQ(ReadFile(OldIniName), old) << "in its own encoding, as it was";
    EXPECT_EQ(ReadFile("Quillgrove ini.ini"), ini) << "the old ones are left in place";

    // A later start reads the taken-over file, whatever the working directory holds now.
    WriteFile("Quillgrove ini.ini", DefaultIni);
    HostedState h;
    h.state->SetStartupDefaults();
    EXPECT_TRUE(SettingsFile(*h.state).LoadSettings());
    EXPECT_EQ(h.state->PageLayout, 2);
    EXPECT_EQ(ReadFile(IniName), ini);
    SettingsFile(*h.state).ExitProgram();
    EXPECT_EQ(ReadFile("qg25.ini"), old) << "exit updates the taken-over older file only";
    EXPECT_NE(ReadFile(OldIniName), old);
}

TEST_F(SettingsFileTest, NothingIsTakenOverWhenTheSettingsFolderHasItsFile) {
    struct Case {
        const char* name;
        bool settingsThere; // the settings folder already has "Quillgrove ini.ini"
        bool workingHasIni; // the working directory has "Quillgrove ini.ini"
        bool workingHasOld; // ... and "qg25.ini"
        bool taken;
        bool diskFull = false; // every write fails past a few bytes
    } cases[] = {
        {"settings already there", true, true, true, false},
        {"nothing to take", false, false, false, false},
        {"only the older file", false, false, true, true},
        // A copy cut short is not taken for the file: the next start tries again.
        {"the disk is full", false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {IniName, OldIniName, "Quillgrove ini.ini", "qg25.ini"})
            QFile::remove(PathOf(name));
        if (c.settingsThere)
            WriteFile(IniName, DefaultIni);
        if (c.workingHasIni)
            WriteFile("Quillgrove ini.ini", "Quillgrove 3_0 ini file\r\n 2 \r\n");
        if (c.workingHasOld)
            WriteFile("qg25.ini", "Quillgrove 2_5 ini file\r\n");
        bool taken = false;
        {
            std::optional<FileSizeLimit> limit;
            if (c.diskFull) {
                ASSERT_TRUE(limit.emplace(8).Active());
            }
            taken = SettingsFile::TakeOverWorkingDirectoryFiles();
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(Exists(OldIniName), c.taken);
        EXPECT_EQ(ReadFile(IniName), c.settingsThere ? DefaultIni : QByteArray());
    }
}

} // namespace
