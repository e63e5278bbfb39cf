#include "platform/os/LocalePaper.h"

#include <cstdint>
#include <langinfo.h>
#include <locale.h>

namespace {

TPaperMillimetres PaperOf(locale_t locale)
{
    // These two items are numbers, handed out in the place of the string pointer.
    const auto number = [locale](nl_item item) {
        return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(item, locale)));
    };
    return {number(_NL_PAPER_WIDTH), number(_NL_PAPER_HEIGHT)};
}

} // namespace

TPaperMillimetres LocalePaperMillimetres()
{
    // A locale object of its own: the process's locale, which the toolkit sets, stays as it is.
    locale_t locale = newlocale(LC_PAPER_MASK, "", nullptr);
    if (locale == nullptr)
        locale = newlocale(LC_PAPER_MASK, "C", nullptr);
    if (locale == nullptr)
        return {210, 297};
    const TPaperMillimetres paper = PaperOf(locale);
    freelocale(locale);
    return paper;
}
