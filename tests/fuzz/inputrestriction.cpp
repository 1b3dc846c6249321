// The restriction of a one-line input: whatever text arrives (any UTF-16, lone
// surrogates and combining marks included) with the cursor anywhere, what the input
// keeps holds only allowed characters, is no longer than allowed, has its cursor inside
// it, stays as it is when restricted again, and is the text itself when that was
// allowed already.
//
// Input: one byte picks the restriction, one the cursor (from -16 on), the rest is the
// text as UTF-16 in little-endian order.
#include "rules/InputRestriction.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

bool norwegianLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || QStringView(u"ÆæØøÅå").contains(c);
}

struct Case
{
    InputRestriction restriction;
    std::function<bool(QChar)> allowed;
};

const std::vector<Case> &cases()
{
    static const std::vector<Case> all{
        // The two-player word entry.
        {InputRestriction(QStringLiteral("a-zA-ZÆæØøÅå"), 10), norwegianLetter},
        // Letters and spaces, as a name is typed.
        {InputRestriction(QStringLiteral("a-zA-ZÆæØøÅå "), 20),
         [](QChar c) { return norwegianLetter(c) || c == u' '; }},
        // Nothing fits.
        {InputRestriction(QStringLiteral("a-z"), 0), [](QChar c) { return c >= u'a' && c <= u'z'; }},
    };
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Case &c = cases()[data[0] % cases().size()];
    const int cursor = int(data[1]) - 16;
    std::vector<char16_t> units((size - 2) / 2);
    if (!units.empty())
        std::memcpy(units.data(), data + 2, units.size() * sizeof(char16_t));
    const QString text = QString::fromUtf16(units.data(), qsizetype(units.size()));

    const InputRestriction::Edit edit = c.restriction.applied(text, cursor);
    FUZZ_CHECK(edit.text.size() <= c.restriction.maximumLength());
    FUZZ_CHECK(std::all_of(edit.text.begin(), edit.text.end(), c.allowed));
    FUZZ_CHECK(edit.cursor >= 0 && edit.cursor <= edit.text.size());

    const InputRestriction::Edit again = c.restriction.applied(edit.text, edit.cursor);
    FUZZ_CHECK(again.text == edit.text && again.cursor == edit.cursor);
    FUZZ_CHECK(c.restriction.applied(text) == c.restriction.applied(text, int(text.size())).text);

    if (std::all_of(text.begin(), text.end(), c.allowed) && text.size() <= c.restriction.maximumLength()) {
        FUZZ_CHECK(edit.text == text);
        FUZZ_CHECK(edit.cursor == std::clamp(cursor, 0, int(text.size())));
    }
    return 0;
}
