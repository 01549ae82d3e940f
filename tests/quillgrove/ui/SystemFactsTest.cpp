// Reading the about box's facts from the texts Linux gives.
#include "ui/SystemFacts.h"

#include <gtest/gtest.h>

namespace {

// PRETTY_NAME wins even though NAME stands before it, and its quotes are dropped. NAME serves when
// there is no PRETTY_NAME, and an empty text leaves the second argument as the answer.
TEST(SystemFacts, NamesTheSystemFromOsRelease) {
    EXPECT_EQ(
        SystemFacts::SystemName(QStringLiteral("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 "
                                               "(bookworm)\"\n"),
                                QStringLiteral("Linux")),
        QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(SystemFacts::SystemName(QStringLiteral("NAME=Alpine\n"), QStringLiteral("Linux")),
              QStringLiteral("Alpine"));
    EXPECT_EQ(SystemFacts::SystemName(QString(), QStringLiteral("Linux")), QStringLiteral("Linux"));
}

// The minor number is padded to two digits, so 6.1 reads 6.01 while 5.15 stays as it is. The build
// is the third number without the suffix after the dash; 70000 becomes 70000 - 65536 = 4464.
TEST(SystemFacts, VersionAndBuildFromTheKernelRelease) {
    struct Case {
        const char* release;
        const char* version;
        const char* build;
    };
    const Case cases[] = {
        {"6.1.0-18-amd64", "Version:  6.01", "Build:  0"},
        {"5.15.123", "Version:  5.15", "Build:  123"},
        {"4.19.70000", "Version:  4.19", "Build:  4464"}, // low 16 bits
        {"garbage", "Version:  0.00", "Build:  0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        // Starting at -1 shows that ParseRelease sets all three itself: the zeros expected for
        // garbage cannot be values left untouched.
        int major = -1, minor = -1, build = -1;
        SystemFacts::ParseRelease(QString::fromLatin1(c.release), major, minor, build);
        EXPECT_EQ(SystemFacts::VersionText(major, minor), QString::fromLatin1(c.version));
        EXPECT_EQ(SystemFacts::BuildText(build), QString::fromLatin1(c.build));
    }
}

// The two processor entries give the count. The first model name has three spaces before CPU where
// the expected text has one.
TEST(SystemFacts, ProcessorsFromCpuinfo) {
    const QString cpuinfo =
        QStringLiteral("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) "
                       "Xeon(R)   CPU @ 2.20GHz\n\nprocessor\t: 1\nmodel name\t: Intel(R) "
                       "Xeon(R) CPU @ 2.20GHz\n");
    EXPECT_EQ(SystemFacts::ProcessorCount(cpuinfo), 2);
    EXPECT_EQ(SystemFacts::CpuText(SystemFacts::ProcessorCount(cpuinfo), SystemFacts::ProcessorName(cpuinfo)),
              QStringLiteral("2  Intel(R) Xeon(R) CPU @ 2.20GHz  Processor"));
    EXPECT_FALSE(SystemFacts::ProcessorName(QStringLiteral("processor : 0\n")).isEmpty())
        << "falls back on the architecture";
}

// Free physical memory is MemAvailable, not MemFree. Free virtual memory is CommitLimit less
// Committed_AS: 6000000 - 1500000 = 4500000 kB. The load is the share of MemTotal not available:
// (8000000 - 2000000) / 8000000 = 75 %.
TEST(SystemFacts, MemoryFiguresFromMeminfo) {
    const QString meminfo = QStringLiteral("MemTotal:        8000000 kB\nMemFree:         1000000 kB\n"
                                           "MemAvailable:    2000000 kB\nSwapFree:         512 kB\n"
                                           "CommitLimit:     6000000 kB\nCommitted_AS:    1500000 kB\n");
    const auto m = SystemFacts::ParseMemory(meminfo);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->freePhysical, 2000000ull * 1024);
    EXPECT_EQ(m->freePaging, 512ull * 1024);
    EXPECT_EQ(m->freeVirtual, 4500000ull * 1024);
    EXPECT_EQ(m->loadPercent, 75);
    EXPECT_FALSE(SystemFacts::ParseMemory(QStringLiteral("nothing here")).has_value());
}

// Up to and including 1024 the figure stays in bytes; above that it is cut to whole KB, not
// rounded: 1234567890 / 1024 is about 1205632.7 and reads 1,205,632.
TEST(SystemFacts, FreeTextsAndLoad) {
    EXPECT_EQ(SystemFacts::FreeText(1024), QStringLiteral("1024  Bytes Free"));
    EXPECT_EQ(SystemFacts::FreeText(0), QStringLiteral("0  Bytes Free"));
    EXPECT_EQ(SystemFacts::FreeText(1025), QStringLiteral("1  KB Free"));
    EXPECT_EQ(SystemFacts::FreeText(1234567890), QStringLiteral("1,205,632  KB Free"));
    EXPECT_EQ(SystemFacts::LoadText(37), QStringLiteral("37 %  in Use"));
}

TEST(SystemFacts, FullNameIsTheFirstCommentField) {
    EXPECT_EQ(SystemFacts::FullNameFromGecos(QStringLiteral("Ada Lovelace,Room 1,,")),
              QStringLiteral("Ada Lovelace"));
    // A null QString equals an empty one, so either passes for an empty first field.
    EXPECT_EQ(SystemFacts::FullNameFromGecos(QStringLiteral(",,,")), QString());
}

} // namespace
