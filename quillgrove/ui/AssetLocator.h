#pragma once
// The generator's sounds, logos and help live in its working directory; an installed copy also
// finds them beside the program when the working directory has none.
#include <QString>

class AssetLocator {
public:
    // The path of a file named without a folder: the working directory's file when it exists, else
    // the one beside the program when that exists, else the working directory's (missing) name.
    static QString Find(const QString& name);
};
