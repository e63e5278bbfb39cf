#include "platform/core/Translation.h"

#include "platform/core/Backend.h"

std::string Tr(std::string_view context, std::string_view source, std::string_view disambiguation)
{
    return Backend("Translating a text").Translator().Translate(context, source, disambiguation);
}
