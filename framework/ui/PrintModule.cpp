// Built into the print module alone (glimmerix-print), never into the program: the one place that sees Qt's
// print support.
#include "Printing.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

IPrinting::EResult PrintOn(QPrinter& printer, const IPrinting::PagePrinter& page)
{
    // The page is painted only when the printer started; an unstarted printer gives Failed without
    // calling page.
    return printer.isValid() && page(printer) ? IPrinting::EResult::Printed : IPrinting::EResult::Failed;
}

class CPrinting final : public IPrinting {
public:
    EResult PrintWithDialog(QWidget* parent, const PagePrinter& page) override
    {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return EResult::Cancelled;
        // The dialog has already set up the printer as the user chose, so the page goes straight
        // onto it.
        return page(printer) ? EResult::Printed : EResult::Failed;
    }

    EResult PrintDirect(const QString& printerName, const PagePrinter& page) override
    {
        // A name Qt does not know gives a null info, reported before any QPrinter is made.
        const QPrinterInfo info
            = printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
        if (info.isNull())
            return EResult::NoPrinter;
        QPrinter printer(info, QPrinter::HighResolution);
        return PrintOn(printer, page);
    }

    void Preview(QWidget* parent, const PagePrinter& page) override
    {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog dialog(&printer, parent);
        // The preview calls this at each re-render; page is held by reference, which is valid
        // because exec blocks here.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [&page](QPrinter* target) { page(*target); });
        dialog.exec();
    }

    std::optional<QString> ChoosePrinter(QWidget* parent, const QString& current) override
    {
        QPrinter printer;
        // An empty name is left unset, so the dialog opens on Qt's default printer.
        if (!current.isEmpty())
            printer.setPrinterName(current);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return printer.printerName();
    }
};

} // namespace

extern "C" IPrinting* GlimMakePrinting()
{
    // Made once, at the first call, and the same instance is returned every time after.
    static CPrinting printing;
    return &printing;
}
