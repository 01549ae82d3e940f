#pragma once
// The facts about this computer that the about box shows, read the Linux way: the system's name and
// version from uname and /etc/os-release, the processors from /proc/cpuinfo, the memory figures from
// /proc/meminfo and the user's full name from the password database. Parsing is separate from
// reading so that it can be checked with sample texts.
#include <QString>

#include <cstdint>
#include <optional>

class SystemFacts {
public:
    struct Memory {
        uint64_t freePhysical = 0; // bytes
        uint64_t freePaging = 0;   // bytes of free swap
        uint64_t freeVirtual = 0;  // bytes that may still be committed
        int loadPercent = 0;       // share of physical memory in use
    };

    // "Linux" or the distribution's name ("Debian GNU/Linux 12 (bookworm)").
    static QString SystemName(const QString& osRelease, const QString& kernelName);
    // Kernel release "6.1.0-18-amd64" as major, minor and build: 6, 1, 0.
    static void ParseRelease(const QString& release, int& major, int& minor, int& build);
    // "Version:  6.01" (the minor version as two digits).
    static QString VersionText(int major, int minor);
    // "Build:  " and the low 16 bits of the build number.
    static QString BuildText(int build);
    // Count and name of the processors from the text of /proc/cpuinfo.
    static int ProcessorCount(const QString& cpuinfo);
    static QString ProcessorName(const QString& cpuinfo);
    // "4  Intel(R) Core(TM) i5  Processor".
    static QString CpuText(int count, const QString& name);
    // The memory figures from the text of /proc/meminfo; nothing when it holds no MemTotal.
    static std::optional<Memory> ParseMemory(const QString& meminfo);
    // "1,234,567  KB Free", or "512  Bytes Free" for 1024 bytes or less.
    static QString FreeText(uint64_t bytes);
    // "37 %  in Use".
    static QString LoadText(int percent);
    // The first field of a password-database comment ("Ada Lovelace,Room 1,,"), empty when none.
    static QString FullNameFromGecos(const QString& gecos);

    // Readers of this machine.
    static QString ReadFile(const QString& path);
    static QString ThisSystemName();
    static QString ThisKernelRelease();
    static QString ThisUserFullName();
    // The organisation, from $ORGANIZATION or /etc/organization, empty when neither is set.
    static QString ThisOrganisation();
    static std::optional<Memory> ThisMemory();
};
