#pragma once
// The generator's sounds, logos and help pages are installed in share/quillgrove under the
// installation prefix and found from the program's own place, ../share/quillgrove beside its bin
// folder, whatever folder it is started in. The build tree has the same layout
// (build/share/quillgrove beside build/quillgrove), so a built copy finds them as well.
#include <QString>

class AssetLocator {
public:
    // The folder of the files: the one set for tests, else ../share/quillgrove from the program.
    static QString Folder();
    // The path of a file named without a folder (or below it, as "help/index.html") in Folder();
    // the file may be missing. An absolute path is taken as it is.
    static QString Find(const QString& name);
    // Looks in folder instead (tests); an empty folder returns to the program's own.
    static void SetFolder(const QString& folder);
};
