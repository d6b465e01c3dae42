// Printing as a module of its own (PrintModule.cpp): Qt's print support is a library the program would map
// and relocate at every start, before its first frame, and only a print command needs it. The framework
// loads the module at the first such command.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QPaintDevice;
class QWidget;

class IPrinting {
public:
    // Paints the one page onto the printer; false when the printer could not be started.
    using PagePrinter = std::function<bool(QPaintDevice& printer)>;
    enum class EResult { Printed, Cancelled, NoPrinter, Failed };

    virtual ~IPrinting() = default;
    // The print dialog over parent, then the page on the printer chosen there.
    virtual EResult PrintWithDialog(QWidget* parent, const PagePrinter& page) = 0;
    // The page on the printer named printerName (empty: the system's default), without a dialog. NoPrinter
    // when there is no such printer: Qt would otherwise quietly write a PDF nobody asked for.
    virtual EResult PrintDirect(const QString& printerName, const PagePrinter& page) = 0;
    // The preview dialog over parent, which pages through the page as often as it needs it.
    virtual void Preview(QWidget* parent, const PagePrinter& page) = 0;
    // The print setup dialog, starting at the printer named current (empty: the default): the printer
    // chosen, or nothing when the dialog was cancelled.
    virtual std::optional<QString> ChoosePrinter(QWidget* parent, const QString& current) = 0;
};

// The module's one entry, looked up by this name; the printing lives as long as the program.
extern "C" IPrinting* GlimMakePrinting();
inline constexpr char kPrintModuleEntry[] = "GlimMakePrinting";
using TMakePrinting = IPrinting* (*)();

// The module's printing, loaded at the first call; nullptr (and one warning) when the module cannot be
// found or loaded, and then at every later call without trying again.
IPrinting* Printing();
