// The installed translator, or English.
#include "TextTranslator.h"

namespace {
TTextTranslator g_translator = nullptr;
} // namespace

void SetTextTranslator(TTextTranslator translator)
{
    g_translator = translator;
}

std::string TranslateText(const char* context, const char* source)
{
    // With no translator installed, source is copied back unchanged; source must not be null.
    return g_translator ? g_translator(context, source) : std::string(source);
}
