// The user's language for the texts of the window-free rooms. They stay free of Qt, so the window layer
// installs the translator; until it does (the tests, the fuzzer) every text comes back in English.
#pragma once

#include <string>

// Marks a text for the translation tools without translating it. Spelled as Qt spells it, so a file
// that sees both definitions compiles.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The context of the general texts; the window layer translates the same English under the same name.
inline constexpr const char* kTextsContext = "Texts";

using TTextTranslator = std::string (*)(const char* context, const char* source);

// nullptr restores English. Set once at start-up, before any text is asked for.
void SetTextTranslator(TTextTranslator translator);
// source in the user's language; source itself when there is no translation.
std::string TranslateText(const char* context, const char* source);
