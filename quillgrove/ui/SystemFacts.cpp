/*
 * Turns Linux system texts into the strings and figures of an about box. The parsing functions
 * take the text as an argument and keep no state, while the This... functions fetch it from uname,
 * the password database, the environment or a file and mostly hand it on to them. ReadFile() gives
 * an empty string on failure, and the parsers answer that with a fallback, a zero or no value.
 */
#include "ui/SystemFacts.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

// The value of a "Key: 123 kB" line of /proc/meminfo, in bytes.
std::optional<uint64_t> MemInfoValue(const QString& meminfo, const QString& key) {
    // With MultilineOption, ^ and $ match at each line, so a key is found only at the start of
    // one. "MemTotal:  16384 kB" gives 16384 * 1024 = 16777216.
    const QRegularExpression line(
        QStringLiteral("^%1:\\s*(\\d+)\\s*(kB)?\\s*$").arg(QRegularExpression::escape(key)),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(meminfo);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const uint64_t value = m.captured(1).toULongLong(&ok);
    // Digits that do not fit into 64 bits count as no value.
    if (!ok)
        return std::nullopt;
    // Without the kB unit the number is taken as it stands.
    return m.captured(2).isEmpty() ? value : value * 1024u;
}

// Takes the first line that starts with the key, so NAME does not match inside PRETTY_NAME. Quotes
// are removed only as an equal pair, and the length check keeps a single quote character from
// counting as both ends. The key goes into the pattern unescaped and must hold no special
// characters.
QString OsReleaseValue(const QString& osRelease, const QString& key) {
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(osRelease);
    if (!m.hasMatch())
        return {};
    QString value = m.captured(1).trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

// Falls back step by step: PRETTY_NAME, NAME, the kernel's name, then plain "Linux". An entry that
// is present but empty is passed over like a missing one.
QString SystemFacts::SystemName(const QString& osRelease, const QString& kernelName) {
    const QString pretty = OsReleaseValue(osRelease, QStringLiteral("PRETTY_NAME"));
    if (!pretty.isEmpty())
        return pretty;
    const QString name = OsReleaseValue(osRelease, QStringLiteral("NAME"));
    if (!name.isEmpty())
        return name;
    return kernelName.isEmpty() ? QStringLiteral("Linux") : kernelName;
}

void SystemFacts::ParseRelease(const QString& release, int& major, int& minor, int& build) {
    major = minor = build = 0;
    // The second and third numbers are optional and nothing is required after them. "6.1-rc3"
    // gives 6, 1, 0, because toInt() of a group that took no part is 0.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?")).match(release.trimmed());
    if (!m.hasMatch())
        return;
    major = m.captured(1).toInt();
    minor = m.captured(2).toInt();
    build = m.captured(3).toInt();
}

QString SystemFacts::VersionText(int major, int minor) {
    return QStringLiteral("Version:  %1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

QString SystemFacts::BuildText(int build) {
    // A build of 70000 shows as 4464, which is 70000 - 65536.
    return QStringLiteral("Build:  %1").arg(build & 0xFFFF);
}

// Counts the lines that begin with lower-case "processor" and a colon; an empty text gives 0.
int SystemFacts::ProcessorCount(const QString& cpuinfo) {
    static const QRegularExpression processor(QStringLiteral("^processor\\s*:"),
                                              QRegularExpression::MultilineOption);
    int count = 0;
    auto it = processor.globalMatch(cpuinfo);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

QString SystemFacts::ProcessorName(const QString& cpuinfo) {
    // x86 says "model name"; other architectures name it differently.
    for (const char* key : {"model name", "Model", "cpu model", "cpu", "Processor"}) {
        // The order of the keys decides, not the order of the lines: each key is searched for in
        // the whole text before the next is tried. Only blanks may stand between key and colon, so
        // "cpu" does not match a "cpu family" line.
        const QRegularExpression line(QStringLiteral("^%1\\s*:\\s*(.+)$").arg(QLatin1String(key)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = line.match(cpuinfo);
        if (m.hasMatch())
            return m.captured(1).simplified();
    }
    // With no name in the text, the architecture Qt reports stands in.
    return QSysInfo::currentCpuArchitecture();
}

QString SystemFacts::CpuText(int count, const QString& name) {
    // The name is filled in last, so a percent sign inside it is not taken for a place marker.
    return QStringLiteral("%1  %2  Processor").arg(count).arg(name);
}

std::optional<SystemFacts::Memory> SystemFacts::ParseMemory(const QString& meminfo) {
    const auto total = MemInfoValue(meminfo, QStringLiteral("MemTotal"));
    // A total of 0 is refused too, since the percentage below divides by it.
    if (!total || *total == 0)
        return std::nullopt;
    Memory m;
    // MemAvailable counts what can be had without swapping; older kernels only know MemFree.
    const auto available = MemInfoValue(meminfo, QStringLiteral("MemAvailable"));
    const auto freeMem = MemInfoValue(meminfo, QStringLiteral("MemFree"));
    m.freePhysical = available ? *available : freeMem.value_or(0);
    m.freePaging = MemInfoValue(meminfo, QStringLiteral("SwapFree")).value_or(0);
    const auto limit = MemInfoValue(meminfo, QStringLiteral("CommitLimit"));
    const auto committed = MemInfoValue(meminfo, QStringLiteral("Committed_AS"));
    // The values are unsigned and the commitment can exceed the limit, so the difference stops at
    // 0 instead of wrapping round to a huge number. Without both figures, free memory plus free
    // swap is used.
    if (limit && committed)
        m.freeVirtual = *limit > *committed ? *limit - *committed : 0;
    else
        m.freeVirtual = m.freePhysical + m.freePaging;
    const uint64_t used = *total > m.freePhysical ? *total - m.freePhysical : 0;
    // Adding half the total rounds to the nearest percent: 6000 used of 16000 gives (600000 +
    // 8000) / 16000 = 38.
    m.loadPercent = static_cast<int>((used * 100 + *total / 2) / *total);
    return m;
}

// Whole kilobytes are cut off, not rounded: 1025 and 2047 bytes both give "1  KB Free". The fixed
// locale keeps the comma as separator whatever the user's language is.
QString SystemFacts::FreeText(uint64_t bytes) {
    if (bytes > 1024) {
        QLocale english(QLocale::English, QLocale::UnitedStates);
        return english.toString(static_cast<qulonglong>(bytes / 1024)) + QStringLiteral("  KB Free");
    }
    return QString::number(bytes) + QStringLiteral("  Bytes Free");
}

QString SystemFacts::LoadText(int percent) {
    return QString::number(percent) + QStringLiteral(" %  in Use");
}

QString SystemFacts::FullNameFromGecos(const QString& gecos) {
    // A text without a comma is returned whole.
    return gecos.section(QLatin1Char(','), 0, 0).trimmed();
}

QString SystemFacts::ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report no size: read until the end.
    return QString::fromUtf8(f.readAll());
}

QString SystemFacts::ThisSystemName() {
    utsname u{};
    const QString kernel = uname(&u) == 0 ? QString::fromLocal8Bit(u.sysname) : QString();
    // The second path is tried when the first file is missing, unreadable or empty.
    QString release = ReadFile(QStringLiteral("/etc/os-release"));
    if (release.isEmpty())
        release = ReadFile(QStringLiteral("/usr/lib/os-release"));
    return SystemName(release, kernel);
}

QString SystemFacts::ThisKernelRelease() {
    utsname u{};
    // On failure the empty text makes ParseRelease() give 0, 0, 0.
    return uname(&u) == 0 ? QString::fromLocal8Bit(u.release) : QString();
}

QString SystemFacts::ThisUserFullName() {
    // The record belongs to the C library and a later call may overwrite it, so its texts are
    // copied into QStrings at once. An empty full name falls back to the login name.
    const passwd* pw = getpwuid(getuid());
    if (pw == nullptr)
        return {};
    if (pw->pw_gecos != nullptr) {
        const QString full = FullNameFromGecos(QString::fromLocal8Bit(pw->pw_gecos));
        if (!full.isEmpty())
            return full;
    }
    return pw->pw_name != nullptr ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

QString SystemFacts::ThisOrganisation() {
    const QString fromEnvironment = qEnvironmentVariable("ORGANIZATION").trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // Only the first line of the file counts. A variable holding nothing but blanks is treated as
    // unset.
    return ReadFile(QStringLiteral("/etc/organization")).section(QLatin1Char('\n'), 0, 0).trimmed();
}

std::optional<SystemFacts::Memory> SystemFacts::ThisMemory() {
    return ParseMemory(ReadFile(QStringLiteral("/proc/meminfo")));
}
