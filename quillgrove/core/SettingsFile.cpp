#include "core/SettingsFile.h"

#include "core/GeneratorState.h"
#include "core/LineFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

int16_t ToTwips(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<int16_t>(std::clamp(std::lround(value), long(INT16_MIN), long(INT16_MAX)));
}

// Both settings files hold eight short lines; anything much larger is no settings file.
constexpr qint64 MaxSettingsBytes = 64 * 1024;

// Copies one file byte for byte, so that its lines and their encoding stay as they were.
bool CopyWhole(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly) || in.size() > MaxSettingsBytes)
        return false;
    const QByteArray bytes = in.read(MaxSettingsBytes + 1);
    if (bytes.size() > MaxSettingsBytes)
        return false;
    return LineFile::WriteBytes(to, bytes);
}

} // namespace

QString SettingsFile::Folder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("quillgrove"));
}

QString SettingsFile::SettingsPath() {
    return QDir(Folder()).filePath(QString::fromLatin1(FileName));
}

QString SettingsFile::OldSettingsPath() {
    return QDir(Folder()).filePath(QString::fromLatin1(OldFileName));
}

bool SettingsFile::TakeOverWorkingDirectoryFiles() {
    if (QFileInfo::exists(SettingsPath()))
        return false;
    const QDir here = QDir::current();
    bool taken = false;
    for (const char* name : {FileName, OldFileName}) {
        const QFileInfo old(here.filePath(QString::fromLatin1(name)));
        const QString target = QDir(Folder()).filePath(QString::fromLatin1(name));
        if (!old.isFile() || QFileInfo::exists(target))
            continue; // nothing to take, or already there (started in the settings folder itself)
        if (QDir().mkpath(Folder()) && CopyWhole(old.absoluteFilePath(), target))
            taken = true;
    }
    return taken;
}

// Both settings files hold the same lines under their own header.
QStringList SettingsFile::SettingsLines(const QString& header) const {
    return {header,
            LineFile::NumberText(s_.PageLayout),
            s_.CluesFontName,
            LineFile::NumberText(s_.SoundOn),
            LineFile::NumberText(s_.WindowHeight),
            LineFile::NumberText(s_.WindowWidth),
            LineFile::NumberText(s_.WindowLeft),
            LineFile::NumberText(s_.WindowTop)};
}

bool SettingsFile::SaveSettings() {
    GeneratorHost& host = s_.Host();
    const QStringList lines = SettingsLines(QString::fromLatin1(Header));
    if (!QDir().mkpath(Folder()) || !LineFile::WriteLines(SettingsPath(), lines)) {
        host.Beep();
        return false;
    }
    host.MessageBox(QString::fromLatin1(SavedText), QString::fromLatin1(SavedTitle), HostIcon::Exclamation);
    return true;
}

bool SettingsFile::LoadSettings() {
    TakeOverWorkingDirectoryFiles();
    if (ReadSettings())
        return true;
    GeneratorHost& host = s_.Host();
    host.Beep();
    host.MessageBox(QString::fromLatin1(MissingText), QString::fromLatin1(MissingTitle),
                    HostIcon::Exclamation);
    SaveSettings();
    return false;
}

// Each field takes its value as soon as its line is read, so a rewrite after a failure keeps the
// lines that were good. A layout other than 1 or 2 or a sound flag other than 0 or 1 cannot be
// read into its field and counts as malformed.
bool SettingsFile::ReadSettings() {
    LineFile file;
    if (!file.Open(SettingsPath()))
        return false;
    if (!file.ReadLine())
        return false;
    const std::optional<int16_t> layout = file.ReadNumber();
    if (!layout || (*layout != 1 && *layout != 2))
        return false;
    s_.PageLayout = *layout;
    const std::optional<QString> font = file.ReadLine();
    if (!font)
        return false;
    s_.CluesFontName = *font;
    const std::optional<int16_t> sound = file.ReadNumber();
    if (!sound || (*sound != 0 && *sound != 1))
        return false;
    s_.SoundOn = *sound;
    for (int16_t* field : {&s_.WindowHeight, &s_.WindowWidth, &s_.WindowLeft, &s_.WindowTop}) {
        const std::optional<int16_t> value = file.ReadNumber();
        if (!value)
            return false;
        *field = *value;
    }
    return true;
}

void SettingsFile::ExitProgram() {
    GeneratorHost& host = s_.Host();
    if (const std::optional<HostWindowTwips> window = host.MainWindowTwips()) {
        s_.WindowHeight = ToTwips(window->height);
        s_.WindowWidth = ToTwips(window->width);
        s_.WindowTop = ToTwips(window->top);
        s_.WindowLeft = ToTwips(window->left);
    }
    UpdateOldSettings();
    host.EndProgram();
}

bool SettingsFile::UpdateOldSettings() {
    LineFile file;
    if (!file.Open(OldSettingsPath()))
        return false;
    if (!file.ReadLine())
        return false;
    const std::optional<int16_t> layout = file.ReadNumber();
    if (!layout)
        return false;
    s_.PageLayout = *layout;
    const std::optional<QString> font = file.ReadLine();
    if (!font)
        return false;
    s_.CluesFontName = *font;
    const std::optional<int16_t> sound = file.ReadNumber();
    if (!sound)
        return false;
    s_.SoundOn = *sound;
    for (int i = 5; i <= 8; ++i)
        if (!file.ReadLine())
            return false;
    file.Close();
    const QStringList lines = SettingsLines(QString::fromLatin1(OldHeader));
    return LineFile::WriteLines(OldSettingsPath(), lines);
}
