// The window framework's own texts, and the program's texts as the framework shows them, both in the
// user's language through the translation hook the program installs (English until it does).
#pragma once

#include "AppResources.h"
#include "TextTranslator.h"

#include <QString>

#include <string_view>

namespace FwText {
inline constexpr const char* kAskToSave = QT_TRANSLATE_NOOP("Texts", "Save changes to %1?");
inline constexpr const char* kFailedToCreateDoc
    = QT_TRANSLATE_NOOP("Texts", "Failed to create empty document.");
inline constexpr const char* kFailedToPrint = QT_TRANSLATE_NOOP("Texts", "Failed to print document.");
inline constexpr const char* kOpenTitle = QT_TRANSLATE_NOOP("Texts", "Open");
inline constexpr const char* kSaveAsTitle = QT_TRANSLATE_NOOP("Texts", "Save As");
inline constexpr const char* kAllFilesFilter = QT_TRANSLATE_NOOP("Texts", "All Files (*.*)");
} // namespace FwText

// source as it is, for what reads the same in every language: the program's name, a key's text.
inline QString Untranslated(std::string_view source)
{
    return QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()));
}
// source of context in the user's language.
inline QString TrFw(const char* context, std::string_view source)
{
    return QString::fromStdString(TranslateView(context, source));
}
// A general text ("Texts") in the user's language.
inline QString TrFw(std::string_view source)
{
    return TrFw(kTextsContext, source);
}
