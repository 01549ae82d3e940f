#pragma once
// A printer choice put on a Qt printer and read back from one, for the print dialog and for the
// printing itself, so both see the same printer, file and paper.
#include "core/PrinterChoice.h"

class QPrinter;

class PrinterSettings {
public:
    // Sets the printer (or PDF file), paper and orientation of choice on printer; the copies
    // stay as they are.
    static void Apply(const PrinterChoice& choice, QPrinter& printer);
    // What the printer is set to, its copy count included.
    static PrinterChoice Read(const QPrinter& printer);
};
