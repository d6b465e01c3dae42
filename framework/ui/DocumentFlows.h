// The window half of the document's sequences: the save prompt, and Save and Save As with their dialog.
#pragma once

#include "PathConversion.h"

#include <QString>

#include <filesystem>

class CDocument;
class QWidget;

// "Save changes to %1?" while doc is modified. True when the caller may go on: nothing to save, saved, or
// the user said No; false on Cancel or a save that failed or was cancelled.
bool SaveModified(CDocument& doc);
// Save: to the document's file when it exists and may be written, else as Save As.
bool DoFileSave(CDocument& doc);
// Save As: the dialog with the proposed name, then the save. False when cancelled or failed.
bool DoSaveAs(CDocument& doc);

// A save dialog for a file other than the picture (the bitmap): proposedName in the folder the picture's
// dialogs start in, and its choice counts as theirs. Empty when cancelled.
QString PromptForSaveFile(QWidget* parent, const QString& title, const QString& proposedName,
    const QString& filter, const QString& defaultSuffix);
